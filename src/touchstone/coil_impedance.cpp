#include "touchstone/coil_impedance.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace touchstone {

std::optional<Fixture> FixtureNamed(std::string_view name) {
    if (name == "reflection") return Fixture::Reflection;
    if (name == "series") return Fixture::Series;
    if (name == "shunt") return Fixture::Shunt;
    return std::nullopt;
}

std::string_view FixtureName(Fixture fixture) {
    switch (fixture) {
        case Fixture::Reflection:
            return "reflection";
        case Fixture::Series:
            return "series";
        case Fixture::Shunt:
            return "shunt";
    }
    return "";
}

Fixture DefaultFixture(const Network& network) {
    return network.ports == 1 ? Fixture::Reflection : Fixture::Series;
}

std::vector<ImpedancePoint> CoilImpedance(const Network& network, Fixture fixture) {
    using Complex = std::complex<double>;
    if (fixture != Fixture::Reflection && network.ports < 2) {
        throw MeasurementError("a " + std::string(FixtureName(fixture)) +
                               "-thru fixture needs a file of two ports; this one has one");
    }
    const double r1 = network.reference[0];
    const double r2 = network.ports > 1 ? network.reference[1] : r1;
    std::vector<ImpedancePoint> out;
    out.reserve(network.points.size());
    for (const NetworkPoint& point : network.points) {
        Complex z;
        switch (fixture) {
            case Fixture::Reflection: {
                const Complex s11 = network.S(point, 0, 0);
                z = r1 * (1.0 + s11) / (1.0 - s11);
                break;
            }
            case Fixture::Series: {
                const Complex s21 = network.S(point, 1, 0);
                z = 2 * std::sqrt(r1 * r2) / s21 - r1 - r2;
                break;
            }
            case Fixture::Shunt: {
                const Complex k = network.S(point, 1, 0) / (2 * std::sqrt(r1 / r2));
                const Complex parallel = k * r1 / (1.0 - k);
                z = parallel * r2 / (r2 - parallel);
                break;
            }
        }
        if (!std::isfinite(z.real()) || !std::isfinite(z.imag())) {
            char text[64];
            std::snprintf(text, sizeof text, "%.9g", point.frequency);
            throw MeasurementError(std::string("at ") + text + " Hz the " +
                                   std::string(FixtureName(fixture)) +
                                   " fixture gives no finite impedance");
        }
        out.push_back({point.frequency, z});
    }
    return out;
}

}  // namespace touchstone
