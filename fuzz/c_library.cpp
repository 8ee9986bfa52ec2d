#include "c_library.h"

#include <locale.h>
#include <stdlib.h>

#include <array>
#include <clocale>
#include <cstdio>
#include <cstring>

namespace {

locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return c;
}

}  // namespace

double CReadDouble(const char* text, char** end) { return strtod_l(text, end, CLocale()); }

std::string CPrint(const char* format, double value) {
    // An exact expansion of a double takes at most 767 significant digits.
    std::array<char, 1024> buffer;
    const locale_t previous = uselocale(CLocale());
    std::snprintf(buffer.data(), buffer.size(), format, value);
    uselocale(previous);
    return buffer.data();
}

void UseDecimalCommaLocale() {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
        if (std::setlocale(LC_ALL, name) != nullptr &&
            std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
            std::fprintf(stderr, "decimal-comma locale in force: %s\n", name);
            return;
        }
    }
    std::setlocale(LC_ALL, "C");
    std::fprintf(stderr, "no decimal-comma locale installed; checking under C\n");
}
