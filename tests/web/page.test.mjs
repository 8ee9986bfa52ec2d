// The page in headless Chromium, driven with real keys and clicks: the
// window's behaviour (messages, focus, selection, write-back, Clear), its
// loading from a server and from disk, and its layout at two widths.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, beforeEach, describe, it } from 'node:test';
import { launchBrowser, serve } from './browser.mjs';
import { webDir } from './web_dir.mjs';

const inputs = ['L', 'D', 'd', 'N', 'f'];
const results = ['inductance', 'capacitance', 'q', 'resonance'];
const windingMessage = '数据输入错误:线圈长度<线径×匝数!';
const warningMessage = '输入参数不合理,线圈已经工作在容性状态!(工作频率>自谐振频率!)';

let browser;
let server;
let page;
const requests = [];

before(async () => {
  server = await serve(path.resolve(webDir));
  browser = await launchBrowser();
  browser.context.on('request', (request) => requests.push(request.url()));
});

after(async () => {
  await browser?.close();
  server?.close();
});

// Replaces a field's text by typing, as a person does: click, select all, type.
async function type(id, text) {
  await page.click(`#${id}`);
  await page.keyboard.press('Control+A');
  if (text === '') await page.keyboard.press('Delete');
  else await page.keyboard.type(text);
}

async function typeAll(values) {
  for (const id of inputs) await type(id, values[id]);
}

const texts = (ids) => page.evaluate((list) => Object.fromEntries(
  list.map((id) => [id, document.getElementById(id).value])), ids);

const messageBox = () => page.locator('#message');

// The open box's caption, text, buttons and whether its icon shows.
async function openMessage() {
  await messageBox().waitFor({ state: 'visible' });
  return page.evaluate(() => {
    const box = document.getElementById('message');
    return {
      caption: box.querySelector('.caption').textContent,
      text: document.getElementById('message-text').textContent,
      buttons: [...box.querySelectorAll('button')].map((b) => b.textContent),
      icon: getComputedStyle(box.querySelector('.icon')).display !== 'none',
      modal: box.matches(':modal'),
    };
  });
}

async function focusAndSelection() {
  return page.evaluate(() => {
    const field = document.activeElement;
    return { id: field.id, start: field.selectionStart, end: field.selectionEnd, length: field.value.length };
  });
}

const typical = { L: '10', D: '10', d: '0.5', N: '10', f: '10' };
const typicalResults = { inductance: '679.446', capacitance: '0.46', q: '154.161', resonance: '284.684' };

describe('the calculator page', () => {
  // Each test opens the page with nothing kept from an earlier one.
  beforeEach(async () => {
    page = await browser.context.newPage();
    await page.goto(server.base);
    await page.evaluate(() => localStorage.clear());
    await page.goto(server.base);
  });

  it('opens as the window does: inputs 0, results empty, labels and units', async () => {
    assert.deepEqual(await texts(inputs), { L: '0', D: '0', d: '0', N: '0', f: '0' });
    assert.deepEqual(await texts(results), { inductance: '', capacitance: '', q: '', resonance: '' });
    const rows = await page.$$eval('.inputs label, .results label', (labels) => labels.map((l) =>
      [l.textContent, l.nextElementSibling.nextElementSibling.textContent]));
    assert.deepEqual(rows, [['线圈长度L', 'mm'], ['线圈直径D', 'mm'], ['导线直径d', 'mm'],
      ['线圈匝数N', ''], ['工作频率f', 'MHz'], ['电感', 'nH'], ['自分布电容', 'pF'], ['空载Q值', ''],
      ['自谐振频率', 'MHz']]);
    assert.deepEqual(await page.$$eval('.buttons button', (b) => b.map((x) => x.textContent)),
      ['清除', '计算']);
  });

  it('moves with Tab through L, D, d, N, f, the four results, Clear and Calculate', async () => {
    await page.click('#L');
    const order = [];
    for (let i = 0; i < 11; ++i) {
      order.push(await page.evaluate(() => document.activeElement.id));
      await page.keyboard.press('Tab');
    }
    assert.deepEqual(order, [...inputs, ...results, 'clear', 'calculate']);
  });

  it('calculates and writes the inputs back with six digits', async () => {
    await typeAll({ L: '3.14159265', D: ' 1.5D1', d: '5e-1', N: '5', f: '1' });
    await page.click('#calculate');
    await page.waitForFunction(() => document.getElementById('inductance').value !== '');
    assert.deepEqual(await texts(inputs), { L: '3.14159', D: '15', d: '0.5', N: '5', f: '1' });
    await typeAll(typical);
    await page.click('#calculate');
    await page.waitForFunction(() => document.getElementById('inductance').value === '679.446');
    assert.deepEqual(await texts(results), typicalResults);
    assert.deepEqual(await texts(inputs), typical);
    assert.equal(await messageBox().isVisible(), false);
  });

  it('reports the first failing field in the window order, then focuses and selects it', async () => {
    const failures = [
      // d and N both wrong: N is read first although d stands above it.
      [{ L: '10', D: '10', d: 'x', N: 'abc', f: '1' }, 'N', '请键入一个数。'],
      [{ L: '10', D: '10', d: '5', N: '2', f: '1' }, 'd', '“请填入一个在0.01和3之间的数字。”'],
      [{ L: '0', D: '10', d: '0.5', N: '2', f: '1' }, 'L', '“请填入一个在0.01和100之间的数字。”'],
      [{ L: '10', D: '10', d: '0.5', N: '2', f: '-0' }, 'f', '请键入一个数。'],
      [{ L: '10', D: '', d: '0.5', N: '2', f: '1' }, 'D', '请键入一个数。'],
    ];
    for (const [values, field, message] of failures) {
      await typeAll(values);
      await page.click('#calculate');
      assert.deepEqual(await openMessage(),
        { caption: 'Lumivex', text: message, buttons: ['确定'], icon: true, modal: true });
      await page.keyboard.press('Enter');  // on the box's one button
      await messageBox().waitFor({ state: 'hidden' });
      // The box hands the focus back to 计算 as it closes; the page then moves it.
      await page.waitForFunction(() => document.activeElement.tagName === 'INPUT');
      const focus = await focusAndSelection();
      assert.deepEqual(focus, { id: field, start: 0, end: values[field].length, length: values[field].length },
        JSON.stringify(values));
      // Nothing was written: the texts stay as typed, the results empty.
      assert.deepEqual(await texts(inputs), values);
      assert.deepEqual(await texts(results), { inductance: '', capacitance: '', q: '', resonance: '' });
    }
  });

  it('refuses turns that do not fit and keeps the earlier results', async () => {
    await typeAll(typical);
    await page.click('#calculate');
    await page.waitForFunction(() => document.getElementById('inductance').value !== '');
    const tooLong = { L: '10', D: '10', d: '0.1', N: '100', f: '10' };
    await typeAll(tooLong);
    await page.click('#calculate');
    assert.deepEqual(await openMessage(),
      { caption: 'Lumivex', text: windingMessage, buttons: ['确定'], icon: false, modal: true });
    await page.click('#message-ok');
    await messageBox().waitFor({ state: 'hidden' });
    assert.deepEqual(await texts(results), typicalResults);
    assert.deepEqual(await texts(inputs), tooLong);
  });

  it('shows the capacitive warning first and the results once it is closed', async () => {
    await typeAll(typical);
    await page.click('#calculate');
    await page.waitForFunction(() => document.getElementById('inductance').value !== '');
    await typeAll({ L: '10', D: '10', d: '0.25', N: '40', f: '1e2' });
    await page.click('#calculate');
    assert.deepEqual(await openMessage(),
      { caption: 'Lumivex', text: warningMessage, buttons: ['确定'], icon: false, modal: true });
    assert.deepEqual(await texts(results), typicalResults);
    assert.equal((await texts(['f'])).f, '1e2');
    await page.click('#message-ok');
    await page.waitForFunction(() => document.getElementById('inductance').value === '10871.1');
    assert.deepEqual(await texts(results),
      { inductance: '10871.1', capacitance: '0.46', q: '285', resonance: '71.1711' });
    assert.equal((await texts(['f'])).f, '100');
  });

  it('clears to 0 and empty results without a message', async () => {
    await typeAll(typical);
    await page.click('#calculate');
    await page.waitForFunction(() => document.getElementById('inductance').value !== '');
    await page.click('#clear');
    assert.deepEqual(await texts(inputs), { L: '0', D: '0', d: '0', N: '0', f: '0' });
    assert.deepEqual(await texts(results), { inductance: '', capacitance: '', q: '', resonance: '' });
    assert.equal(await messageBox().isVisible(), false);
  });

  it('presses a focused button with Enter, and Enter in a field does nothing', async () => {
    await typeAll(typical);
    await page.keyboard.press('Enter');  // in f
    assert.equal((await texts(['inductance'])).inductance, '');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'f');
    for (let i = 0; i < 6; ++i) await page.keyboard.press('Tab');  // the results, 清除
    assert.equal(await page.evaluate(() => document.activeElement.id), 'calculate');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('inductance').value === '679.446');
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('Enter');  // 清除
    assert.deepEqual(await texts(inputs), { L: '0', D: '0', d: '0', N: '0', f: '0' });
  });
});

describe('loading', () => {
  it('asks for nothing but its own files', () => {
    assert.ok(requests.length >= 4, `${requests.length} requests`);
    const foreign = requests.filter((url) => !url.startsWith(server.base));
    assert.deepEqual(foreign, []);
  });

  it('works when opened from disk', async () => {
    page = await browser.context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(String(error)));
    await page.goto(pathToFileURL(path.join(path.resolve(webDir), 'index.html')).href);
    await typeAll(typical);
    await page.click('#calculate');
    await page.waitForFunction(() => document.getElementById('inductance').value !== '');
    assert.deepEqual(await texts(results), typicalResults);
    assert.deepEqual(errors, []);
  });
});

// Pictures go to LUMIVEX_WEB_SCREENSHOTS (scripts/web_screenshots.sh sets it
// to docs/), else to a temporary folder.
const shots = process.env.LUMIVEX_WEB_SCREENSHOTS || path.join(os.tmpdir(), 'lumivex-web-shots');

describe('layout', () => {
  const widths = [
    ['desktop', { width: 800, height: 480 }],
    ['phone', { width: 375, height: 760 }],
  ];
  for (const [name, viewport] of widths) {
    it(`fits a ${name} screen without sideways scrolling`, async () => {
      page = await browser.context.newPage();
      await page.setViewportSize(viewport);
      await page.goto(server.base);
      await page.waitForFunction(() => document.querySelector('.picture').complete);
      await typeAll(typical);
      await page.click('#calculate');
      await page.waitForFunction(() => document.getElementById('inductance').value !== '');
      // A design solved and rounded, so that the pictures show its report.
      await page.locator('#target').waitFor({ state: 'visible' });
      await page.fill('#target', '1000');
      await page.selectOption('#rounding', 'whole');
      await page.click('#solve');
      await page.waitForFunction(() => document.querySelector('#chart polyline'));
      await page.locator('#solve').blur();
      await page.mouse.move(0, 0);
      const box = await page.evaluate(() => {
        const at = (selector) => document.querySelector(selector).getBoundingClientRect();
        return {
          overflow: document.documentElement.scrollWidth > window.innerWidth,
          picture: at('.picture'), results: at('.results'), inputs: at('.inputs'), buttons: at('.buttons'),
        };
      });
      assert.equal(box.overflow, false);
      if (name === 'desktop') {
        // Picture and buttons beside the fields, as in the window.
        assert.ok(box.picture.left >= box.inputs.right, JSON.stringify(box));
        assert.ok(box.buttons.top >= box.picture.bottom, JSON.stringify(box));
      } else {
        // One column: inputs, results, buttons, picture.
        assert.ok(box.results.top >= box.inputs.bottom, JSON.stringify(box));
        assert.ok(box.buttons.top >= box.results.bottom, JSON.stringify(box));
        assert.ok(box.picture.top >= box.buttons.bottom, JSON.stringify(box));
      }
      mkdirSync(shots, { recursive: true });
      await page.screenshot({ path: path.join(shots, `web-${name}.png`), fullPage: true });
    });

    it(`shows the physical model and the design after the first paint, moving nothing, on a ${name} screen`, async () => {
      page = await browser.context.newPage();
      await page.setViewportSize(viewport);
      await page.goto(server.base);
      await page.locator('#permittivity').waitFor({ state: 'visible' });
      await page.locator('#solve').waitFor({ state: 'visible' });
      // Every shift of a box seen so far, as Chromium's layout-shift
      // entries record it for the page's stability score.
      const shifts = await page.evaluate(() => new Promise((resolve) => {
        const seen = [];
        new PerformanceObserver((list) => seen.push(...list.getEntries().map((entry) =>
          entry.sources.map((source) => source.node?.id || source.node?.className).join(' '))))
          .observe({ type: 'layout-shift', buffered: true });
        requestAnimationFrame(() => setTimeout(() => resolve(seen)));
      }));
      assert.deepEqual(shifts, []);
      // In the Tab order the panels follow the calculator's buttons.
      await page.focus('#calculate');
      await page.keyboard.press('Tab');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'permittivity');
    });
  }
});
