#pragma once

#include <string>

#include "physics/helix_network.h"

// The mounting the page's choice names: "grounded" (one end on a ground
// plane), else free (between its two terminals).
inline physics::Mounting MountingNamed(const std::string& name) {
    return name == "grounded" ? physics::Mounting::kGrounded : physics::Mounting::kFree;
}
