// What the peer scripts share: loading a peer, and failing with a message.
'use strict';

const path = require('path');

// Writes "SCRIPT: MESSAGE" to standard error and exits with status 2.
function fail(message) {
  process.stderr.write(`${path.basename(process.argv[1])}: ${message}\n`);
  process.exit(2);
}

// The peers are installed beside these scripts by npm install in bench/peers, from the
// lock file. (npm ci refuses that lock file: @napi-rs/pinyin 1.8.0 names native builds
// for some platforms that were never published, so the lock cannot list them.)
function installed(name) {
  try {
    return require(name);
  } catch (error) {
    if (error.code !== 'MODULE_NOT_FOUND') throw error;
    fail(`${name} is not installed; run npm install in ${__dirname}`);
  }
}

module.exports = { fail, installed };
