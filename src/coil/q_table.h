#pragma once

// Q coefficient Qc over the wire-to-pitch ratio x = d*N/L (rows) and the
// length-to-diameter ratio y = L/D (columns); the value for row r and
// column m is QCoefficients[r * kQShapeCount + m]. It summarises Medhurst's
// high-frequency resistance of single-layer coils (Wireless Engineer, 1947;
// see UnloadedQ).
inline constexpr int kQPitchCount = 10;
inline constexpr int kQShapeCount = 8;
extern const double QPitchNodes[kQPitchCount];
extern const double QShapeNodes[kQShapeCount];
extern const double QCoefficients[kQPitchCount * kQShapeCount];
