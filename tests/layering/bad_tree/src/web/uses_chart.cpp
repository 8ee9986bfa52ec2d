// The page reaches none of the desktop's front ends.
#include "chart/chart_image.h"
