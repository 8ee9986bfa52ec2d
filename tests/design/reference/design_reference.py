#!/usr/bin/env python3
"""Independent reference for coil design answers.

Written from the statement of the problem, not from the C++ solver: the
inductance comes from tests/coil/reference/coil_reference.py; the answer is
found by bisection over real numbers to well below one float step, then the
floats a few steps either side are compared one by one and the one whose
inductance is nearest the target is taken (ties to the smaller value).

    design_reference.py turns-length T L D N_lo N_hi   N for a fixed length
    design_reference.py turns-pitch T p D N_lo N_hi    N at a pitch (L = N·p rounded up)
    design_reference.py length T N D L_lo L_hi         L for given turns
    design_reference.py ind L D N                      the unrounded inductance, repr

Numbers are read as C++ literals (0.1f: the float nearest to 0.1; 0.1: the
double 0.1 narrowed to float); T is a double. The answer is printed as the
float's shortest text, its hexadecimal form and its inductance.
"""

from __future__ import annotations

import math
import pathlib
import struct
import sys
from fractions import Fraction

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "coil" / "reference"))
import coil_reference as ref  # noqa: E402


def next_float(x: float, steps: int) -> float:
    bits = struct.unpack("<I", struct.pack("<f", x))[0]
    return struct.unpack("<f", struct.pack("<I", bits + steps))[0]


def round_up_to_float(exact: Fraction) -> float:
    nearest = ref.f32_exact(exact)
    return next_float(nearest, 1) if Fraction(nearest) < exact else nearest


def shortest(x: float) -> str:
    for digits in range(1, 10):
        text = f"{x:.{digits}g}"
        if ref.f32(float(text)) == x:
            return text
    raise ValueError(x)


def nearest(target: float, value, lo: float, hi: float) -> float:
    """The float in [lo, hi] whose value is nearest the target, value rising."""
    a, b = lo, hi
    for _ in range(200):
        m = (a + b) / 2
        if value(ref.f32(m)) < target:
            a = m
        else:
            b = m
    centre = ref.f32(a)
    candidates = [next_float(centre, s) for s in range(-4, 5)]
    candidates = [x for x in candidates if lo <= x <= hi]
    return min(candidates, key=lambda x: (abs(value(x) - target), x))


def main(argv: list[str]) -> int:
    kind, args = argv[0], argv[1:]
    lit = ref.cpp_float_literal
    if kind == "ind":
        print(repr(ref.inductance(lit(args[0]), lit(args[1]), lit(args[2]))))
        return 0
    target = float(args[0])
    given, D, lo, hi = lit(args[1]), lit(args[2]), lit(args[3]), lit(args[4])
    if kind == "turns-length":
        x = nearest(target, lambda N: ref.inductance(given, D, N), lo, hi)
        L, N = given, x
    elif kind == "turns-pitch":
        def length(N: float) -> float:
            return round_up_to_float(Fraction(N) * Fraction(given))
        x = nearest(target, lambda N: ref.inductance(length(N), D, N), lo, hi)
        L, N = length(x), x
    else:
        x = nearest(-target, lambda L: -ref.inductance(L, D, given), lo, hi)
        L, N = x, given
    print(f"{shortest(x)} {x.hex()} L={shortest(L)} N={shortest(N)} "
          f"inductance={ref.inductance(L, D, N)!r}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
