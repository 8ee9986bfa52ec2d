#pragma once

#include <functional>

struct FloatSample {
    float x;
    double value;
};

struct NearestFloat {
    FloatSample best;
    // Adjacent floats with below.value < target <= above.value, or both best
    // when an end of the domain meets the target exactly.
    FloatSample below;
    FloatSample above;
    // best is at least as near to the target as each neighbour in the domain;
    // false when the budget ran out before that was seen.
    bool settled;
    int evaluations;
};

// The float between lo.x and hi.x (0 <= lo.x < hi.x) whose value comes
// nearest to the target, for a value non-decreasing in x, given the values at
// both ends with lo.value <= target <= hi.value. Bisects the positions of the
// floats: at most 32 halvings, each one exact, with no tolerance to choose.
NearestFloat FindNearestFloat(FloatSample lo, FloatSample hi, double target,
                              const std::function<double(float)>& valueAt, int budget);
