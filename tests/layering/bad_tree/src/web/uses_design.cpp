// The page uses the calculation only.
#include "design/coil_sweep.h"
