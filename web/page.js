// The calculator page: the window's commands over the module's calculation.
// It keeps no values of its own; every rule and text comes from the module.
'use strict';

(function () {
  const inputs = ['L', 'D', 'd', 'N', 'f'];
  const results = ['inductance', 'capacitance', 'q', 'resonance'];
  const field = (id) => document.getElementById(id);
  const calculator = createLumivex();

  // A field's text is replaced only when it differs, so that an unchanged
  // field keeps its caret and selection.
  function setText(id, text) {
    if (field(id).value !== text) field(id).value = text;
  }

  // The modal box with its one 确定 button; resolves once it is closed.
  // Messages about a field carry the exclamation icon, the program's own
  // messages none.
  const box = field('message');
  function showMessage(text, withIcon) {
    field('message-text').textContent = text;
    box.classList.toggle('exclamation', withIcon);
    return new Promise((resolve) => {
      box.addEventListener('close', () => resolve(), { once: true });
      box.showModal();
    });
  }
  field('message-ok').addEventListener('click', () => box.close());

  let running = false;
  async function calculate() {
    if (running) return;
    running = true;
    try {
      const module = await calculator;
      const texts = {};
      for (const id of inputs) texts[id] = field(id).value;
      const outcome = module.calculate(texts);
      if (outcome.failure) {
        await showMessage(outcome.failure.message, true);
        const failed = field(outcome.failure.field);
        failed.focus();
        failed.select();
        return;
      }
      if (outcome.winding) {
        await showMessage(outcome.winding, false);
        return;
      }
      // The old figures stay in view while the warning is open.
      if (outcome.warning) await showMessage(outcome.warning, false);
      for (const id of results) setText(id, outcome.results[id]);
      for (const id of inputs) setText(id, outcome.inputs[id]);
    } finally {
      running = false;
    }
  }

  function clear() {
    for (const id of inputs) setText(id, '0');
    for (const id of results) setText(id, '');
  }

  field('calculate').addEventListener('click', calculate);
  field('clear').addEventListener('click', clear);
})();
