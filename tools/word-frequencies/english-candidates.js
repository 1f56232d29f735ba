#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// Lists the words of the French hidden-word lists that may be English ones
// carried by the French subtitle counts, and that no one has judged yet.
// A word is a candidate when the French counts hold no accented spelling of
// it (an accent is French) and it ranks higher in the English counts than in
// the French ones: it is said more in English films than in French ones.
// Each candidate is judged by hand, then goes in english-fr.txt (English: left
// out) or english-kept-fr.txt (a French word or a settled loan: kept).
// Usage: english-candidates.js FRENCH_FREQUENCY ENGLISH_FREQUENCY JUDGED... < WORDS
// (WORDS: one word a line, as zirvo-dico list prints them; the lists are
// those of make-lists.js).
'use strict';
const fs = require('fs');

const [francaise, anglaise, ...jugees] = process.argv.slice(2);
if (!francaise || !anglaise) {
  console.error('usage: english-candidates.js FRENCH_FREQUENCY ENGLISH_FREQUENCY JUDGED... < WORDS');
  process.exit(2);
}
const plie = (mot) => mot.replace(/œ/g, 'oe').replace(/Œ/g, 'OE').replace(/æ/g, 'ae').replace(/Æ/g, 'AE')
  .normalize('NFD').replace(/[\u0300-\u036f]/g, '').toUpperCase();
const lignes = (chemin) => fs.readFileSync(chemin, 'utf8').split('\n').map((l) => l.replace(/\r$/, ''));

// The best rank of the plain spelling; the words some accented spelling gives.
const rangFrancais = new Map();
const accentues = new Set();
for (const l of lignes(francaise)) {
  const [mot, rang] = l.split('\t');
  if (!mot || !/^[0-9]+$/.test(rang || '')) continue;
  const p = plie(mot);
  if (p !== mot.toUpperCase()) accentues.add(p);
  else if (!rangFrancais.has(p)) rangFrancais.set(p, Number(rang));
}
const rangAnglais = new Map();
for (const l of lignes(anglaise)) {
  const [mot, rang] = l.split('\t');
  if (!mot || !/^[0-9]+$/.test(rang || '')) continue;
  const p = mot.toUpperCase();
  if (!rangAnglais.has(p)) rangAnglais.set(p, Number(rang));
}
const jugé = new Set();
for (const chemin of jugees)
  for (const l of lignes(chemin))
    if (l.trim() && !l.startsWith('#')) jugé.add(plie(l.trim()));

const mots = fs.readFileSync(0, 'utf8').split('\n').map((l) => l.trim()).filter((l) => /^[A-Z]+$/.test(l));
for (const mot of mots) {
  if (jugé.has(mot) || accentues.has(mot) || !rangFrancais.has(mot) || !rangAnglais.has(mot)) continue;
  if (rangAnglais.get(mot) < rangFrancais.get(mot))
    console.log(`${mot}\t${rangFrancais.get(mot)}\t${rangAnglais.get(mot)}`);
}
