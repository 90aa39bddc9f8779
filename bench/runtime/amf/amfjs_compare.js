// Times amfjs on one stream for bench_amf's side-by-side rounds; prints nanoseconds per call.
// Usage: node amfjs_compare.js AMFJS_PREFIX FILE decode|encode MILLISECONDS
'use strict';
const fs = require('fs');
const path = require('path');
const [prefix, file, op, msText] = process.argv.slice(2);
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

// Nanoseconds per call over the given time, after as long again to warm the JIT up.
function time(fn, ms) {
  const span = BigInt(ms) * 1000000n;
  for (const start = process.hrtime.bigint(); process.hrtime.bigint() - start < span;) fn();
  let n = 0;
  const start = process.hrtime.bigint();
  let elapsed = 0n;
  while (elapsed < span) {
    fn();
    n++;
    elapsed = process.hrtime.bigint() - start;
  }
  return Number(elapsed) / n;
}

const bytes = fs.readFileSync(file);
// amfjs writes some lengths in one byte, so its output for large arrays is not valid AMF; the
// time is still a fair cost of its encoder walking the same value.
const value = decode(bytes);
const ns = op === 'decode' ? time(() => decode(bytes), Number(msText)) : time(() => encode(value), Number(msText));
console.log(ns.toFixed(1));
