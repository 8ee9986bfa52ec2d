#include "design/enamel_grades.h"

#include <cmath>

namespace {

struct GradedSize {
    double bare;    // nominal conductor diameter, mm
    double grade1;  // maximum overall diameter, mm
    double grade2;
};

// IEC 60317-0-1, Table 1, the R 20 sizes.
constexpr GradedSize kGradedSizes[] = {
    {0.020, 0.024, 0.027}, {0.022, 0.027, 0.030}, {0.025, 0.031, 0.034}, {0.028, 0.034, 0.038},
    {0.032, 0.039, 0.043}, {0.036, 0.044, 0.049}, {0.040, 0.049, 0.054}, {0.045, 0.055, 0.061},
    {0.050, 0.060, 0.066}, {0.056, 0.067, 0.074}, {0.063, 0.076, 0.083}, {0.071, 0.084, 0.091},
    {0.080, 0.094, 0.101}, {0.090, 0.105, 0.113}, {0.100, 0.117, 0.125}, {0.112, 0.130, 0.139},
    {0.125, 0.144, 0.154}, {0.140, 0.160, 0.171}, {0.160, 0.182, 0.194}, {0.180, 0.204, 0.217},
    {0.200, 0.226, 0.239}, {0.224, 0.252, 0.266}, {0.250, 0.281, 0.297}, {0.280, 0.312, 0.329},
    {0.315, 0.349, 0.367}, {0.355, 0.392, 0.411}, {0.400, 0.439, 0.459}, {0.450, 0.491, 0.513},
    {0.500, 0.544, 0.566}, {0.560, 0.606, 0.630}, {0.630, 0.679, 0.704}, {0.710, 0.762, 0.789},
    {0.800, 0.855, 0.884}, {0.900, 0.959, 0.989}, {1.000, 1.062, 1.094}, {1.120, 1.184, 1.217},
    {1.250, 1.316, 1.349}, {1.400, 1.468, 1.502}, {1.600, 1.670, 1.706}, {1.800, 1.872, 1.909},
    {2.000, 2.074, 2.112}, {2.240, 2.316, 2.355}, {2.500, 2.578, 2.618}, {2.800, 2.880, 2.922},
};

// NEMA MW 1000, film-insulated round copper, AWG 24 to 40: the nominal bare
// diameter (mm) and the maximum overall diameter of single and heavy build.
constexpr GradedSize kNemaSizes[] = {
    {0.511, 0.551, 0.577}, {0.455, 0.493, 0.516}, {0.404, 0.439, 0.462}, {0.361, 0.396, 0.417},
    {0.320, 0.356, 0.373}, {0.287, 0.320, 0.338}, {0.254, 0.284, 0.302}, {0.226, 0.254, 0.274},
    {0.203, 0.231, 0.249}, {0.180, 0.206, 0.224}, {0.160, 0.183, 0.198}, {0.142, 0.163, 0.178},
    {0.127, 0.147, 0.160}, {0.114, 0.132, 0.145}, {0.102, 0.119, 0.130}, {0.089, 0.104, 0.114},
    {0.079, 0.094, 0.102},
};

}  // namespace

std::optional<double> EnamelledDiameter(WireGauge gauge, double bare, EnamelGrade grade) {
    if (grade == EnamelGrade::Bare) return bare;
    switch (gauge) {
        case WireGauge::Metric:
            return EnamelledDiameter(bare, grade);
        case WireGauge::Awg:
            for (const GradedSize& size : kNemaSizes) {
                // The picker's AWG diameters are the defining rule's to four
                // digits, NEMA's nominal ones rounded to 0.1 mil (1.3 % at
                // AWG 38); neighbouring gauges are 11 % apart.
                if (std::fabs(size.bare - bare) > 0.03 * size.bare) continue;
                return grade == EnamelGrade::Grade1 ? size.grade1 : size.grade2;
            }
            return std::nullopt;
        case WireGauge::Swg:
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<double> EnamelledDiameter(double bare, EnamelGrade grade) {
    if (grade == EnamelGrade::Bare) return bare;
    for (const GradedSize& size : kGradedSizes) {
        // The sizes are 0.002 mm apart at least; a float's text read back is
        // well within that.
        if (std::fabs(size.bare - bare) > 1e-6) continue;
        return grade == EnamelGrade::Grade1 ? size.grade1 : size.grade2;
    }
    return std::nullopt;
}
