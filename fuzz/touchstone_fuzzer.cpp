// Touchstone files from arbitrary bytes: either refused with a message that
// names the file, or read into a network that keeps the reader's promises
// (ports, references, finite S matrices, frequencies rising) and that, written
// again as a version 1 file of S in RI, reads back the same; the coil's
// impedance, figures and fit then run on it without fault.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz_check.h"
#include "touchstone/circuit_fit.h"
#include "touchstone/coil_impedance.h"
#include "touchstone/coil_measurement.h"
#include "touchstone/touchstone_reader.h"

namespace {

std::string Exact(double value) {
    char text[40];
    std::snprintf(text, sizeof text, " %.17g", value);
    return text;
}

// The network as a version 1 file: Hz, S, RI, the ports' references; 2-port
// points in the order N11 N21 N12 N22, more ports a row to a line.
std::string Written(const touchstone::Network& network) {
    const int n = network.ports;
    std::string out = "# Hz S RI R";
    for (const double r : network.reference) out += Exact(r);
    out += '\n';
    for (const touchstone::NetworkPoint& p : network.points) {
        out += Exact(p.frequency);
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                const auto s = n == 2 ? network.S(p, j, i) : network.S(p, i, j);
                out += Exact(s.real()) + Exact(s.imag());
            }
            if (n > 2) out += '\n';
        }
        if (n <= 2) out += '\n';
    }
    return out;
}

}  // namespace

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
    const touchstone::Network again =
        touchstone::ReadTouchstone(Written(network), "again", network.ports);
    Require(again.ports == network.ports && again.reference == network.reference &&
                again.points.size() == network.points.size(),
            "written again, the same ports, references and points");
    for (std::size_t k = 0; k < again.points.size(); ++k) {
        Require(again.points[k].frequency == network.points[k].frequency &&
                    again.points[k].s == network.points[k].s,
                "written again, the same frequencies and S parameters");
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
