#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The word-list tool zirvo-dico, and the dictionary and score files shipped
# in data/. Arguments: the build directory, the source directory.
set -euo pipefail

build=${1:?build directory}
source=${2:?source directory}
zd="$build/zirvo-dico"
[[ -x "$zd" ]] || { echo "missing $zd (build the zirvo-dico target)"; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$tmp"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# run EXPECTED_STATUS cmd...: runs the command, keeps its output in $out.
run() {
  local expected=$1; shift
  local status=0
  out=$("$@" 2>"$tmp/err") || status=$?
  if [[ $status -ne $expected ]]; then
    fail "'$*' exited $status, expected $expected; stdout: $out; stderr: $(head -c 400 "$tmp/err")"
  fi
}
expect_out() { [[ "$out" == "$1" ]] || fail "expected output '$1', got '$out'"; }
expect_bytes() { # FILE EXPECTED (printf format)
  local expected
  expected=$(printf "$2" | od -An -c)
  [[ "$(od -An -c "$1")" == "$expected" ]] || fail "$1 holds '$(cat "$1")', expected '$(printf "$2")'"
}

# --- build: folding, filtering, sorting, duplicates -------------------------
printf '%s\n' 'élève' 'Élève' '  balle  ' 'lilas' 'maïs!' "l'abri" 'cœurs' 'ROUTE' 'garçon' \
  'balle' 'route' 'porte-' 'abc12' 'сдача' 'næves' '' '   ' > list.txt
printf 'crème\r\nabîme\r\n' > crlf.txt
run 0 "$zd" build -o mixed.da5 list.txt crlf.txt
run 0 "$zd" list mixed.da5
expect_out $'ABIME\nBALLE\nCREME\nELEVE\nLILAS\nROUTE'
run 0 "$zd" build --lowercase-only -o lower.da5 list.txt
run 0 "$zd" list lower.da5
expect_out $'BALLE\nELEVE\nLILAS\nROUTE'
run 0 "$zd" build -l 6 -o out list.txt
run 0 "$zd" list -l 6 out
expect_out $'COEURS\nGARCON\nNAEVES'
# Standard input, and the exact bytes of the file.
printf 'route\nballe\n' | "$zd" build -o stdin.da5 >/dev/null
expect_bytes stdin.da5 ' 2   BALLEROUTE'

# Odd input: binary bytes, invalid UTF-8, a very long line, no final newline.
# The list opens with a plain line: random first bytes with one NUL among the
# first two would make it a UTF-16 list, which is another case (below).
{ printf 'odd bytes\n'; head -c 200000 /dev/urandom | tr -d 'a-zA-Z'; printf '\n'; head -c 3000000 /dev/zero | tr '\0' 'a'; printf '\nvalse\n\xff\xfe\xc3(\nlivre'; } > odd.txt
run 0 "$zd" build -o odd.da5 odd.txt
run 0 "$zd" list odd.da5 L
expect_out 'LIVRE'
run 0 "$zd" find odd.da5 valse

# Too many words for a header: refused unless --max selects a reproducible set.
awk 'BEGIN { for (i = 0; i < 12000; i++) { w = ""; n = i; for (k = 0; k < 5; k++) { w = sprintf("%c", 97 + n % 26) w; n = int(n / 26) } print w } }' > many.txt
run 1 "$zd" build -o many.da5 many.txt
[[ ! -e many.da5 ]] || fail "a refused build left a file"
run 0 "$zd" build --max 9999 -o many.da5 many.txt
run 0 "$zd" check many.da5
run 0 "$zd" build --max 9999 -o again.da5 many.txt
cmp -s many.da5 again.da5 || fail "--max selection is not reproducible"
run 0 "$zd" build --max 3 -o three.da5 many.txt
run 0 "$zd" list three.da5
expect_out $'AAAAA\nAAFXW\nAALVS'
run 2 "$zd" build --max 10000 -o many.da5 many.txt

# A list that gives no word never replaces a dictionary: UTF-16 without a
# word of the length, words of another length, an empty list.
printf ' 3   BALLELILASROUTE' > keep.da5
cp keep.da5 keep.orig
printf 'ballon\nlapins\n' > six.txt
: > nothing.txt
for list in six.txt nothing.txt; do
  run 1 "$zd" build -o keep.da5 "$list"
  grep -q "no word of 5 letters" "$tmp/err" || fail "build from $list: $(cat "$tmp/err")"
  cmp -s keep.da5 keep.orig || fail "build from $list changed the dictionary"
done
run 1 "$zd" build -o keep.da5 < nothing.txt
cmp -s keep.da5 keep.orig || fail "build from an empty standard input changed the dictionary"
[[ ! -e keep.da5.lock ]] || fail "a lock file was left behind"
# Windows lists: UTF-16 with its byte order mark, Latin-1 (both once lost words).
printf '\xff\xfeb\0a\0l\0l\0e\0\r\0\n\0\xe9\0l\0\xe8\0v\0e\0\r\0\n\0' > utf16.txt
run 0 "$zd" build -o utf16.da5 utf16.txt
expect_bytes utf16.da5 ' 2   BALLEELEVE'
printf '\xe9l\xe8ve\r\nballe\r\n' > latin1.txt
run 0 "$zd" build -o latin1.da5 latin1.txt
expect_bytes latin1.da5 ' 2   BALLEELEVE'

# --- usage errors -------------------------------------------------------------
run 2 "$zd"
grep -q usage "$tmp/err" || fail "no usage message on stderr"
run 2 "$zd" frobnicate
run 2 "$zd" build list.txt
run 2 "$zd" build -o noLength list.txt
run 2 "$zd" build -l 9 -o x.da5 list.txt
run 2 "$zd" find mixed.da5 BAL
run 2 "$zd" check
run 0 "$zd" --help

# --- hunspell: ranks by length -------------------------------------------------
printf 'SET UTF-8\nSFX S Y 1\nSFX S 0 s .\n' > t.aff
printf '3\nmaison/S\nchat/S\nabaque/S\n' > t.dic
printf 'maison\t1\nmaisons\t9\nchat 2\nchats 3\nabaques 4\n' > freq.txt
run 0 "$zd" hunspell --flags S --frequency freq.txt --max-rank 2 --max-rank 7:9 t.aff t.dic
expect_out $'abaques\nchat\nmaison\nmaisons'
for bad in 0 -4 x 7: :9 0:5 7:0 7:x 1000000001; do
  run 2 "$zd" hunspell --flags S --frequency freq.txt --max-rank "$bad" t.aff t.dic
done
run 2 "$zd" hunspell --flags S --frequency freq.txt t.aff t.dic
run 2 "$zd" hunspell --flags S --max-rank 9 t.aff t.dic
run 1 "$zd" hunspell --flags S --frequency none.txt --max-rank 9 t.aff t.dic
printf 'chat deux\n' > badfreq.txt
run 1 "$zd" hunspell --flags S --frequency badfreq.txt --max-rank 9 t.aff t.dic
grep -q "line 1" "$tmp/err" || fail "a bad frequency line is not named: $(cat "$tmp/err")"

# --- check --------------------------------------------------------------------
run 0 "$zd" check mixed.da5
printf ' 3   BALLEAAAAAROUTEROUTE' > bad.da5
run 1 "$zd" check bad.da5
[[ "$out" == *"record 1:"* && "$out" == *"record 3:"* && "$out" == *"record 5:"* ]] || fail "check: $out"
printf ' 1   BALLEbalXe' > bad2.da5
run 1 "$zd" check bad2.da5
[[ "$out" == *"record 3:"* ]] || fail "check lower case: $out"
printf ' 1   BALLERO' > part.da5
run 1 "$zd" check part.da5
[[ "$out" == *"record 3:"*partial* ]] || fail "check partial record: $out"
: > empty.da5
run 1 "$zd" check empty.da5
run 1 "$zd" check missing.da5

# --- find, add, remove ----------------------------------------------------------
printf ' 3   BALLELILASROUTE' > w.da5
run 0 "$zd" find w.da5 lilas; expect_out 1
run 1 "$zd" find w.da5 ABIME; expect_out 0
run 1 "$zd" find w.da5 ZEBRE; expect_out 3
run 1 "$zd" find missing.da5 ZEBRE
run 1 "$zd" find bad.da5 ZEBRE
run 0 "$zd" add w.da5 zebre ABIME
expect_bytes w.da5 ' 5   ABIMEBALLELILASROUTEZEBRE'
run 1 "$zd" add w.da5 BALLE
[[ "$out" == *"already present"* ]] || fail "add existing: $out"
run 0 "$zd" remove w.da5 ABIME ZEBRE
expect_bytes w.da5 ' 3   BALLELILASROUTE'
run 1 "$zd" remove w.da5 ZEBRE
[[ "$out" == *"not in"* ]] || fail "remove absent: $out"
run 0 "$zd" remove w.da5 BALLE LILAS ROUTE
expect_bytes w.da5 ' 0   '
run 1 "$zd" remove w.da5 BALLE
# A 5-letter file at 9999 words refuses one more.
run 1 "$zd" add many.da5 ZZZZZ
[[ "$out" == *full* ]] || fail "add to a full file: $out"
run 0 "$zd" check many.da5
# A header stating more words than follow loads; the rewrite states the real count.
printf ' 7   BALLEROUTE' > short.da5
run 0 "$zd" add short.da5 LILAS
expect_bytes short.da5 ' 3   BALLELILASROUTE'

# Two tools adding words to one file at once lose none of them: each holds
# the file's lock from its reading to its rewriting. An add that could not
# get the lock in time (a very busy machine) says so and adds nothing; every
# add that said it added its word did.
printf ' 0   ' > shared.da5
: > refused.txt
adder() { # FIRST_LETTER: 150 words, one process each
  local word status
  for a in {a..f}; do for b in {a..y}; do
    word="$1$a${b}xx"
    status=0
    "$zd" add shared.da5 "$word" >/dev/null 2>"$tmp/adder-$1.err" || status=$?
    if [[ $status -ne 0 ]]; then
      grep -q "another process" "$tmp/adder-$1.err" || echo "add $word exited $status: $(cat "$tmp/adder-$1.err")" >> "$tmp/adders.err"
      echo "$word" >> refused.txt
    fi
  done; done
}
: > "$tmp/adders.err"
adder q & first=$!
adder z & second=$!
wait $first $second
if [[ -s "$tmp/adders.err" ]]; then fail "$(head -c 600 "$tmp/adders.err")"; fi
refused=$(wc -l < refused.txt)
(( refused < 150 )) || fail "$refused adds of 300 could not get the lock"
run 0 "$zd" check shared.da5
[[ "$out" == *"valid, $((300 - refused)) words"* ]] || fail "two processes adding 150 words each, $refused refused: $out"
[[ ! -e shared.da5.lock ]] || fail "a lock file was left behind"

# --- mark ----------------------------------------------------------------------
run 0 "$zd" mark BALLE LILAS;     expect_out 10210
run 0 "$zd" mark route terre;     expect_out 10102
run 0 "$zd" mark MAISON ANANAS;   expect_out 110001
run 0 "$zd" mark abcdefgh hgfedcba; expect_out 11111111
run 2 "$zd" mark BALLE LILA
run 2 "$zd" mark ABCD ABCD
run 2 "$zd" mark ABCDEFGHI ABCDEFGHI
run 2 "$zd" mark BAL-E LILAS

# --- shipped data -------------------------------------------------------------
for L in 5 6 7 8; do
  for lang in a k; do
    f="$source/data/zirvo2K.d$lang$L"
    [[ -f "$f" ]] || { fail "$f is missing"; continue; }
    run 0 "$zd" check "$f"
    words=$(( $(stat -c %s "$f") / L - 1 ))
    limit=32767
    (( L == 5 )) && limit=9999
    # Enough words to play, and room for a player to add a thousand more.
    # The French five-letter words a player knows are fewer: the list keeps
    # those rather than rare ones.
    floor=2000
    [[ $lang == a && $L -eq 5 ]] && floor=1500
    (( words >= floor )) || fail "$f holds only $words words"
    (( words <= limit - 1000 )) || fail "$f holds $words words: fewer than 1000 free places under $limit"
  done
  sc="$source/data/zirvo2K.SC$L"
  [[ -f "$sc" ]] || { fail "$sc is missing"; continue; }
  expected=$(for i in $(seq 10); do printf '"ZIRVO 2001","0","0","0",""\r\n'; done | od -An -c)
  [[ "$(od -An -c "$sc")" == "$expected" ]] || fail "$sc is not the erased table"
done

if [[ $failures -ne 0 ]]; then
  echo "$failures failed"
  exit 1
fi
echo "zirvo-dico: all checks passed"
