#pragma once

#include <span>
#include <string>

#include "physics/helix_network.h"

namespace physics {

// The NEC-2 input deck of the coil's wire helix, L, D (to the wire centres)
// and d in mm, N turns, for the given mounting, one FR and XQ card per
// frequency (MHz):
//   free      the helix alone in free space, a source in its middle segment
//             (an odd count of segments puts one there);
//   grounded  the helix on a perfect ground plane, a one-segment lead 2 d
//             long from the ground to the first turn carrying the source.
// Each turn is a polygon whose corners lie on a circle widened by
// sqrt((2 pi/s) / sin(2 pi/s)) to enclose the turn's true area; s segments
// a turn, no longer than 1.25 pitches and at least 12, even. The same deck
// as tests/physics/nec/helix_deck.py writes.
std::string NecDeck(double L_mm, double D_mm, double d_mm, double N, Mounting mounting,
                    std::span<const double> frequencies_mhz);

// The segments a turn of that deck.
int NecSegmentsPerTurn(double D_mm, double pitch_mm);

}  // namespace physics
