#!/usr/bin/env python3
"""lumivex measure against NEC-2: the checked-in sweeps of two coils (made by
nec_coil_sweep.py) turned into Touchstone files of several forms (S11 of a
reflection fixture, S21 of series- and shunt-thru fixtures, Z parameters;
MA, DB and RI; Hz, MHz and GHz; version 1 and 2; 50 and 75 ohm) and into
files with seeded noise. Each goes through the real program; the first
parallel resonance must be within 0.5 % of NEC-2's refined one and the
inductance within 1 % of NEC-2's low-frequency inductance, the noisy files
within 2 %; the fitted self-capacitance within 5 % of the C that resonates
with NEC-2's inductance at its resonance (the lumped coil), 10 % with noise.

    check_measure.py LUMIVEX WORK_DIR
"""

from __future__ import annotations

import cmath
import json
import math
import os
import random
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from nec_coil_sweep import COILS, read_sweep  # noqa: E402

UNITS = {"Hz": 1.0, "kHz": 1e3, "MHz": 1e6, "GHz": 1e9}


def s_of(fixture, z, r):
    """The S matrix [[S11, S12], [S21, S22]] (equal references r) of the coil
    of impedance z in the fixture; a reflection has S11 alone."""
    if fixture == "reflection":
        return [[(z - r) / (z + r)]]
    if fixture == "series":
        s11, s21 = z / (z + 2 * r), 2 * r / (z + 2 * r)
    else:
        s11, s21 = -r / (r + 2 * z), 2 * z / (2 * z + r)
    return [[s11, s21], [s21, s11]]


def pair(value, form):
    if form == "RI":
        return f"{value.real:.10e} {value.imag:.10e}"
    mag, ang = abs(value), math.degrees(cmath.phase(value))
    if form == "MA":
        return f"{mag:.10e} {ang:.10e}"
    return f"{20 * math.log10(mag):.10e} {ang:.10e}"


def write(path, rows, fixture, unit, form, r, version, kind="S", noise=0.0, seed=0):
    rng = random.Random(seed)
    ports = 1 if fixture == "reflection" else 2
    lines = ["! made from NEC-2's impedances by check_measure.py"]
    if version == 2:
        lines += ["[Version] 2.0", f"# {unit} {kind} {form} R {r:g}", f"[Number of Ports] {ports}"]
        if ports == 2:
            lines.append("[Two-Port Data Order] 12_21")
        lines += [f"[Number of Frequencies] {len(rows)}", "[Network Data]"]
    else:
        lines.append(f"# {unit.lower()} {kind.lower()} {form.lower()} r {r:g}")
    for f, z in rows:
        if kind == "Z":
            # Version 1 holds Z normalised to R; version 2 in ohm.
            m = [[z / r if version == 1 else z]]
        else:
            m = s_of(fixture, z, r)
            m = [[v + complex(rng.gauss(0, noise), rng.gauss(0, noise)) for v in row] for row in m]
        if ports == 1:
            order = [m[0][0]]
        elif version == 1:
            order = [m[0][0], m[1][0], m[0][1], m[1][1]]  # N11 N21 N12 N22
        else:
            order = [m[0][0], m[0][1], m[1][0], m[1][1]]
        lines.append(f"{f / UNITS[unit]:.12g}  " + "  ".join(pair(v, form) for v in order))
    if version == 2:
        lines.append("[End]")
    with open(path, "w") as fh:
        fh.write("\n".join(lines) + "\n")


# name, fixture, unit, form, reference, version, kind, noise (rms of each part of S)
CASES = [
    ("reflection_mhz_ri.s1p", "reflection", "MHz", "RI", 50, 1, "S", 0),
    ("reflection_hz_ma_75.s1p", "reflection", "Hz", "MA", 75, 1, "S", 0),
    ("reflection_ghz_db_v2.ts", "reflection", "GHz", "DB", 50, 2, "S", 0),
    ("reflection_z_ma.s1p", "reflection", "MHz", "MA", 50, 1, "Z", 0),
    ("reflection_z_ri_v2.ts", "reflection", "kHz", "RI", 50, 2, "Z", 0),
    ("series_mhz_db.s2p", "series", "MHz", "DB", 50, 1, "S", 0),
    ("series_hz_ri_v2.ts", "series", "Hz", "RI", 50, 2, "S", 0),
    ("shunt_mhz_ma.s2p", "shunt", "MHz", "MA", 50, 1, "S", 0),
    ("shunt_ghz_ri_v2.ts", "shunt", "GHz", "RI", 75, 2, "S", 0),
    ("noisy_reflection.s1p", "reflection", "MHz", "RI", 50, 1, "S", 0.002),
    ("noisy_series.s2p", "series", "MHz", "MA", 50, 1, "S", 0.002),
    ("noisy_shunt.s2p", "shunt", "MHz", "DB", 50, 1, "S", 0.002),
]


def measure(prog, path, fixture):
    out = subprocess.run([prog, "measure", path, "--fixture", fixture, "--format", "jsonl"],
                         capture_output=True, text=True)
    if out.returncode != 0:
        raise RuntimeError(f"{path}: status {out.returncode}: {out.stderr}")
    return {rec["quantity"]: rec["measured"] for rec in map(json.loads, out.stdout.splitlines())}


def check_coil(prog, work, name):
    facts, rows = read_sweep(name)
    f0, l0 = facts["resonance"], facts["inductance"]
    c0 = 1 / ((2 * math.pi * f0) ** 2 * l0)
    print(f"{name}: NEC-2's first parallel resonance {f0 / 1e6:.6f} MHz, inductance "
          f"{l0 * 1e9:.3f} nH, C {c0 * 1e12:.4f} pF")
    print("file                        resonance MHz   error    inductance nH   error   C fit pF  error")
    failures = 0
    for seed, (case, fixture, unit, form, r, version, kind, noise) in enumerate(CASES, 1):
        path = os.path.join(work, os.path.splitext(name)[0] + "_" + case)
        write(path, rows, fixture, unit, form, r, version, kind, noise, seed)
        got = measure(prog, path, fixture)
        tol_f, tol_l, tol_c = (0.02, 0.02, 0.1) if noise else (0.005, 0.01, 0.05)
        ef = got["resonance"] * 1e6 / f0 - 1 if got["resonance"] else math.inf
        el = got["inductance"] * 1e-9 / l0 - 1 if got["inductance"] else math.inf
        ec = got["self_capacitance"] * 1e-12 / c0 - 1 if got["self_capacitance"] else math.inf
        bad = abs(ef) > tol_f or abs(el) > tol_l or abs(ec) > tol_c
        failures += bad
        print(f"{case:28s}{got['resonance'] or 0:12.6f} {100 * ef:+7.3f} % "
              f"{got['inductance'] or 0:12.3f}  {100 * el:+7.3f} %  "
              f"{got['self_capacitance'] or 0:8.4f} {100 * ec:+6.2f} %{'  FAIL' if bad else ''}")
    return failures


def main(prog, work):
    os.makedirs(work, exist_ok=True)
    failures = sum(check_coil(prog, work, name) for name in COILS)
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
