#pragma once

#include <complex>
#include <vector>

namespace physics {

// How the coil is mounted, which sets its first self-resonance.
enum class Mounting {
    kFree,      // between its two terminals, far from other conductors: ends in antiphase
    kGrounded,  // one end on a ground plane (a lead 2 d long), the other open: quarter wave
};

// The helix as a line of coupled turns (B. H. McGuyer, "Transmission-line
// models for single-layer solenoid inductors", 2021, sec. II, the network
// model): each turn is a coaxial ring carrying the wire's current, with the
// charge on rings between the turns (and at both ends). The rings' mutual
// inductances are Maxwell's, M = mu0 a ((2/k - k) K(k) - 2/k E(k)),
// k^2 = 4a^2 / (4a^2 + z^2); their potential coefficients those of uniformly
// charged rings, P = 2 K(k) / (4 pi^2 eps0 sqrt(4a^2 + z^2)); a ring's own
// terms are those of a thin wire ring, mu0 a (ln(8a/r) - 2) and
// ln(8a/r) / (4 pi^2 eps0 a) (E. B. Rosa and F. W. Grover, "Formulas and
// tables for the calculation of mutual and self-inductance", Bull. Bureau of
// Standards 8, 1912, eqs. 1 and 152); the charge rings at the ends hold half
// a turn each, and take the partial potential of a half-turn arc as their
// own term (Ruehli 1974). On a ground plane, the images of the
// rings (currents reversed, charges negated) are subtracted and the first
// ring of charge is held at ground potential. The former's permittivity scales the
// potential coefficients by Knight's air-to-former ratio of self-capacitance.
// The wire's radius in the rings' own terms is at most half their spacing
// and half the coil's radius (the flags mark such coils as outside).
// One ring per turn, at most kMaxRings (then N / rings turns a ring, whose
// own terms take the geometric mean distance of those turns for r).
struct TurnNetwork {
    int rings = 0;                   // turns in the model
    int nodes = 0;                   // charge rings
    std::vector<double> inductance;  // rings x rings, H
    std::vector<double> potential;   // nodes x nodes, 1/F (the driven end first)
    Mounting mounting = Mounting::kFree;
};

inline constexpr int kMaxRings = 200;

TurnNetwork BuildTurnNetwork(double L_mm, double D_mm, double d_mm, double N, Mounting mounting,
                             double former_permittivity);

// The first natural resonance (MHz) of the network, without loss: the
// smallest omega^2 of K I = omega^2 M I, K = A^T P A over the free nodes.
double TurnNetworkResonanceMhz(const TurnNetwork& network);

// The impedance (ohm) at f (MHz > 0) between the coil's two ends (free) or
// from its grounded end to ground, with the coil's resistance at f spread
// evenly over its turns.
std::complex<double> TurnNetworkImpedance(const TurnNetwork& network, double f_mhz,
                                          double resistance);

// K = A^T P A (1/F) over the branches, rings x rings: the currents of the
// rings flow from node k to node k + 1; with grounded_end node 0 is held at
// 0 V (its charge free).
std::vector<double> NetworkStiffness(const TurnNetwork& network, bool grounded_end);

// The potentials (V per C) of a unit current put into node 0 and, when
// free, taken out of the last node: P J, nodes long.
std::vector<double> SourcePotentials(const TurnNetwork& network);

}  // namespace physics
