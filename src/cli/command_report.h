#pragma once

#include <string>

// What a command prints and its exit status: 0 done, 1 refused (the
// calculator's messages), 2 a usage error or a file that could not be made.
struct CommandReport {
    std::string out;
    std::string err;
    int status = 0;
    // For a value an option cannot take: its long name ("--steps"), so the
    // message can say what it takes; err then holds the reason alone.
    std::string badOption;
};
