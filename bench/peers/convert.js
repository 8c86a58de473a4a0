#!/usr/bin/env node
// Converts a UTF-8 text file to tone-marked pinyin with another converter, word by
// word, one output line per input line, written to standard output. Used to time
// the peers as whole processes beside zivaro-cli convert --kind pinyin.
//
//   node convert.js --peer pinyin-pro|napi FILE
'use strict';

const fs = require('fs');

const { fail, installed } = require('./peers');

const args = process.argv.slice(2);
let peer = null;
let file = null;
for (let i = 0; i < args.length; i++) {
  if (args[i] === '--peer') peer = args[++i];
  else if (args[i].startsWith('--')) fail(`unknown option ${args[i]}`);
  else if (file === null) file = args[i];
  else fail('only one FILE');
}
if (!peer || !file) fail('usage: node convert.js --peer pinyin-pro|napi FILE');

let convertLine;
if (peer === 'pinyin-pro') {
  const { pinyin } = installed('pinyin-pro');
  // Default mode: phrase-aware, tone marks, syllables and other text separated by spaces.
  convertLine = (line) => pinyin(line);
} else if (peer === 'napi') {
  const { pinyinString } = installed('@napi-rs/pinyin');
  // 1 is the tone-marked style; 'phrase' takes each character's reading from its word.
  convertLine = (line) => pinyinString(line, { style: 1, segment: true, segmenter: 'phrase' });
} else {
  fail(`unknown peer ${peer}; use pinyin-pro or napi`);
}

let text;
try {
  text = fs.readFileSync(file, 'utf8');
} catch (error) {
  fail(`cannot read ${file}: ${error.message}`);
}

const lines = text.split('\n');
if (lines[lines.length - 1] === '') lines.pop();  // a final line break ends the last line
const out = [];
for (const line of lines) out.push(convertLine(line.replace(/\r$/, '')));
process.stdout.write(out.length ? out.join('\n') + '\n' : '');
