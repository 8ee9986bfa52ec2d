#pragma once

#include <emscripten/val.h>

// The physical model's results for the coil that the five texts {L, D, d, N,
// f} describe, read as calculate reads them, with the former's relative
// permittivity (1 to 100) and copper wire:
//   null when the texts do not give a coil that calculate computes;
//   {permittivity: message} when the permittivity lies outside its range;
//   otherwise {values, texts, flags}: values and texts keyed inductance (nH),
//   capacitance (pF), resistance (ohm), q, resonance (MHz),
//   effectiveInductance (nH), effectiveQ, wireLength (mm), skinDepth (mm);
//   each value a double (null where the model gives none), each text its
//   six significant digits as printf's %.6g writes them ("∞" for an infinite
//   value); flags the keys of the validity flags that are set.
emscripten::val PhysicalResults(const emscripten::val& texts, double permittivity);
