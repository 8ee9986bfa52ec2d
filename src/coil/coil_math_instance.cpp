#include "coil/coil_math_instance.h"

CCoilMath theCoilMath;
