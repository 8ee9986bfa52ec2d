#include "touchstone/coil_measurement.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace touchstone {

namespace {

// The root of B f = a + b f^2 fitted to the points within 10 % of guess;
// none with fewer than five points there or no root.
std::optional<double> SusceptanceRoot(const std::vector<ImpedancePoint>& points, double guess) {
    constexpr double kWindow = 0.1;
    constexpr int kFewest = 5;
    int n = 0;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const ImpedancePoint& p : points) {
        if (std::abs(p.frequency / guess - 1) > kWindow) continue;
        const double x = (p.frequency / guess) * (p.frequency / guess);
        const double y = (1.0 / p.z).imag() * (p.frequency / guess);
        ++n;
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    if (n < kFewest) return std::nullopt;
    const double det = n * sxx - sx * sx;
    if (!(det > 0)) return std::nullopt;
    const double b = (n * sxy - sx * sy) / det;
    const double a = (sy - b * sx) / n;
    const double root = -a / b;
    if (!(b > 0) || !(root > 0)) return std::nullopt;
    return guess * std::sqrt(root);
}

}  // namespace

std::optional<double> FirstParallelResonance(const std::vector<ImpedancePoint>& points) {
    std::optional<double> crossing;
    for (std::size_t i = 0; i + 1 < points.size() && !crossing; ++i) {
        const ImpedancePoint& a = points[i];
        const ImpedancePoint& b = points[i + 1];
        if (a.z.imag() > 0 && b.z.imag() <= 0) {
            const double ba = (1.0 / a.z).imag();
            const double bb = (1.0 / b.z).imag();
            crossing = bb > ba ? a.frequency + (b.frequency - a.frequency) * (-ba) / (bb - ba)
                               : b.frequency;
        }
    }
    if (!crossing) return std::nullopt;
    double f = *crossing;
    constexpr int kRounds = 20;
    for (int round = 0; round < kRounds; ++round) {
        const std::optional<double> next = SusceptanceRoot(points, f);
        // A root outside the sweep's points near it is no refinement.
        if (!next || std::abs(*next / *crossing - 1) > 0.5) return f;
        const bool settled = std::abs(*next - f) <= 1e-9 * f;
        f = *next;
        if (settled) break;
    }
    return f;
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
