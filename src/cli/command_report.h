#pragma once

#include <string>

// What a command prints and its exit status: 0 done, 1 refused (the
// calculator's messages), 2 a file that could not be made.
struct CommandReport {
    std::string out;
    std::string err;
    int status = 0;
};
