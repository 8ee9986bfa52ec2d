#include "touchstone/coil_measurement.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace touchstone {

std::optional<double> FirstParallelResonance(const std::vector<ImpedancePoint>& points) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const ImpedancePoint& a = points[i];
        const ImpedancePoint& b = points[i + 1];
        if (a.z.imag() > 0 && b.z.imag() <= 0) {
            const double ba = (1.0 / a.z).imag();
            const double bb = (1.0 / b.z).imag();
            if (!(bb > ba)) return b.frequency;
            return a.frequency + (b.frequency - a.frequency) * (-ba) / (bb - ba);
        }
    }
    return std::nullopt;
}

std::optional<double> LowFrequencyInductance(const std::vector<ImpedancePoint>& points,
                                             std::optional<double> resonance) {
    constexpr std::size_t kFewest = 3, kMost = 50;
    const double below = resonance ? *resonance / 10 : 0;
    // Sums for the least-squares line y = L + a x, x = f^2 (scaled), y = X / (2 pi f).
    std::vector<std::pair<double, double>> xy;
    for (const ImpedancePoint& p : points) {
        if (p.frequency <= 0) continue;
        if (xy.size() >= kMost || (xy.size() >= kFewest && p.frequency > below)) break;
        if (!(p.z.imag() > 0)) break;
        xy.emplace_back(p.frequency, p.z.imag() / (2 * std::numbers::pi * p.frequency));
    }
    if (xy.size() < kFewest) return std::nullopt;
    const double top = xy.back().first;
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto& [f, y] : xy) {
        const double x = (f / top) * (f / top);
        n += 1;
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double det = n * sxx - sx * sx;
    if (!(det > 1e-12 * n * sxx)) return sy / n;  // the points too close together for a slope
    return (sy * sxx - sx * sxy) / det;
}

std::optional<std::complex<double>> ImpedanceAt(const std::vector<ImpedancePoint>& points,
                                                double frequency) {
    if (points.empty() || frequency < points.front().frequency ||
        frequency > points.back().frequency) {
        return std::nullopt;
    }
    const auto upper =
        std::lower_bound(points.begin(), points.end(), frequency,
                         [](const ImpedancePoint& p, double f) { return p.frequency < f; });
    if (upper->frequency == frequency || upper == points.begin()) return upper->z;
    const ImpedancePoint& a = *(upper - 1);
    const ImpedancePoint& b = *upper;
    const double t = (frequency - a.frequency) / (b.frequency - a.frequency);
    return a.z + t * (b.z - a.z);
}

}  // namespace touchstone
