#pragma once

#include <string>

// Guards the start of the Qt application: where it finds no display, Qt
// would print a page of advice and abort. While the guard lives, that ends
// the process with one line on stderr and status 1 instead; the messages Qt
// gives meanwhile are held back and passed on by Release.
class NoDisplayExit {
  public:
    explicit NoDisplayExit(std::string programName);
    ~NoDisplayExit();

    NoDisplayExit(const NoDisplayExit&) = delete;
    NoDisplayExit& operator=(const NoDisplayExit&) = delete;

    // The application has started: the held messages go out as usual.
    void Release();
};
