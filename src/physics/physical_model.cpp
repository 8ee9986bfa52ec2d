#include "physics/physical_model.h"

#include <cmath>
#include <numbers>

#include "physics/current_sheet.h"
#include "physics/helix_network.h"
#include "physics/proximity_factor.h"
#include "physics/round_wire_correction.h"
#include "physics/self_capacitance.h"
#include "physics/wire_impedance.h"

namespace physics {

namespace {

// Below this d/delta the proximity factor, measured with the skin effect
// fully developed, no longer holds (Medhurst 1947, part 1).
constexpr double kThickWire = 3.0;

}  // namespace

PhysicalResult EvaluatePhysical(const CoilSpec& coil) {
    const double L = coil.length;
    const double D = coil.diameter;
    const double d = coil.wire;
    const double N = coil.turns;
    const double f = coil.frequency;
    const double rho = coil.resistivity;
    const double pitch = L / N;

    PhysicalResult r{};
    r.skin_depth = SkinDepthMm(f, rho);
    const std::complex<double> z = WireImpedanceRatio(d, f, rho);
    const double fi = InternalInductanceFactor(d, f, rho);

    // Rosa's correction: L = L_s - mu0 N (D/2) (k_s + k_m), in nH.
    const double correction =
        kMu0 * N * (D / 2 * 1e-3) * (SelfTermKs(pitch, d, fi) + MutualTermKm(N)) * 1e9;
    r.inductance = CurrentSheetInductanceNh(L, D, N) - correction;
    r.capacitance = KnightSelfCapacitancePf(L, D, N, coil.former_permittivity);

    const double turn = std::numbers::pi * D;
    r.wire_length = N * std::sqrt(turn * turn + pitch * pitch);
    const double area = std::numbers::pi * (d * 1e-3) * (d * 1e-3) / 4;
    r.dc_resistance = rho * (r.wire_length * 1e-3) / area;
    r.resistance = MedhurstProximityFactor(L / D, d / pitch) * z.real() * r.dc_resistance;
    r.q = 2 * std::numbers::pi * f * 1e6 * r.inductance * 1e-9 / r.resistance;

    const TurnNetwork network =
        BuildTurnNetwork(L, D, d, N, coil.mounting, coil.former_permittivity);
    r.resonance = TurnNetworkResonanceMhz(network);
    if (f > 0) r.impedance = ImpedanceParts(TurnNetworkImpedance(network, f, r.resistance), f);
    const double ratio = f / r.resonance;
    const double detuning = 1 - ratio * ratio;
    if (detuning > 0) {
        r.effective_inductance = r.inductance / detuning;
        r.effective_q = r.q * detuning;
    }

    unsigned flags = 0;
    if (d / r.skin_depth < kThickWire) flags |= static_cast<unsigned>(ModelFlag::kThinWire);
    if (ratio >= 0.5) flags |= static_cast<unsigned>(ModelFlag::kNearResonance);
    if (d / pitch > 1) flags |= static_cast<unsigned>(ModelFlag::kPitchOutside);
    if (L / D > kMedhurstLastShape) flags |= static_cast<unsigned>(ModelFlag::kShapeOutside);
    r.flags = flags;
    return r;
}

}  // namespace physics
