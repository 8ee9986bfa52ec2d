// Figures of the page (not a test): its size, the time from navigation to
// the first calculation in headless Chromium, and the time of one
// calculation in the module against the native build. Run by
// scripts/web_measure.sh; prints Markdown.
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';
import { launchBrowser, serve } from './browser.mjs';
import { testModule, webDir } from './web_dir.mjs';

const nativeTiming = process.env.LUMIVEX_NATIVE_TIMING ||
  path.join(webDir, '../../release/tests/web/web_native_timing');
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const files = ['index.html', 'style.css', 'page.js', 'lumivex.js', 'coil.svg'];

// 1. Size: every file the page loads, as they lie and gzipped.
let raw = 0;
let gzip = 0;
console.log('| file | bytes | gzip -9 |\n|---|---:|---:|');
for (const name of files) {
  const body = readFileSync(path.join(webDir, name));
  const packed = gzipSync(body, { level: 9 }).length;
  raw += body.length;
  gzip += packed;
  console.log(`| ${name} | ${body.length} | ${packed} |`);
}
console.log(`| all | ${raw} | ${gzip} |\n`);

// 2. From navigation to the first shown result: the page is opened, the five
// fields set as soon as they exist, Calculate pressed, and the time since
// navigation read when the inductance appears.
const firstCalculation = `
  document.addEventListener('DOMContentLoaded', () => {
    const values = { L: '10', D: '10', d: '0.5', N: '10', f: '10' };
    for (const [id, text] of Object.entries(values)) document.getElementById(id).value = text;
    document.getElementById('calculate').click();
    const poll = () => {
      if (document.getElementById('inductance').value) window.firstResultAt = performance.now();
      else setTimeout(poll, 0);
    };
    poll();
  });`;
const server = await serve(path.resolve(webDir));
const browser = await launchBrowser();
const runs = 15;
const startup = {};
for (const [where, url] of [['http://127.0.0.1', server.base],
  ['file://', pathToFileURL(path.join(path.resolve(webDir), 'index.html')).href]]) {
  const times = [];
  for (let i = 0; i < runs; ++i) {
    const page = await browser.context.newPage();
    await page.addInitScript(firstCalculation);
    await page.goto(url);
    await page.waitForFunction(() => window.firstResultAt !== undefined);
    times.push(await page.evaluate(() => window.firstResultAt));
    await page.close();
  }
  startup[where] = times;
}
console.log(`| navigation to first result (${runs} runs) | median ms | min ms | max ms |`);
console.log('|---|---:|---:|---:|');
for (const [where, times] of Object.entries(startup)) {
  console.log(`| ${where} | ${median(times).toFixed(1)} | ${Math.min(...times).toFixed(1)} | ${Math.max(...times).toFixed(1)} |`);
}
console.log();

// 3. One calculation from the five texts (reading, formulas, texts,
// write-back), timed inside each build; the median of five rounds.
const coils = {
  'typical (L=10, D=10, d=0.5, N=10, f=10)': [['10', '10', '0.5', '10', '10'], 20000],
  'worst (L=0.05, D=50, d=0.01, N=1, f=1)': [['0.05', '50', '0.01', '1', '1'], 2000],
};
const lumivex = await createRequire(import.meta.url)(testModule)();
const page = await browser.context.newPage();
await page.goto(server.base);
// The timing hook is in the test module, whose createLumivex replaces the page's.
await page.addScriptTag({ path: testModule });
console.log('| coil | native µs | wasm in Node µs | wasm in Chromium µs | Node / native | Chromium / native |');
console.log('|---|---:|---:|---:|---:|---:|');
for (const [name, [[L, D, d, N, f], iterations]] of Object.entries(coils)) {
  const rounds = 5;
  const native = [];
  const node = [];
  const chromium = [];
  for (let i = 0; i < rounds; ++i) {
    native.push(Number(execFileSync(nativeTiming, [L, D, d, N, f, String(iterations)]).toString()));
    node.push(lumivex.nanosecondsPerCalculation({ L, D, d, N, f }, iterations));
    chromium.push(await page.evaluate(async ([texts, count]) =>
      (await createLumivex()).nanosecondsPerCalculation(texts, count), [{ L, D, d, N, f }, iterations]));
  }
  const [n, w, c] = [median(native), median(node), median(chromium)].map((ns) => ns / 1000);
  console.log(`| ${name} | ${n.toFixed(1)} | ${w.toFixed(1)} | ${c.toFixed(1)} | ${(w / n).toFixed(2)} | ${(c / n).toFixed(2)} |`);
}
await browser.close();
server.close();
