// The native build's answers for coils given on standard input, one per line
// as the five texts "L D d N f", for the test that holds the WebAssembly
// module to them: per line the outcome as JSON and the raw formula values.
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "calc/number_reading.h"
#include "calc/text_calculation.h"
#include "coil/coil_formulas.h"

namespace {

// Seventeen digits give back the very double.
std::string Exact(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

}  // namespace

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream fields(line);
        std::string L, D, d, N, f;
        fields >> L >> D >> d >> N >> f;
        const TextCalculation page = CalculateFromTexts({L, D, d, N, f});
        nlohmann::json out;
        if (page.reading.failure) {
            out["failure"] = page.reading.failure->message;
        } else if (!page.outcome.turnsFit) {
            out["winding"] = true;
        } else {
            const CoilResults& r = page.outcome.results;
            out["results"] = {r.inductance, r.capacitance, r.q, r.resonance};
            out["warning"] = page.outcome.aboveResonance;
            const CoilInputs& in = page.reading.values;
            const double inductance = Inductance(in.L, in.D, in.N);
            const double capacitance = SelfCapacitance(in.L, in.D);
            out["raw"] = {Exact(inductance), Exact(capacitance),
                          Exact(UnloadedQ(in.L, in.D, in.d, in.N, in.f)),
                          Exact(SelfResonance(inductance, capacitance))};
        }
        std::cout << out.dump() << '\n';
    }
}
