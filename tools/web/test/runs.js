// Recorded runs as the game writes them (src/ghost/run_record.cpp), read in the test: the bytes
// of a shared address, the pose at a step between its keys, and a run stamped with another
// version (its check sum made again) to be refused.
'use strict';

function fromBase64url(text) { return Buffer.from(text.replace(/-/g, '+').replace(/_/g, '/'), 'base64'); }
function toBase64url(bytes) { return Buffer.from(bytes).toString('base64').replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, ''); }

const CRC_TABLE = Array.from({ length: 256 }, (_, i) => {
  let c = i;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xFFFFFFFF;
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 0xFF] ^ (c >>> 8);
  return (c ^ 0xFFFFFFFF) >>> 0;
}

function runBytesOf(address) { return fromBase64url(new URL(address).searchParams.get('run')); }

function readRun(bytes) {
  let at = 4 + 1;  // "RLGR" and the layout
  const text = () => { const n = bytes[at]; const t = bytes.subarray(at + 1, at + 1 + n).toString('latin1'); at += 1 + n; return t; };
  const varint = () => { let v = 0, s = 0, b; do { b = bytes[at++]; v += (b & 0x7f) * 2 ** s; s += 7; } while (b & 0x80); return v; };
  const signed = () => { const u = varint(); return u % 2 ? -(u + 1) / 2 : u / 2; };
  const run = { version: text(), level: text(), vehicle: bytes[at++], steps: varint(), keys: [] };
  const count = varint();
  let key = { step: 0, cm: [0, 0, 0], q: [0, 0, 0, 0] };
  for (let i = 0; i < count; ++i) {
    const step = i ? key.step + varint() : 0;
    const cm = key.cm.map((c) => c + signed());
    const q = key.q.map((c) => c + signed());
    key = { step, cm, q };
    run.keys.push(key);
  }
  return run;
}

// The position [x, y, z] of the run at a step, in a straight line between keys, as the ghost shows it.
function positionAt(run, step) {
  const k = run.keys;
  const p = (key) => key.cm.map((c) => c / 100);
  if (step <= k[0].step) return p(k[0]);
  if (step >= k[k.length - 1].step) return p(k[k.length - 1]);
  let i = 1;
  while (k[i].step < step) ++i;
  const a = k[i - 1], b = k[i], t = (step - a.step) / (b.step - a.step);
  return p(a).map((v, j) => v + (p(b)[j] - v) * t);
}

// The same run stamped with another version, its check sum made again.
function withVersion(bytes, version) {
  const n = bytes[5];
  const body = Buffer.concat([bytes.subarray(0, 5), Buffer.from([version.length]), Buffer.from(version, 'latin1'),
    bytes.subarray(6 + n, bytes.length - 4)]);
  const sum = Buffer.alloc(4);
  sum.writeUInt32LE(crc32(body));
  return Buffer.concat([body, sum]);
}

const distance = (a, b) => Math.hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);

module.exports = { runBytesOf, readRun, positionAt, withVersion, toBase64url, distance };
