// The native build and the WebAssembly module, coil by coil across the input
// ranges: the same texts and messages, and the same formula values to the
// bit, so that no difference of the platforms' libraries can reach a text.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { createRequire } from 'node:module';
import { it } from 'node:test';
import { nativeOutcomes, testModule } from './web_dir.mjs';

// A small fixed generator, so that every run checks the same coils.
function random(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// Coils typed with four digits, a third of them very short and wide, where
// the elliptic modulus nears 1 and a last bit of a sine would show.
function coils(count) {
  const next = random(20240611);
  const between = (low, high) => Math.exp(Math.log(low) + next() * Math.log(high / low));
  const list = [['0.01015', '48.8', '0.01', '0.151255', '1']];
  for (let i = 0; i < count; ++i) {
    const short = i % 3 === 0;
    const L = short ? between(0.01, 0.5) : between(0.01, 100);
    const D = short ? between(5, 50) : between(0.1, 50);
    const d = between(0.01, 3);
    const N = Math.max(0.1, Math.min(between(0.1, 100), (L / d) * (0.3 + 0.7 * next())));
    list.push([L, D, d, N, between(0.1, 1000)].map((v) => v.toPrecision(4)));
  }
  return list;
}

it('gives the same texts and formula values as the native build', async () => {
  const createLumivex = createRequire(import.meta.url)(testModule);
  const lumivex = await createLumivex();
  assert.ok(existsSync(nativeOutcomes), `no ${nativeOutcomes}: build the target web_native_outcomes `
    + 'of the release preset (scripts/web_test.sh does), or name it in LUMIVEX_NATIVE_OUTCOMES');
  const list = coils(3000);
  const native = execFileSync(nativeOutcomes, { input: list.map((c) => c.join(' ')).join('\n') + '\n' })
    .toString().trim().split('\n').map((line) => JSON.parse(line));
  assert.equal(native.length, list.length);
  let computed = 0;
  list.forEach(([L, D, d, N, f], i) => {
    const label = `L=${L} D=${D} d=${d} N=${N} f=${f}`;
    const outcome = lumivex.calculate({ L, D, d, N, f });
    const expected = native[i];
    if (expected.failure) {
      assert.equal(outcome.failure?.message, expected.failure, label);
      return;
    }
    if (expected.winding) {
      assert.ok(outcome.winding, label);
      return;
    }
    ++computed;
    const r = outcome.results;
    assert.deepEqual([r.inductance, r.capacitance, r.q, r.resonance], expected.results, label);
    assert.equal(outcome.warning !== null, expected.warning, label);
    const [l, dd, n, ff] = [L, d, N, f].map((t) => lumivex.readNumber(t));
    const Dv = lumivex.readNumber(D);
    const inductance = lumivex.inductance(l, Dv, n);
    const capacitance = lumivex.selfCapacitance(l, Dv);
    const raw = [inductance, capacitance, lumivex.unloadedQ(l, Dv, dd, n, ff),
      lumivex.selfResonance(inductance, capacitance)];
    raw.forEach((value, k) => assert.ok(Object.is(value, Number(expected.raw[k])),
      `${label}: formula ${k} ${value} natively ${expected.raw[k]}`));
  });
  // Most coils get through the reading and the winding test.
  assert.ok(computed > list.length / 2, `${computed} computed`);
});
