#include "design/wire_sizes.h"

#include <cmath>

#include "calc/input_range.h"

namespace {

constexpr double kMmPerInch = 25.4;

// Imperial Standard Wire Gauge 0 to 50, inches (Order in Council, 1883).
constexpr double kSwgInches[] = {
    0.324,  0.300,  0.276,  0.252,  0.232,  0.212,  0.192,  0.176,  0.160,  0.144,   // 0-9
    0.128,  0.116,  0.104,  0.092,  0.080,  0.072,  0.064,  0.056,  0.048,  0.040,   // 10-19
    0.036,  0.032,  0.028,  0.024,  0.022,  0.020,  0.018,  0.0164, 0.0148, 0.0136,  // 20-29
    0.0124, 0.0116, 0.0108, 0.0100, 0.0092, 0.0084, 0.0076, 0.0068, 0.0060, 0.0052,  // 30-39
    0.0048, 0.0044, 0.0040, 0.0036, 0.0032, 0.0028, 0.0024, 0.0020, 0.0016, 0.0012,  // 40-49
    0.0010,                                                                          // 50
};

// IEC 60317-0-1 nominal conductor diameters, R 20 series, mm.
struct MetricSize {
    const char* text;
    double mm;
};
constexpr MetricSize kMetricSizes[] = {
    {"5.00", 5.00},   {"4.50", 4.50},   {"4.00", 4.00},   {"3.55", 3.55},   {"3.15", 3.15},
    {"2.80", 2.80},   {"2.50", 2.50},   {"2.24", 2.24},   {"2.00", 2.00},   {"1.80", 1.80},
    {"1.60", 1.60},   {"1.40", 1.40},   {"1.25", 1.25},   {"1.12", 1.12},   {"1.00", 1.00},
    {"0.900", 0.900}, {"0.800", 0.800}, {"0.710", 0.710}, {"0.630", 0.630}, {"0.560", 0.560},
    {"0.500", 0.500}, {"0.450", 0.450}, {"0.400", 0.400}, {"0.355", 0.355}, {"0.315", 0.315},
    {"0.280", 0.280}, {"0.250", 0.250}, {"0.224", 0.224}, {"0.200", 0.200}, {"0.180", 0.180},
    {"0.160", 0.160}, {"0.140", 0.140}, {"0.125", 0.125}, {"0.112", 0.112}, {"0.100", 0.100},
    {"0.090", 0.090}, {"0.080", 0.080}, {"0.071", 0.071}, {"0.063", 0.063}, {"0.056", 0.056},
    {"0.050", 0.050}, {"0.045", 0.045}, {"0.040", 0.040}, {"0.036", 0.036}, {"0.032", 0.032},
    {"0.028", 0.028}, {"0.025", 0.025}, {"0.022", 0.022}, {"0.020", 0.020},
};

bool Accepted(double d) { return kRangeWire.Contains(static_cast<float>(d)); }

double FourSignificant(double value) {
    const double scale = std::pow(10.0, 3 - std::floor(std::log10(value)));
    return std::round(value * scale) / scale;
}

// "AWG 0000" to "AWG 0" are the gauges −3 to 0.
std::string AwgName(int n) {
    return "AWG " + (n > 0 ? std::to_string(n) : std::string(static_cast<std::size_t>(1 - n), '0'));
}

std::vector<WireSize> MakeAwg() {
    std::vector<WireSize> sizes;
    for (int n = -3; n <= 40; ++n) {  // 0000 is −3
        const double inches = 0.005 * std::pow(92.0, (36.0 - n) / 39.0);
        const double d = FourSignificant(inches * kMmPerInch);
        if (Accepted(d)) sizes.push_back({AwgName(n), d});
    }
    return sizes;
}

std::vector<WireSize> MakeSwg() {
    std::vector<WireSize> sizes;
    for (int n = 0; n < static_cast<int>(std::size(kSwgInches)); ++n) {
        const double d = kSwgInches[n] * kMmPerInch;
        if (Accepted(d)) sizes.push_back({"SWG " + std::to_string(n), d});
    }
    return sizes;
}

std::vector<WireSize> MakeMetric() {
    std::vector<WireSize> sizes;
    for (const MetricSize& size : kMetricSizes) {
        if (Accepted(size.mm)) sizes.push_back({std::string(size.text) + " mm", size.mm});
    }
    return sizes;
}

}  // namespace

std::string GaugeName(WireGauge gauge) {
    switch (gauge) {
        case WireGauge::Awg:
            return "AWG";
        case WireGauge::Swg:
            return "SWG";
        case WireGauge::Metric:
            break;
    }
    return "公制漆包线";
}

const std::vector<WireSize>& WireSizes(WireGauge gauge) {
    static const std::vector<WireSize> awg = MakeAwg();
    static const std::vector<WireSize> swg = MakeSwg();
    static const std::vector<WireSize> metric = MakeMetric();
    switch (gauge) {
        case WireGauge::Awg:
            return awg;
        case WireGauge::Swg:
            return swg;
        case WireGauge::Metric:
            break;
    }
    return metric;
}

std::optional<WireSize> NearestWireSize(WireGauge gauge, double d) {
    std::optional<WireSize> nearest;
    for (const WireSize& size : WireSizes(gauge)) {
        if (!nearest || std::fabs(size.diameter - d) < std::fabs(nearest->diameter - d))
            nearest = size;
    }
    return nearest;
}
