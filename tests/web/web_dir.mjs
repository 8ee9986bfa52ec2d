// Where the built page lies: LUMIVEX_WEB_DIR, or the wasm preset's folder.
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const webDir = process.env.LUMIVEX_WEB_DIR || path.join(root, 'build/wasm/site');
// The module with the test hooks beside the page's calculate.
export const testModule = process.env.LUMIVEX_TEST_MODULE ||
  path.join(root, 'build/wasm/test_module/lumivex.js');
// The page's small module, with the classic calculation alone.
export const classicModule = path.join(webDir, 'lumivex_classic.js');
export const casesPath = path.join(root, 'tests/web/cases.json');
export const nativeOutcomes = process.env.LUMIVEX_NATIVE_OUTCOMES ||
  path.join(root, 'build/release/tests/web/web_native_outcomes');
// The command-line program of the native build.
export const nativeCli = process.env.LUMIVEX_NATIVE_CLI ||
  path.join(root, 'build/release/src/cli/lumivex');
// The native build's shortest exact texts.
export const nativeTexts = process.env.LUMIVEX_NATIVE_TEXTS ||
  path.join(root, 'build/release/tests/web/web_native_texts');

// A small fixed generator of 32-bit words, so that every run of a test
// checks the same values.
export function words(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return (t ^ (t >>> 14)) >>> 0;
  };
}
