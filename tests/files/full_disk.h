#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>

// The folder of a file system of the test's own, given by on_full_disk.sh;
// nothing when the test runs without one.
inline std::optional<std::string> FullDiskFolder() {
    const char* folder = std::getenv("LUMIVEX_FULL_DISK");
    if (folder == nullptr || *folder == '\0') return std::nullopt;
    return std::string(folder);
}

// Writes a file of zeros in folder until the file system has no room left;
// true once a write failed for lack of space.
inline bool FillDisk(const std::string& folder) {
    const int fd =
        open((folder + "/filler").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    static const char block[512] = {};
    bool full = false;
    for (;;) {
        if (write(fd, block, sizeof block) >= 0) continue;
        full = errno == ENOSPC;
        break;
    }
    close(fd);
    return full;
}
