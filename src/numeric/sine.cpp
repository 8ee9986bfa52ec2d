#include "numeric/sine.h"

#include "numeric/sine_inline.h"

double Sine(double x) { return InlineSine(x); }
