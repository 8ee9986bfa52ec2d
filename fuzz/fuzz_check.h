#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// Stops the run with the broken property when ok is false; libFuzzer then
// keeps the input as a crash.
inline void Require(bool ok, const char* property, const std::string& detail = {}) {
    if (ok) return;
    std::fprintf(stderr, "property broken: %s\n%s\n", property, detail.c_str());
    std::abort();
}
