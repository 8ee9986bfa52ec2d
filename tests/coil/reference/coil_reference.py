#!/usr/bin/env python3
"""Independent reference for the coil formulas' shown texts.

Written from the formulas, not from the C++ sources: IEEE double arithmetic
(Python floats) with one rounding per operation in the stated order, inputs
and D squared in single precision, the program's own constants, the truncated
Simpson refinement of the elliptic integrals, windowed Lagrange interpolation
and the six-digit %g text with a three-digit exponent, rounded from the exact
binary value. From L/D 2 on, the Q reads the table linearly between its columns 2, 4, 8
and 100 (README).

    coil_reference.py                 every row of tests/coil/*.cpp with the
                                      reference text; exit 1 on a disagreement
    coil_reference.py ind L D N       one inductance text
    coil_reference.py cap L D         one self-capacitance text
    coil_reference.py srf Lnh Cpf     one self-resonant frequency text
    coil_reference.py coil L D N      the self-resonant frequency of a coil
    coil_reference.py q L D d N f     one unloaded-Q text

Numbers on the command line are read as C++ literals: 0.1f is the float
nearest to 0.1, 0.1 is the double 0.1 narrowed to float.
"""

from __future__ import annotations

import dataclasses
import math
import pathlib
import re
import struct
import sys
from decimal import ROUND_HALF_UP, Decimal, localcontext
from fractions import Fraction

# ---------------------------------------------------------------- numbers


def f32(x: float) -> float:
    """A double rounded to single precision (round to nearest even)."""
    return struct.unpack("f", struct.pack("f", x))[0]


def f32_exact(value: Fraction) -> float:
    """The float nearest to an exact rational (ties to even), no double step."""
    if value == 0:
        return 0.0
    sign = -1 if value < 0 else 1
    value = abs(value)
    e = value.numerator.bit_length() - value.denominator.bit_length()
    if Fraction(2) ** e > value:
        e -= 1
    e = max(e, -126)  # subnormals share the exponent of the smallest normal
    scaled = value / Fraction(2) ** (e - 23)  # 24 significant bits
    q, r = divmod(scaled.numerator, scaled.denominator)
    twice = 2 * r
    if twice > scaled.denominator or (twice == scaled.denominator and q % 2 == 1):
        q += 1
    return sign * math.ldexp(q, e - 23)


def cpp_float_literal(text: str) -> float:
    """The float a C++ literal initialises a float member with."""
    text = text.strip()
    if text[-1] in "fF":
        return f32_exact(Fraction(text[:-1]))
    return f32(float(text))


def cpp_double_literal(text: str) -> float:
    return float(text.strip())


def shown(value: float) -> str:
    """%g at six significant digits with a three-digit exponent.

    The exact binary value is rounded by its next decimal digit (5 or more
    rounds the magnitude up), trailing zeros are dropped, and the exponent
    form is taken for a rounded decimal exponent below -4 or from 6 on.
    """
    if math.isnan(value):
        return "nan"
    sign = "-" if math.copysign(1.0, value) < 0 else ""
    if math.isinf(value):
        return sign + "inf"
    if value == 0:
        return sign + "0"
    exact = abs(Decimal(value))  # exact: every double is a finite decimal
    with localcontext() as ctx:
        ctx.prec = 2000
        exponent = exact.adjusted()
        rounded = exact.quantize(Decimal(1).scaleb(exponent - 5), rounding=ROUND_HALF_UP)
        if rounded.adjusted() > exponent:  # 9.999995 -> 10.0000
            exponent += 1
            rounded = rounded.quantize(Decimal(1).scaleb(exponent - 5), rounding=ROUND_HALF_UP)
        digits = str(rounded.scaleb(5 - exponent).to_integral_exact())
    assert len(digits) == 6, digits
    digits = digits.rstrip("0") or "0"
    if exponent < -4 or exponent >= 6:
        mantissa = digits[0] + ("." + digits[1:] if len(digits) > 1 else "")
        return f"{sign}{mantissa}e{'-' if exponent < 0 else '+'}{abs(exponent):03d}"
    if exponent < 0:
        return sign + "0." + "0" * (-exponent - 1) + digits
    whole = digits[: exponent + 1].ljust(exponent + 1, "0")
    fraction = digits[exponent + 1 :]
    return sign + whole + ("." + fraction if fraction else "")


# ---------------------------------------------------------------- tables

CAP_NODES = (0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5, 0.6, 0.7, 0.8, 0.9, 1, 1.5, 2,
             2.5, 3, 3.5, 4, 4.5, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30, 40, 50)
CAP_COEFFICIENTS = (0.96, 0.79, 0.7, 0.64, 0.6, 0.57, 0.54, 0.52, 0.5, 0.48, 0.47, 0.46, 0.46,
                    0.46, 0.47, 0.5, 0.56, 0.61, 0.67, 0.72, 0.77, 0.81, 0.92, 1.01, 1.12, 1.22,
                    1.32, 1.86, 2.36, 2.9, 3.4, 4.6, 5.8)

Q_PITCH_NODES = (0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0)   # x = d*N/L, rows
Q_SHAPE_NODES = (0.2, 0.4, 0.8, 1, 2, 4, 8, 100)                      # y = L/D, columns
Q_COEFFICIENTS = (
    0.1, 0.14, 0.19, 0.21, 0.25, 0.27, 0.29, 0.3,
    0.19, 0.27, 0.36, 0.39, 0.45, 0.49, 0.51, 0.53,
    0.25, 0.37, 0.49, 0.52, 0.6, 0.64, 0.67, 0.68,
    0.31, 0.45, 0.56, 0.6, 0.69, 0.74, 0.76, 0.76,
    0.34, 0.48, 0.61, 0.65, 0.74, 0.8, 0.82, 0.81,
    0.34, 0.49, 0.63, 0.67, 0.78, 0.85, 0.86, 0.85,
    0.32, 0.46, 0.58, 0.61, 0.78, 0.87, 0.89, 0.87,
    0.28, 0.4, 0.5, 0.55, 0.75, 0.87, 0.91, 0.89,
    0.24, 0.33, 0.43, 0.47, 0.69, 0.84, 0.93, 0.91,
    0.18, 0.26, 0.35, 0.38, 0.63, 0.8, 0.93, 0.92,
)


@dataclasses.dataclass(frozen=True)
class Model:
    """Everything a mutation may change: the tables and the two constants."""

    four_pi: float = 12.56637056
    two_pi: float = 6.28318528
    cap: tuple = CAP_COEFFICIENTS
    q: tuple = Q_COEFFICIENTS


PROGRAM = Model()

# ---------------------------------------------------------------- elliptic integrals

PERIOD = 3.1415926
HALF_PERIOD = 1.5707963
AMPLITUDE = 1.57079632


def _first_kind(k: float, t: float) -> float:
    s = math.sin(t)
    inner = 1.0 - s * s * k * k
    c = math.sqrt(inner) if inner >= 0 else math.nan
    if c > 1e-35:
        return 1.0 / c
    return 1e35  # also for a NaN root


def _second_kind(k: float, t: float) -> float:
    s = math.sin(t)
    inner = 1.0 - s * s * k * k
    return math.sqrt(inner) if inner >= 0 else math.nan


def _refine(integrand, converged, step_limit: float, k: float, phi: float) -> float:
    h = phi
    n = 1
    t = (integrand(k, phi) + 1.0) * phi * 0.5
    previous = t
    while True:
        m = 0.0
        for i in range(n):
            m = m + integrand(k, (i + 0.5) * h)
        refined = (m * h + t) * 0.5
        s = (4.0 * refined - t) * 0.3333333333333333
        if converged(s, previous):
            return s
        if h < step_limit:
            return s
        t = refined
        h = h * 0.5
        previous = s
        n = 2 * n


def f_core(k: float, phi: float) -> float:
    if 1.0 - k < 1e-20 and abs(math.sin(phi) - 1.0) < 1e-20:
        return 1e10
    return _refine(_first_kind, lambda s, p: abs(s) * 1e-7 > abs(s - p), 0.01, k, phi)


def e_core(k: float, phi: float) -> float:
    return _refine(_second_kind, lambda s, p: abs(s - p) < 1e-7, 0.001, k, phi)


def _fold(core, k: float, phi: float) -> float:
    if k < 0:
        k = -k
    if k > 1:
        k = 1.0 / k
    a = abs(phi)
    m = 0
    while a >= PERIOD:
        a = a - PERIOD
        m += 1
    sign = 1.0
    if a >= HALF_PERIOD:
        a = PERIOD - a
        m += 1
        sign = -1.0
    if m == 0:
        r = core(k, a)
    else:
        whole = core(k, HALF_PERIOD)
        r = core(k, a) * sign + (m * whole) * 2.0
    return -r if phi < 0 else r


def elliptic_f(k: float, phi: float) -> float:
    return _fold(f_core, k, phi)


def elliptic_e(k: float, phi: float) -> float:
    return _fold(e_core, k, phi)


# ---------------------------------------------------------------- interpolation


def interpolate_1d(xs, ys, x: float) -> float:
    n = len(xs)
    i = 0
    if not x <= xs[0]:
        i = 1
        while i < n and not x <= xs[i]:
            i += 1
    first, last = max(0, i - 4), min(i + 3, n - 1)
    total = 0.0
    for j in range(first, last + 1):
        b = 1.0
        for k in range(first, last + 1):
            if k != j:
                b = b * (x - xs[k])
                b = b / (xs[j] - xs[k])
        total = total + b * ys[j]
    return total


def _window_2d(nodes, v: float) -> range:
    n = len(nodes)
    if v <= nodes[0]:
        return range(0, min(3, n - 1) + 1)
    if v >= nodes[-1]:
        return range(max(0, n - 4), n)
    lo, hi = 0, n - 1
    while hi - lo != 1:
        mid = (lo + hi) // 2
        if v >= nodes[mid]:
            lo = mid
        else:
            hi = mid
    return range(max(0, lo - 3), min(n - 1, lo + 4) + 1)


def interpolate_2d(xs, ys, z, x: float, y: float) -> float:
    ny = len(ys)
    xw, yw = _window_2d(xs, x), _window_2d(ys, y)
    rows = {}
    for r in xw:
        t = 0.0
        for m in yw:
            v = z[r * ny + m]
            for j in yw:
                if j != m:
                    v = v * (y - ys[j])
                    v = v / (ys[m] - ys[j])
            t = v + t
        rows[r] = t
    total = 0.0
    for r in xw:
        v = rows[r]
        for k in xw:
            if k != r:
                v = v * (x - xs[k])
                v = v / (xs[r] - xs[k])
        total = total + v
    return total


# ---------------------------------------------------------------- coil formulas
# Arguments L, D, d, N, f are floats already rounded to single precision.


def inductance(L: float, D: float, N: float, model: Model = PROGRAM) -> float:
    D2 = f32(D * D)
    h = math.sqrt(L * L + D2)
    k = D / h
    K = elliptic_f(k, AMPLITUDE)
    E = elliptic_e(k, AMPLITUDE)
    B = (K - E) * L * h / D2 + (E * h - D) / L
    return N * N * D * D * B * model.four_pi / (L * 30)


def self_capacitance(L: float, D: float, model: Model = PROGRAM) -> float:
    r = L / D
    if 0.8 <= r <= 1.0:
        return D * 0.046
    H = interpolate_1d(CAP_NODES, model.cap, r)
    return H * D * 0.1


def self_resonance(Lnh: float, Cpf: float, model: Model = PROGRAM) -> float:
    p = Lnh * Cpf * 10
    s = math.sqrt(p) * model.two_pi
    return 100000 / s


def coil_resonance(L: float, D: float, N: float, model: Model = PROGRAM) -> float:
    return self_resonance(inductance(L, D, N, model), self_capacitance(L, D, model), model)


def q_coefficient(x: float, y: float, model: Model = PROGRAM) -> float:
    return interpolate_2d(Q_PITCH_NODES, Q_SHAPE_NODES, model.q, x, y)


def unloaded_q(L: float, D: float, d: float, N: float, f: float, model: Model = PROGRAM) -> float:
    y = L / D
    x = d * N / L
    if y < 2.0:
        qc = q_coefficient(x, y, model)
    elif y >= 100.0:
        qc = q_coefficient(x, 100.0, model)
    else:  # README: linear between the table's columns 2, 4, 8 and 100
        a, b = (2.0, 4.0) if y < 4.0 else (4.0, 8.0) if y < 8.0 else (8.0, 100.0)
        qa = q_coefficient(x, a, model)
        qb = q_coefficient(x, b, model)
        qc = qa + (y - a) / (b - a) * (qb - qa)
    return qc * math.sqrt(f) * D * 7.5


# ---------------------------------------------------------------- the test tables

TEST_DIR = pathlib.Path(__file__).resolve().parent.parent

# kind: (file, marker that opens the table, literal readers of the fields, formula)
KINDS = {
    "inductance": ("inductance_test.cpp", "InductanceCase kCases[]",
                   (cpp_float_literal,) * 3, inductance),
    "capacitance": ("self_capacitance_test.cpp", "TEST(SelfCapacitanceTest, ShowsReferenceTexts)",
                    (cpp_float_literal,) * 2, self_capacitance),
    "resonance": ("self_capacitance_test.cpp", "TEST(SelfResonanceTest, ShowsReferenceTexts)",
                  (cpp_double_literal,) * 2, self_resonance),
    "coil resonance": ("self_capacitance_test.cpp",
                       "TEST(SelfResonanceTest, TakesUnroundedFormulaResults)",
                       (cpp_float_literal,) * 3, coil_resonance),
    "q": ("unloaded_q_test.cpp", "QCase kCases[]", (cpp_float_literal,) * 5, unloaded_q),
}

_ROW = re.compile(r'\{\s*([-+0-9.eEfF,\s]+?)\s*,\s*"([^"]*)"\s*\}')


@dataclasses.dataclass(frozen=True)
class Row:
    kind: str
    fields: tuple  # the literals as written
    args: tuple    # their values as the C++ program holds them
    expected: str  # the text in the test file

    def compute(self, model: Model = PROGRAM) -> float:
        return KINDS[self.kind][3](*self.args, model=model)

    def text(self, model: Model = PROGRAM) -> str:
        return shown(self.compute(model))

    def label(self) -> str:
        return f"{self.kind} {{{', '.join(self.fields)}}}"


def test_rows() -> list[Row]:
    """Every row with an expected text in the tables of tests/coil/*.cpp."""
    rows = []
    for kind, (name, marker, readers, _) in KINDS.items():
        source = (TEST_DIR / name).read_text()
        start = source.index(marker)
        end = source.index("};", start)  # the table ends at the first "};"
        for match in _ROW.finditer(source, start, end):
            fields = tuple(s.strip() for s in match.group(1).split(","))
            if len(fields) != len(readers):
                raise SystemExit(f"{name}: unexpected row {match.group(0)!r}")
            args = tuple(read(s) for read, s in zip(readers, fields))
            rows.append(Row(kind, fields, args, match.group(2)))
    return rows


def main(argv: list[str]) -> int:
    commands = {"ind": ("inductance", cpp_float_literal), "cap": ("capacitance", cpp_float_literal),
                "srf": ("resonance", cpp_double_literal),
                "coil": ("coil resonance", cpp_float_literal), "q": ("q", cpp_float_literal)}
    if argv:
        kind, read = commands[argv[0]]
        formula = KINDS[kind][3]
        print(shown(formula(*(read(a) for a in argv[1:]))))
        return 0
    disagreements = 0
    for row in test_rows():
        text = row.text()
        mark = "" if text == row.expected else f"   <-- the test expects {row.expected}"
        disagreements += bool(mark)
        print(f'{row.kind:15} {{{", ".join(row.fields)}, "{text}"}}{mark}')
    print(f"{disagreements} disagreement(s)")
    return 1 if disagreements else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
