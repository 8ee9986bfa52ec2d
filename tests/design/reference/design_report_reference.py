#!/usr/bin/env python3
"""Independent reference for a design's report: the rows a front end shows of
a coil to be wound, written from their definitions, not from the C++ code.

    design_report_reference.py TARGET_MODEL UNIT SOLVED_L SOLVED_N L D d N f LEAD EPS

TARGET_MODEL is classic or physical (whose inductance the inductance row
is), UNIT nH or uH; SOLVED_L, SOLVED_N the coil as solved; L D d N f the
coil to be wound (C++ float literals); LEAD the lead allowance in mm, EPS
the former's permittivity. Prints key=text, one a line, in the report's
order: the classic texts from tests/cli/reference/cli_reference.py, the
physical ones from tests/physics/reference/physics_reference.py, the wire
length N·√((πD)² + p²) + lead, each number as the calculator writes it.
"""

from __future__ import annotations

import math
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
TESTS = HERE.parent.parent
sys.path.insert(0, str(TESTS / "cli" / "reference"))
sys.path.insert(0, str(TESTS / "coil" / "reference"))
sys.path.insert(0, str(TESTS / "physics" / "reference"))
import cli_reference as cli  # noqa: E402
import coil_reference as ref  # noqa: E402
import physics_reference as phys  # noqa: E402


def main(argv: list[str]) -> int:
    model, unit = argv[0], argv[1]
    lit = ref.cpp_float_literal
    solved_L, solved_N = lit(argv[2]), lit(argv[3])
    L, D, d, N, f = (lit(a) for a in argv[4:9])
    lead, eps = float(argv[9]), float(argv[10])
    per = 1000.0 if unit == "uH" else 1.0
    classic = cli.evaluate({k: repr(v).encode()
                            for k, v in zip(cli.COLUMNS, (L, D, d, N, f))})
    physical = phys.coil(L, D, d, N, f, eps)
    target = ref.inductance(L, D, N) if model == "classic" else physical["inductance"]
    pitch = L / N
    classic_inductance = (classic["texts"][0] if unit == "nH"
                          else ref.shown(classic["values"][0] / per))
    rows = [
        ("solved_N", ref.shown(solved_N)), ("solved_L", ref.shown(solved_L)),
        ("N", ref.shown(N)), ("L", ref.shown(L)),
        ("inductance", ref.shown(target / per)),
        ("pitch", ref.shown(pitch)), ("length_to_diameter", ref.shown(L / D)),
        ("wire_length", ref.shown(N * math.hypot(math.pi * D, pitch) + lead)),
        ("tuning", classic["tuning"]),
        ("classic_inductance", classic_inductance), ("classic_capacitance", classic["texts"][1]),
        ("classic_q", classic["texts"][2]), ("classic_resonance", classic["texts"][3]),
        ("physical_inductance", ref.shown(physical["inductance"] / per)),
        ("physical_capacitance", ref.shown(physical["capacitance"])),
        ("physical_q", ref.shown(physical["q"])),
        ("physical_resonance", ref.shown(physical["resonance"])),
    ]
    for key, text in rows:
        print(f"{key}={text}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
