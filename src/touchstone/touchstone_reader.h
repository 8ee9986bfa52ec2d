#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "touchstone/network_data.h"

namespace touchstone {

// A file that is no legal Touchstone file: what() names the file, the line
// (when one is at fault) and what is wrong: "coil.s1p:7: ...".
class TouchstoneError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The number of ports a version 1 file's name gives (.s1p, .S2P, ...), 0 for
// a name without one.
int PortsOfName(std::string_view name);

// Reads a Touchstone file of version 1 (the ports from ports, or from the
// name when ports is 0) or version 2 (the ports from [Number of Ports]).
// Comments, white space, the option line in any order and case with its
// defaults (GHz S MA R 50), the 2-port order N11 N21 N12 N22 of version 1,
// normalised Y/Z/H/G of version 1, [Matrix Format], [Reference] and noise
// data (skipped); version 2 ends with [End]. Throws TouchstoneError.
Network ReadTouchstone(std::string_view text, std::string_view name, int ports = 0);

}  // namespace touchstone
