#pragma once

#include "numeric/coil_math.h"

// The process-wide instance the table formulas use. The application defines
// it right after its application object; other programs link
// coil_math_instance.cpp instead.
extern CCoilMath theCoilMath;
