#!/usr/bin/env node
// Per-character accuracy, tones included, of pinyin-pro on the sets Zivaro is measured on.
//
//   node accuracy.js [--no-tone-sandhi] SET...
//   node accuracy.js [--no-tone-sandhi] --pinlu [SET]...
//   node accuracy.js [--no-tone-sandhi] --cpp DIR [SET]...
//
// A SET is a file in the format of bench/accuracy/running-text.tsv: lines
// <text> TAB <reading> [SPACE <reading>]..., one numeric reading (tone 1-5, 5 neutral,
// ü written v) per character that data/sources/pinyin.tsv lists; lines starting
// with # are comments. The text of each line is converted whole, in pinyin-pro's
// default phrase-aware mode.
//
// --pinlu measures each GB2312 character alone against kHanyuPinlu, every reading
// weighted by how often the corpus saw it (data/sources/reading-frequencies.tsv).
//
// --cpp measures the CPP polyphone benchmark's part in DIR (dev.sent, dev.lb):
// the character marked between two U+2581 in each sentence, the sentence
// converted whole.
//
// pinyin-pro changes the tone of 一 and 不 by the tone that follows (一个 yí gè);
// the sets write citation tones. Its default is measured; --no-tone-sandhi turns that off.
'use strict';

const fs = require('fs');
const path = require('path');
const root = path.resolve(__dirname, '..', '..');
const sources = path.join(root, 'data', 'sources');

const { fail, installed } = require('./peers');

function readLines(file) {
  try {
    return fs.readFileSync(file, 'utf8').split('\n');
  } catch (error) {
    fail(`cannot read ${file}: ${error.message}`);
  }
}

const { pinyin } = installed('pinyin-pro');

// Characters that have a reading: the ones the sets give one for.
const hasReading = new Set();
for (const line of readLines(path.join(sources, 'pinyin.tsv'))) {
  if (line) hasReading.add(line.split('\t')[0]);
}

let toneSandhi = true;
let pinlu = null;
let cpp = null;
const sets = [];
const args = process.argv.slice(2);
for (let i = 0; i < args.length; i++) {
  if (args[i] === '--no-tone-sandhi') toneSandhi = false;
  else if (args[i] === '--pinlu') pinlu = path.join(sources, 'reading-frequencies.tsv');
  else if (args[i] === '--cpp' && i + 1 < args.length) cpp = args[++i];
  else if (args[i].startsWith('--')) fail(`unknown option ${args[i]}`);
  else sets.push(args[i]);
}
if (!pinlu && !cpp && sets.length === 0) {
  fail('usage: node accuracy.js [--no-tone-sandhi] [--pinlu] [SET]...');
}

// pinyin-pro's readings for the characters of text that have one, in our numeric form.
function convert(text) {
  const items = pinyin(text, { type: 'all', toneType: 'num', v: true, toneSandhi });
  const readings = [];
  for (const item of items) {
    if (!hasReading.has(item.origin)) continue;
    // pinyin-pro marks the neutral tone 0; a character it does not know gets ''.
    readings.push(item.pinyin.replace(/0$/, '5') || '?');
  }
  return readings;
}

function percent(right, total) {
  return total ? (100 * right / total).toFixed(2) : 'n/a';
}

function measureSet(file) {
  let right = 0;
  let total = 0;
  readLines(file).forEach((line, index) => {
    if (!line || line.startsWith('#')) return;
    const [text, readings = ''] = line.split('\t');
    const expected = readings ? readings.split(' ') : [];
    const got = convert(text);
    if (got.length !== expected.length) {
      fail(`${file}:${index + 1}: ${got.length} characters with readings, ${expected.length} readings`);
    }
    total += expected.length;
    expected.forEach((reading, i) => { if (got[i] === reading) right++; });
  });
  return { right, total };
}

// GB2312 characters: the two-byte codes of rows B0-F7 (levels 1 and 2).
function gb2312Characters() {
  const decoder = new TextDecoder('gbk');
  const characters = new Set();
  for (let row = 0xb0; row <= 0xf7; row++) {
    for (let cell = 0xa1; cell <= 0xfe; cell++) {
      const c = decoder.decode(Uint8Array.of(row, cell));
      if (c.length === 1 && c !== '\ufffd') characters.add(c);
    }
  }
  return characters;
}

function measurePinlu(file) {
  const gb2312 = gb2312Characters();
  let right = 0;
  let total = 0;
  readLines(file).forEach((line) => {
    if (!line || line.startsWith('#')) return;
    const [character, counts] = line.split('\t');
    if (!gb2312.has(character)) return;
    const guess = convert(character)[0];
    for (const item of counts.split(' ')) {
      const [reading, count] = item.split(':');
      total += Number(count);
      if (reading === guess) right += Number(count);
    }
  });
  return { right, total };
}

// The labels write ü as u: (lu:4).
function measureCpp(folder) {
  const sentences = readLines(path.join(folder, 'dev.sent'));
  const labels = readLines(path.join(folder, 'dev.lb'));
  let right = 0;
  let total = 0;
  sentences.forEach((sentence, index) => {
    const marked = sentence.indexOf('\u2581');
    if (marked < 0) return;
    const text = sentence.replaceAll('\u2581', '');
    const before = [...text.slice(0, marked)].filter((c) => hasReading.has(c)).length;
    total++;
    if (convert(text)[before] === labels[index].trim().replace('u:', 'v')) right++;
  });
  return { right, total };
}

const mode = toneSandhi ? 'default (tone sandhi of 一 不)' : 'no tone sandhi';
console.log(`pinyin-pro ${installed('pinyin-pro/package.json').version}, ${mode}`);
if (pinlu) {
  const { right, total } = measurePinlu(pinlu);
  console.log(`kHanyuPinlu, GB2312 characters alone, weighted: ${percent(right, total)} % of ${total}`);
}
if (cpp) {
  const { right, total } = measureCpp(cpp);
  console.log(`CPP development part, marked characters: ${percent(right, total)} % of ${total}`);
}
for (const file of sets) {
  const { right, total } = measureSet(file);
  console.log(`${path.basename(file)}: ${percent(right, total)} % of ${total} readings`);
}
