// Oracle for the AMF 3 interop test: amfjs (a JavaScript AMF library) decodes the streams we
// wrote and encodes a table of values for us to decode.
// Usage: node amfjs_oracle.js AMFJS_PREFIX < lines of "decode NAME HEX"
// Prints "encoded NAME HEX", "decoded NAME RENDERING" or "error NAME MESSAGE" lines.
'use strict';
const path = require('path');
const amf = require(path.join(process.argv[2], 'node_modules', 'amfjs'));

function show(v) {
  if (v === undefined) return 'undefined';
  if (v === null) return 'null';
  if (typeof v === 'boolean' || typeof v === 'string') return JSON.stringify(v);
  if (typeof v === 'number') return Object.is(v, -0) ? '-0' : String(v);
  if (v instanceof Date) return 'date(' + v.getTime() + ')';
  if (Buffer.isBuffer(v)) return 'bytes(' + v.toString('hex') + ')';
  if (Array.isArray(v)) return '[' + v.map(show).join(',') + ']';
  const keys = Object.keys(v).filter((k) => !k.startsWith('__'));
  const body = '{' + keys.map((k) => k + ':' + show(v[k])).join(',') + '}';
  return v instanceof amf.Serializable ? '<' + (v.__class || '') + '>' + body : body;
}

function encode(value) {
  const chunks = [];
  new amf.AMFEncoder({ write: (b) => chunks.push(Buffer.from(b)) }).writeObject(value, amf.AMF3);
  return Buffer.concat(chunks).toString('hex');
}

function decode(hex) {
  const buf = Buffer.from(hex, 'hex');
  let pos = 0;
  const readable = {
    read(n) {
      if (pos + n > buf.length) return null;
      const out = buf.subarray(pos, pos + n);
      pos += n;
      return out;
    },
  };
  const value = new amf.AMFDecoder(readable).decode(amf.AMF3);
  if (pos !== buf.length) throw new Error((buf.length - pos) + ' bytes left over');
  return value;
}

function object(cls, members) {
  const o = new amf.Serializable(cls);
  Object.assign(o, members);
  return o;
}

// Kept to what amfjs writes correctly: it has no vector or dictionary writer, writes member
// names without entering them in its string table and writes dense lengths in one byte.
const shared = object(undefined, { t: true });
const toEncode = {
  'int-max': 268435455,
  'int-low': -268435455,
  'minus-one': -1,
  'double': 0.1,
  'big': 1099511627776,
  'true': true,
  'false': false,
  'null': null,
  'undefined': undefined,
  'text': 'Wickmoor \u00fc\u2713',
  'string-refs': ['ab', 'cd', 'ab', 'cd', ''],
  'date': new Date(1e12),
  'bytes': Buffer.from([0, 1, 254, 255]),
  'save': object(undefined, {
    saved: 'saved', labelname: 'main3', timeCount: 77,
    inven1: [true, true, 24, 'i24'], inven2: [], card_taken1: true,
  }),
  'typed': object('wm.Point', { x: 1, y: 2 }),
  'assoc': { k1: 1, k2: 'v' },
  'shared': [shared, shared],
};

for (const [name, value] of Object.entries(toEncode)) {
  try {
    console.log('encoded ' + name + ' ' + encode(value));
  } catch (e) {
    console.log('error ' + name + ' ' + e.message);
  }
}

const lines = require('fs').readFileSync(0, 'utf8').split('\n');
for (const line of lines) {
  const [verb, name, hex] = line.trim().split(' ');
  if (verb !== 'decode') continue;
  try {
    console.log('decoded ' + name + ' ' + show(decode(hex)));
  } catch (e) {
    console.log('error ' + name + ' ' + e.message);
  }
}
