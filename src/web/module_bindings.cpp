// The page's JavaScript interface beyond the classic calculation (which
// classic_bindings.cpp binds): thin conversions between JS values and the
// physical model, the design solver and a coil's measurement.
#include <emscripten/bind.h>

#include "web/chart_plan.h"
#include "web/design_results.h"
#include "web/impedance_plan.h"
#include "web/measurement_results.h"
#include "web/physical_results.h"

// The page calls physical, design, wireSizes, chartPlan, impedancePlan and
// measurement here, calculate
// and fitsField from classic_bindings.cpp; the test module adds its hooks
// (tests/web/module_test_hooks.cpp).
EMSCRIPTEN_BINDINGS(lumivex) {
    emscripten::function("physical", &PhysicalResults);
    emscripten::function("design", &SolveDesign);
    emscripten::function("wireSizes", &WireSizeList);
    emscripten::function("chartPlan", &ChartPlanOf);
    emscripten::function("impedancePlan", &ImpedancePlanOf);
    emscripten::function("measurement", &MeasurementResults);
}
