#pragma once

#include <optional>
#include <string>

#include "calc/coil_inputs.h"

// Each text is empty, the number text of a computed value, or "*****".
struct CoilResults {
    std::string inductance;
    std::string capacitance;
    std::string q;
    std::string resonance;
};

inline constexpr const char* kWindingMessage = "数据输入错误:线圈长度<线径×匝数!";
inline constexpr const char* kCapacitiveWarning =
    "输入参数不合理,线圈已经工作在容性状态!(工作频率>自谐振频率!)";
inline constexpr const char* kNotComputed = "*****";

// The unrounded numbers behind the texts; one shown as kNotComputed is absent.
struct CoilValues {
    double inductance = 0;              // nH
    std::optional<double> capacitance;  // pF
    std::optional<double> q;
    std::optional<double> resonance;  // MHz
};

struct CoilOutcome {
    bool turnsFit = false;        // false: show kWindingMessage, change nothing
    bool aboveResonance = false;  // f > self-resonant frequency: show the warning
    CoilResults results;          // valid only when turnsFit
    CoilValues values;            // valid only when turnsFit
};

// Whether N turns of wire d fit in the winding length L.
bool TurnsFit(float L, float N, float d);

CoilOutcome CalculateCoil(const CoilInputs& in);

// The same into out, whose strings are reused.
void CalculateCoil(const CoilInputs& in, CoilOutcome& out);
