// The native build's shortest exact texts for values given on standard
// input by their bits, one per line: "d" and 16 hex digits for a double,
// "f" and 8 for a float; per line the text, for the test that holds the
// WebAssembly module's own shortest texts to std::to_chars.
#include <bit>
#include <cstdint>
#include <iostream>
#include <string>

#include "calc/exact_text.h"

int main() {
    std::string kind;
    std::string bits;
    while (std::cin >> kind >> bits) {
        const std::uint64_t pattern = std::stoull(bits, nullptr, 16);
        if (kind == "f") {
            std::cout << ExactFloatText(std::bit_cast<float>(static_cast<std::uint32_t>(pattern)))
                      << '\n';
        } else {
            std::cout << ShortestText(std::bit_cast<double>(pattern)) << '\n';
        }
    }
}
