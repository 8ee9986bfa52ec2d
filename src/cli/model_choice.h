#pragma once

#include "physics/helix_network.h"
#include "physics/physical_constants.h"

// Which results a record carries: the classic ones (the window's), the
// physical model's, or both; and the physical model's material inputs.
enum class ResultModel { Classic, Physical, Both };

struct ModelChoice {
    ResultModel model = ResultModel::Classic;
    double formerPermittivity = 1.0;                   // relative, inside the winding
    double resistivity = physics::kCopperResistivity;  // ohm m
    physics::Mounting mounting = physics::Mounting::kFree;

    bool Classic() const { return model != ResultModel::Physical; }
    bool Physical() const { return model != ResultModel::Classic; }
    bool Both() const { return model == ResultModel::Both; }
};
