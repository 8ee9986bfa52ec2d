#include "design/nearest_float.h"

#include <cmath>
#include <cstdint>

#include "design/float_order.h"

namespace {

bool Nearer(const FloatSample& a, const FloatSample& b, double target) {
    return std::fabs(a.value - target) < std::fabs(b.value - target);
}

}  // namespace

NearestFloat FindNearestFloat(FloatSample lo, FloatSample hi, double target,
                              const std::function<double(float)>& valueAt, int budget) {
    if (lo.value >= target) return {lo, lo, lo, true, 0};
    if (hi.value == target) return {hi, hi, hi, true, 0};

    int evaluations = 0;
    FloatSample below = lo;
    FloatSample above = hi;
    // Bisection over the ordered floats rather than a tolerance on x: every
    // step halves the floats left, so it ends on two neighbours whatever the
    // scale, and for a monotone value they are the two nearest the target.
    for (;;) {
        const std::uint32_t from = FloatPosition(below.x);
        const std::uint32_t to = FloatPosition(above.x);
        if (to - from <= 1) break;
        const float mid = FloatAtPosition(from + (to - from) / 2);
        const FloatSample sample{mid, valueAt(mid)};
        ++evaluations;
        (sample.value < target ? below : above) = sample;
    }

    // Ties go to the smaller x.
    const bool belowWins = !Nearer(above, below, target);
    FloatSample best = belowWins ? below : above;

    // A monotone value cannot do better beyond the pair; one look at the far
    // neighbour confirms it, and walks on where the value is not monotone.
    bool settled = false;
    while (!settled) {
        const float next = belowWins ? NextFloatDown(best.x) : NextFloatUp(best.x);
        if (next < lo.x || next > hi.x) {
            settled = true;
            break;
        }
        if (evaluations >= budget) break;
        const FloatSample neighbour{next, valueAt(next)};
        ++evaluations;
        if (Nearer(neighbour, best, target)) {
            best = neighbour;
        } else {
            settled = true;
        }
    }
    return {best, below, above, settled, evaluations};
}
