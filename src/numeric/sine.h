#pragma once

// The sine of the elliptic integrals, the same to the last bit on every
// platform: C libraries differ in the last bit of some sines, and close to a
// modulus of 1 the integrals carry such a bit into the shown digits. For
// |x| up to 2^20 * pi/2; larger arguments are left to the C library.
double Sine(double x);
