#pragma once

#include "calc/coil_calculation.h"

// The centre-to-centre distance of neighbouring turns, mm: the winding
// length over the turns, L/N.
double WindingPitch(const CoilInputs& coil);

// The ratio of winding length to coil diameter, L/D.
double LengthToDiameter(const CoilInputs& coil);

// The length of wire to cut for a coil, mm: each turn is one turn of a helix
// of diameter D (mm) and pitch p (mm), of length √((πD)² + p²) (the arc
// length of a circular helix, whose development is a right triangle with
// legs πD and p), N turns in all, plus the lead allowance (mm) for both ends
// together. Holds for any N ≥ 0, including a part of a turn.
double WireLength(float D, float N, double pitch, double lead);
