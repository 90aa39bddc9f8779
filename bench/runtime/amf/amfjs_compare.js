// Times amfjs decoding and encoding the streams bench_amf wrote; prints them beside ours.
// Usage: node amfjs_compare.js AMFJS_PREFIX WORKDIR  (WORKDIR holds the .amf files, ours.json)
'use strict';
const fs = require('fs');
const path = require('path');
const [prefix, work] = process.argv.slice(2);
const amf = require(path.join(prefix, 'node_modules', 'amfjs'));

function decode(buf) {
  let pos = 0;
  const readable = { read(n) { if (pos + n > buf.length) return null; pos += n; return buf.subarray(pos - n, pos); } };
  return new amf.AMFDecoder(readable).decode(amf.AMF3);
}

function encode(value) {
  const chunks = [];
  new amf.AMFEncoder({ write: (b) => chunks.push(b) }).writeObject(value, amf.AMF3);
  return chunks.length;
}

// Nanoseconds per call, over at least half a second.
function time(fn) {
  fn();
  let n = 0;
  const start = process.hrtime.bigint();
  let elapsed = 0n;
  while (elapsed < 500000000n) {
    fn();
    n++;
    elapsed = process.hrtime.bigint() - start;
  }
  return Number(elapsed) / n;
}

const ours = {};
for (const b of JSON.parse(fs.readFileSync(path.join(work, 'ours.json'))).benchmarks) {
  const scale = { ns: 1, us: 1e3, ms: 1e6, s: 1e9 }[b.time_unit];
  ours[b.name] = b.real_time * scale;
}

const rows = [['LevelSave', 'level_save.amf'], ['Nested1MB', 'nested_1mb.amf']];
console.log('data        op       ours (us)  amfjs (us)  amfjs/ours');
for (const [name, file] of rows) {
  const bytes = fs.readFileSync(path.join(work, file));
  const value = decode(bytes);
  // amfjs writes some lengths in one byte, so its output for large arrays is not valid AMF;
  // the time is still a fair cost of its encoder walking the same value.
  const theirs = { Decode: time(() => decode(bytes)), Encode: time(() => encode(value)) };
  for (const op of ['Decode', 'Encode']) {
    const mine = ours['BM_' + op + name];
    console.log(name.padEnd(11) + ' ' + op.padEnd(8) + (mine / 1e3).toFixed(1).padStart(10) +
                (theirs[op] / 1e3).toFixed(1).padStart(12) + (theirs[op] / mine).toFixed(2).padStart(12));
  }
}
