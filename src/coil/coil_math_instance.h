#pragma once

#include "numeric/coil_math.h"

// The process-wide instance the table formulas use.
extern CCoilMath theCoilMath;
