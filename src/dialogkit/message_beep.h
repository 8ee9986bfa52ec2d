#pragma once

#include <functional>

// The short sound of an input the program refuses or cuts.
void MessageBeep();

using BeepHandler = std::function<void()>;

// Puts handler in the place of the sound (an empty one restores it) and
// returns the one it replaces. Lets tests count beeps.
BeepHandler SetBeepHandler(BeepHandler handler);
