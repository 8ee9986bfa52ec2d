#pragma once

// The natural logarithm and the exponential, the same to the last bit on
// every platform (C libraries differ in the last bit of some of them), so
// that the physical model and the design's sweeps give one value natively
// and in WebAssembly. Errors below one unit in the last place.
double Logarithm(double x);
double Exponential(double x);
