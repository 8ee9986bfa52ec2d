#pragma once

#include <cstring>

// std::bit_cast where the C++ library lacks it (Emscripten's libc++).
template <class To, class From>
To BitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}
