// The module's shortest exact texts, made without std::to_chars (which
// Emscripten's C++ library lacks), against the native build's to_chars:
// doubles and floats of every exponent by their bits, the values next to
// powers of two and of ten (where the nearest short text may fall outside
// the value's interval), the smallest and largest, and the specials.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { createRequire } from 'node:module';
import { it } from 'node:test';
import { nativeTexts, testModule, words } from './web_dir.mjs';


const view = new DataView(new ArrayBuffer(8));
const doubleBits = (x) => { view.setFloat64(0, x); return view.getBigUint64(0).toString(16).padStart(16, '0'); };
const floatBits = (x) => { view.setFloat32(0, x); return view.getUint32(0).toString(16).padStart(8, '0'); };
const fromDoubleBits = (hex) => { view.setBigUint64(0, BigInt(`0x${hex}`)); return view.getFloat64(0); };
const fromFloatBits = (hex) => { view.setUint32(0, Number(`0x${hex}`)); return view.getFloat32(0); };

function values() {
  const next = words(20261216);
  const doubles = [0, -0, Infinity, -Infinity, NaN, Number.MIN_VALUE, Number.MAX_VALUE, 2 ** -1022,
    1, 0.1, 0.3, 1e-5, 1e-4, 1e15, 1e16, 1e21, 1e22, 1e23, 123456, 100000, 679.446, 5e-324];
  const floats = [0, -0, Infinity, 1, 0.1, 1e-5, 1e-4, 100000, 1e10, 3.4028234663852886e38, 1.401298464324817e-45,
    1.1754943508222875e-38, 679.446, 0.01, 3, 1000];
  // Next to the powers of two and of ten, on both sides.
  for (let e = -1074; e <= 1023; e += 7) {
    const x = 2 ** e;
    const bits = BigInt(`0x${doubleBits(x)}`);
    for (const b of [bits - 1n, bits, bits + 1n]) if (b > 0n) doubles.push(fromDoubleBits(b.toString(16).padStart(16, '0')));
  }
  for (let e = -300; e <= 300; e += 3) {
    const bits = BigInt(`0x${doubleBits(10 ** e)}`);
    for (const b of [bits - 1n, bits, bits + 1n]) doubles.push(fromDoubleBits(b.toString(16).padStart(16, '0')));
  }
  for (let e = -149; e <= 127; ++e) {
    const bits = Number(`0x${floatBits(2 ** e)}`);
    for (const b of [bits - 1, bits, bits + 1]) if (b > 0) floats.push(fromFloatBits(b.toString(16)));
  }
  for (let e = -45; e <= 38; ++e) {
    const bits = Number(`0x${floatBits(Math.fround(10 ** e))}`);
    for (const b of [bits - 1, bits, bits + 1]) if (b > 0 && b < 0x7f800000) floats.push(fromFloatBits(b.toString(16)));
  }
  // Random bits: every exponent alike; and short decimals, as typed.
  for (let i = 0; i < 6000; ++i) {
    const hex = next().toString(16).padStart(8, '0') + next().toString(16).padStart(8, '0');
    doubles.push(fromDoubleBits(hex));
    floats.push(fromFloatBits(next().toString(16)));
    const typed = Number(`${next() % 100000}e${(next() % 20) - 10}`);
    doubles.push(typed);
    floats.push(Math.fround(typed));
  }
  return { doubles, floats };
}

it('writes every double and float as the native build does', async () => {
  assert.ok(existsSync(nativeTexts), `no ${nativeTexts}: build the target web_native_texts `
    + 'of the release preset (scripts/web_test.sh does), or name it in LUMIVEX_NATIVE_TEXTS');
  const lumivex = await createRequire(import.meta.url)(testModule)();
  const { doubles, floats } = values();
  const input = [...doubles.map((x) => `d ${doubleBits(x)}`), ...floats.map((x) => `f ${floatBits(x)}`)];
  const native = execFileSync(nativeTexts, { input: input.join('\n') + '\n', maxBuffer: 1 << 26 })
    .toString().split('\n');
  doubles.forEach((x, i) => assert.equal(lumivex.shortestText(x), native[i], `double ${doubleBits(x)}`));
  floats.forEach((x, i) => assert.equal(lumivex.exactFloatText(x), native[doubles.length + i],
    `float ${floatBits(x)}`));
});
