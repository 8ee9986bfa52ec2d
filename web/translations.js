// The page's texts in English, by their Simplified Chinese original: the
// labels, buttons and messages of the window and the page's own notices.
// The module's messages arrive in Chinese and are looked up here as well.
'use strict';

const lumivexEnglish = {
  '单层空心线圈计算器': 'single-layer air-core coil calculator',
  '参数输入': 'Inputs',
  '线圈长度L': 'Coil length L',
  '线圈直径D': 'Coil diameter D',
  '导线直径d': 'Wire diameter d',
  '线圈匝数N': 'Turns N',
  '工作频率f': 'Frequency f',
  '计算结果': 'Results',
  '电感': 'Inductance',
  '自分布电容': 'Self-capacitance',
  '空载Q值': 'Unloaded Q',
  '自谐振频率': 'Self-resonance',
  '清除': 'Clear',
  '计算': 'Calculate',
  '确定': 'OK',
  '线圈示意图：L为线圈长度，D为线圈直径': 'Sketch of the coil: L is its length, D its diameter',
  '请键入一个数。': 'Please enter a number.',
  '数据输入错误:线圈长度<线径×匝数!': 'Input error: coil length < wire diameter × turns!',
  '输入参数不合理,线圈已经工作在容性状态!(工作频率>自谐振频率!)':
    'Unreasonable inputs, the coil already works in its capacitive region! (frequency > self-resonant frequency!)',
  '此浏览器不支持 WebAssembly，无法计算。': 'This browser does not support WebAssembly, so it cannot calculate.',
  '计算模块 lumivex.js 未能载入，无法计算。请检查网络后重新载入页面。':
    'The calculation module lumivex.js failed to load, so the page cannot calculate. Check the network and reload the page.',
  '输入框已满。': 'The field is full.',
};

// Messages with numbers in them: a pattern of the Chinese text and the
// English text made from its parts.
const lumivexEnglishPatterns = [
  [/^“请填入一个在(.+)和(.+)之间的数字。”$/u, (low, high) => `“Please enter a number between ${low} and ${high}.”`],
];

// The text in language ('zh-CN' or 'en'); a text without a translation is
// shown as it is.
function lumivexText(chinese, language) {
  if (language !== 'en') return chinese;
  if (Object.hasOwn(lumivexEnglish, chinese)) return lumivexEnglish[chinese];
  for (const [pattern, english] of lumivexEnglishPatterns) {
    const parts = pattern.exec(chinese);
    if (parts) return english(...parts.slice(1));
  }
  return chinese;
}
