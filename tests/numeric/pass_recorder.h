#pragma once

#include <algorithm>

#include "numeric/coil_math_probe.h"

// Counts what the refinement does: integrand evaluations, core calls and
// the latest pass in which a core call returned.
class PassRecorder final : public EllipticProbe {
  public:
    void Integrand(double, double) override { ++evaluations; }
    void CoreReturned(int pass) override {
        ++coreCalls;
        lastPass = pass;
        maxPass = std::max(maxPass, pass);
    }

    long evaluations = 0;
    int coreCalls = 0;
    int lastPass = -1;
    int maxPass = 0;
};
