#pragma once

// Conversion of dialog units to pixels: a horizontal unit is a quarter of
// the font's average character width, a vertical unit an eighth of its
// character height.

// number * numerator / denominator in 64 bits, rounded half away from zero;
// -1 for a zero denominator.
int MulDiv(int number, int numerator, int denominator);

struct DialogBaseUnits {
    int x;  // average character width, px
    int y;  // character height, px
};

inline int DialogXToPixels(int units, const DialogBaseUnits& base) {
    return MulDiv(units, base.x, 4);
}
inline int DialogYToPixels(int units, const DialogBaseUnits& base) {
    return MulDiv(units, base.y, 8);
}
