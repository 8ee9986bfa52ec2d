// Touchstone files from arbitrary bytes: either refused with a message that
// names the file, or read into a network that keeps the reader's promises
// (ports, references, finite S matrices, frequencies rising); the coil's
// impedance, figures and fit then run on it without fault.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "touchstone/circuit_fit.h"
#include "touchstone/coil_impedance.h"
#include "touchstone/coil_measurement.h"
#include "touchstone/touchstone_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    static const char* const kNames[] = {"f.s1p", "f.s2p", "f.ts", "f.s3p"};
    const char* name = kNames[in.ConsumeIntegralInRange<int>(0, 3)];
    const int fixture = in.ConsumeIntegralInRange<int>(0, 2);
    const std::string text = in.ConsumeRemainingBytesAsString();
    touchstone::Network network;
    try {
        network = touchstone::ReadTouchstone(text, name);
    } catch (const touchstone::TouchstoneError& e) {
        Require(std::string(e.what()).starts_with(std::string(name) + ":"),
                "a message begins with the file's name", e.what());
        return 0;
    }
    Require(network.ports >= 1, "at least one port");
    Require(network.reference.size() == static_cast<std::size_t>(network.ports),
            "a reference for each port");
    for (const double r : network.reference) {
        Require(r > 0 && std::isfinite(r), "references above 0");
    }
    Require(!network.points.empty(), "points");
    double last = -1;
    for (const touchstone::NetworkPoint& p : network.points) {
        Require(std::isfinite(p.frequency) && p.frequency >= 0 && p.frequency > last,
                "frequencies finite, not negative and rising");
        last = p.frequency;
        Require(p.s.size() == static_cast<std::size_t>(network.ports * network.ports),
                "an S matrix of ports x ports");
        for (const auto& s : p.s) {
            Require(std::isfinite(s.real()) && std::isfinite(s.imag()), "finite S");
        }
    }
    try {
        const auto points =
            touchstone::CoilImpedance(network, static_cast<touchstone::Fixture>(fixture));
        const auto resonance = touchstone::FirstParallelResonance(points);
        const auto inductance = touchstone::LowFrequencyInductance(points, resonance);
        touchstone::ImpedanceAt(points, network.points.front().frequency);
        if (resonance) {
            Require(*resonance >= points.front().frequency / 2, "a resonance near the sweep");
            if (inductance) touchstone::FitEquivalentCircuit(points, *inductance, *resonance);
        }
    } catch (const touchstone::MeasurementError&) {
    }
    return 0;
}
