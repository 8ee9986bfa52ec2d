#include <cmath>

#include "coil/coil_formulas.h"
