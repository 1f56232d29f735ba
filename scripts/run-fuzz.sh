#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs each fuzz target for a bounded time from its committed seeds.
# Usage: run-fuzz.sh BUILD_DIR SECONDS TARGET...
# New inputs found are kept in BUILD_DIR/corpus/<target> (not in the sources);
# a crash, hang or sanitizer report leaves its input in
# BUILD_DIR/artifacts/<target>/ and makes the script fail once all have run.
set -uo pipefail
build=${1:?build directory}
seconds=${2:?seconds per target}
shift 2
source=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$build" && pwd)

# The readers write their inputs to a temporary file: keep it in memory.
if [[ -z "${TMPDIR:-}" && -d /dev/shm && -w /dev/shm ]]; then
  export TMPDIR=/dev/shm
fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$source/tests/sanitize/lsan.supp:print_suppressions=0}

failed=()
for target in "$@"; do
  corpus="$build/corpus/$target"
  artifacts="$build/artifacts/$target"
  mkdir -p "$corpus" "$artifacts"
  seeds=("$source/tests/fuzz/corpus/$target")
  [[ -d "$source/tests/fuzz/regressions/$target" ]] && seeds+=("$source/tests/fuzz/regressions/$target")
  echo "=== $target: ${seconds}s"
  "$build/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
    -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" "${seeds[@]}" \
    >"$build/$target.log" 2>&1
  status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+ +DONE)' "$build/$target.log" || true
  if [[ $status -ne 0 ]]; then
    echo "!!! $target failed (status $status), see $build/$target.log:"
    grep -E 'ERROR|FAULT|SUMMARY|runtime error|Test unit written' "$build/$target.log" | head -20
    failed+=("$target")
  fi
done
if [[ ${#failed[@]} -ne 0 ]]; then
  echo "fuzzing found faults in: ${failed[*]}"
  exit 1
fi
echo "fuzzing: no fault in $# targets"
