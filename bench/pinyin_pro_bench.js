// Times the npm package pinyin-pro turning a whole text into tone-marked pinyin
// in one call, the yardstick for our own conversion. The package is installed
// outside the repository; this script only loads it.
//   node pinyin_pro_bench.js MODULE-DIR TEXT-FILE
// Prints the seconds the call took.
'use strict';

const fs = require('fs');
const path = require('path');

const [moduleDir, textFile] = process.argv.slice(2);
if (!moduleDir || !textFile) {
  console.error('usage: node pinyin_pro_bench.js MODULE-DIR TEXT-FILE');
  process.exit(2);
}

const { pinyin } = require(path.resolve(moduleDir));
const text = fs.readFileSync(textFile, 'utf8');
pinyin('中文');  // the first call sets the package up; that is not conversion
const start = process.hrtime.bigint();
const converted = pinyin(text);
const seconds = Number(process.hrtime.bigint() - start) / 1e9;
if (typeof converted !== 'string' || converted.length === 0) {
  console.error('pinyin_pro_bench: the package gave no text');
  process.exit(1);
}
console.log(seconds.toFixed(3));
