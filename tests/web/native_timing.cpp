// Mean time of one page calculation in the native build, for comparison
// with the WebAssembly module (scripts/web_measure.sh).
#include <cstdio>
#include <cstdlib>

#include "calculation_timing.h"

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: %s L D d N f iterations\n", argv[0]);
        return 2;
    }
    const CoilInputTexts texts{argv[1], argv[2], argv[3], argv[4], argv[5]};
    std::printf("%.1f\n", NanosecondsPerCalculation(texts, std::atoi(argv[6])));
}
