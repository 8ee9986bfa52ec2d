#pragma once

class QMenu;

// Makes a letter written in brackets in an entry's text, "关于 (A)", choose
// that entry when pressed in the open menu, as a mnemonic would, while the
// text stays as written (no ampersand, no underline).
void ChooseEntriesByBracketedLetter(QMenu& menu);
