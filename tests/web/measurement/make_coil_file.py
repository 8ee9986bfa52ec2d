#!/usr/bin/python3
"""Writes coil.s1p, the reflection of a known circuit, coil_series.s2p and
coil_shunt.s2p, its transmission in series- and shunt-thru fixtures, and
coil.json, the figures that circuit has, all in closed form.

The circuit: L in series with a constant R, C across both, from port 1 to
ground with a 50 ohm reference. Z = (R + jwL) / (1 - w^2 L C + j w R C).
  - The reactance turns from inductive to capacitive where Im Z = 0:
    w^2 = 1 / (L C) - (R / L)^2.
  - At f -> 0, X / w -> L - R^2 C.
  - At the working frequency f (one of the sweep's points), R, Q = X / R
    and X / w straight from Z.
  - Series-thru S21 = 2 R0 / (Z + 2 R0), shunt-thru S21 = 2 Z / (2 Z + R0)
    for equal references R0, from the ABCD matrices of a series and a shunt
    impedance (Pozar, Microwave Engineering, 4th ed., 2012, tables 4.1, 4.2).
Run with /usr/bin/python3 from this folder.
"""
import cmath
import json
import math

L = 650e-9  # H
R = 0.3  # ohm
C = 0.6e-12  # F
R_REF = 50.0
F_WORK = 10.0  # MHz, the calculator's f in the test
FREQUENCIES = [1e6 * n for n in range(1, 401)]  # 1 to 400 MHz in 1 MHz steps


def impedance(f):
    w = 2 * math.pi * f
    return (R + 1j * w * L) / (1 - w * w * L * C + 1j * w * R * C)


def main():
    lines = ["! A coil of 650 nH, 0.3 ohm in series, 0.6 pF across: its reflection",
             "# MHz S RI R 50"]
    for f in FREQUENCIES:
        z = impedance(f)
        s11 = (z - R_REF) / (z + R_REF)
        lines.append(f"{f / 1e6:g} {s11.real:.15e} {s11.imag:.15e}")
    with open("coil.s1p", "w", encoding="ascii") as out:
        out.write("\n".join(lines) + "\n")
    # Two ports, another unit, form and reference: dB and angle at 75 ohm in
    # GHz; version 1 order S11 S21 S12 S22.
    for fixture in ("series", "shunt"):
        r = 75.0
        lines = [f"! The same coil in a {fixture}-thru fixture: its S parameters",
                 "# GHz S DB R 75"]
        for f in FREQUENCIES:
            z = impedance(f)
            if fixture == "series":
                s11, s21 = z / (z + 2 * r), 2 * r / (z + 2 * r)
            else:
                s11, s21 = -r / (r + 2 * z), 2 * z / (2 * z + r)
            cells = []
            for value in (s11, s21, s21, s11):
                cells.append(f"{20 * math.log10(abs(value)):.15e} {math.degrees(cmath.phase(value)):.15e}")
            lines.append(f"{f / 1e9:g} " + " ".join(cells))
        with open(f"coil_{fixture}.s2p", "w", encoding="ascii") as out:
            out.write("\n".join(lines) + "\n")

    resonance = math.sqrt(1 / (L * C) - (R / L) ** 2) / (2 * math.pi)
    z = impedance(F_WORK * 1e6)
    expected = {
        "f_mhz": F_WORK,
        "points": len(FREQUENCIES),
        "resonance_mhz": resonance / 1e6,
        "inductance_nh": (L - R * R * C) * 1e9,
        "resistance_ohm": z.real,
        "q": z.imag / z.real,
        "apparent_inductance_nh": z.imag / (2 * math.pi * F_WORK * 1e6) * 1e9,
        "magnitude_ohm_at_1_mhz": abs(impedance(1e6)),
    }
    with open("coil.json", "w", encoding="ascii") as out:
        json.dump(expected, out, indent=2)
        out.write("\n")
    assert cmath.isfinite(z)


if __name__ == "__main__":
    main()
