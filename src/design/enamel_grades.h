#pragma once

#include <optional>

// The enamel of a round winding wire: none (the bare conductor), or grade 1
// or 2 of IEC 60317-0-1.
enum class EnamelGrade { Bare, Grade1, Grade2 };

// The largest overall diameter (mm) of enamelled round copper wire of that
// nominal conductor diameter (mm) and grade, from IEC 60317-0-1, "Enamelled
// round copper wire", Table 1 (maximum overall diameter), for the R 20 sizes
// of the metric wire table, 0.020 to 2.80 mm; the bare diameter itself for
// EnamelGrade::Bare; nothing for a diameter the table does not list. The
// figures are as Elektrisola's catalogue gives them for IEC 60317 (OpenMagnetics
// MAS data, wires.ndjson, "Round d - Grade g", outerDiameter maximum).
std::optional<double> EnamelledDiameter(double bare, EnamelGrade grade);
