#!/usr/bin/env python3
"""First self-resonance of single-layer coils by NEC-2 (nec2c), method of moments
on the real wire helix.

Mountings:
Each turn is a polygon of segments whose corners lie on a circle widened to
enclose the turn's true area.
  grounded  the helix stands on a perfect ground plane; a one-segment vertical
            lead (2 d long) joins the ground to the first turn and carries the
            voltage source, so the coil is fed at its grounded end.
  floating  the helix alone in free space, fed by a source in its middle segment.

The first resonance is the lowest frequency where the input reactance crosses
zero from capacitive to inductive (the quarter-wave mode when grounded, the
half-wave mode when floating), found on a geometric grid and refined by the
secant-bisection (Illinois) method to 1e-4.

    nec_resonance.py check TOOL      compare TOOL's resonances with NEC-2 (ctest)
    nec_resonance.py study           segment-doubling convergence of every coil
    nec_resonance.py table           NEC-2 resonances of every coil, both mountings
TOOL reads lines "L D d N" (mm) and prints one resonance (MHz) per line.
Standard library only; needs nec2c on the PATH.
"""

from __future__ import annotations

import math
import os
import re
import subprocess
import sys
import tempfile

# Coils (mm): L, D to the wire centres, d, N. L/D from 0.3 to 10, wire 0.5 to
# 1.5 mm, spaced so that the segments stay few.
COILS = [
    (12, 40, 1.0, 3),
    (15, 30, 1.0, 4),
    (20, 20, 1.0, 8),
    (20, 20, 0.5, 10),
    (30, 20, 1.5, 12),
    (30, 15, 0.8, 16),
    (30, 10, 0.5, 24),
    (30, 10, 1.0, 15),
    (50, 10, 0.6, 30),
    (40, 8, 1.0, 20),
    (42, 6, 0.5, 30),
    (50, 5, 0.5, 40),
]

TOLERANCE = 0.10  # model against NEC-2, grounded, L/D 1 to 10
CONVERGENCE_COIL = (30, 10, 1.0, 15)


def segments_per_turn(coil):
    """Segments no longer than 1.25 pitches (the currents of neighbouring turns
    are then resolved; the study shows < 1 % change when doubled), at least 12."""
    L, D, d, N = coil
    return max(12, 2 * math.ceil(math.pi * D / (1.25 * L / N) / 2))


def deck(coil, mounting, spt, freqs_mhz):
    L, D, d, N = coil
    m = 1e-3
    # The polygon of spt sides through the helix's points encloses less area
    # than the circle; its corners sit on a circle widened to enclose the same
    # area, so the inductance does not depend on the segmentation to first order.
    widen = math.sqrt((2 * math.pi / spt) / math.sin(2 * math.pi / spt))
    a, r, p = D / 2 * m * widen, d / 2 * m, L / N * m
    n = int(round(N * spt))
    lines = ["CM single-layer coil", "CE"]
    if mounting == "grounded":
        lead = 2 * d * m
        lines += [
            f"GH 1 {n} {p:.9e} {L * m:.9e} {a:.9e} {a:.9e} {a:.9e} {a:.9e} {r:.9e}",
            f"GM 0 0 0 0 0 0 0 {lead:.9e} 0",
            f"GW 2 1 {a:.9e} 0 0 {a:.9e} 0 {lead:.9e} {r:.9e}",
            "GE 1",
            "GN 1",
            "EX 0 2 1 0 1 0",
        ]
    else:
        n += 1 - n % 2  # an odd count puts a segment at the middle
        lines += [
            f"GH 1 {n} {p:.9e} {L * m:.9e} {a:.9e} {a:.9e} {a:.9e} {a:.9e} {r:.9e}",
            "GE 0",
            f"EX 0 1 {n // 2 + 1} 0 1 0",
        ]
    for f in freqs_mhz:
        lines += [f"FR 0 1 0 0 {f:.9e} 0", "XQ"]
    lines.append("EN")
    return "\n".join(lines) + "\n"


IMPEDANCE = re.compile(r"ANTENNA INPUT PARAMETERS.*?\n.*?\n.*?\n\s*\d+\s+\d+(\s+\S+){6}", re.S)


def reactances(coil, mounting, spt, freqs):
    with tempfile.TemporaryDirectory() as tmp:
        src, out = os.path.join(tmp, "coil.nec"), os.path.join(tmp, "coil.out")
        with open(src, "w") as fh:
            fh.write(deck(coil, mounting, spt, freqs))
        subprocess.run(["nec2c", "-i", src, "-o", out], check=True, capture_output=True)
        text = open(out).read()
    xs = []
    for block in text.split("ANTENNA INPUT PARAMETERS")[1:]:
        row = block.splitlines()[3].split()
        xs.append(float(row[7]))
    if len(xs) != len(freqs):
        raise RuntimeError(f"nec2c gave {len(xs)} impedances for {len(freqs)} frequencies")
    return xs


def first_resonance(coil, mounting, spt, guess, wide=True):
    """Lowest zero of X going from negative to positive, relative accuracy 1e-4;
    the grid spans 0.4 to 3.4 times the guess, or 0.6 to 1.6 times when not wide."""
    grid = [guess * 0.4 * 1.12**i for i in range(20)] if wide else [guess * 0.6 * 1.1**i for i in range(11)]
    xs = reactances(coil, mounting, spt, grid)
    if xs[0] >= 0:
        raise RuntimeError(f"{coil} {mounting}: not capacitive at {grid[0]:.4g} MHz")
    for i in range(len(grid) - 1):
        if xs[i] < 0 <= xs[i + 1]:
            lo, hi, xlo, xhi = grid[i], grid[i + 1], xs[i], xs[i + 1]
            break
    else:
        raise RuntimeError(f"{coil} {mounting}: no resonance up to {grid[-1]:.4g} MHz")
    side = 0
    while hi - lo > 1e-4 * lo:
        f = (lo * xhi - hi * xlo) / (xhi - xlo)
        f = min(max(f, lo + 1e-5 * lo), hi - 1e-5 * lo)
        (x,) = reactances(coil, mounting, spt, [f])
        if x < 0:
            lo, xlo = f, x
            if side == -1:
                xhi /= 2
            side = -1
        else:
            hi, xhi = f, x
            if side == 1:
                xlo /= 2
            side = 1
    return (lo + hi) / 2


def rough_guess(coil):
    """A quarter wave along the wire, slowed by the helix: a start for the grid."""
    L, D, d, N = coil
    wire = N * math.hypot(math.pi * D, L / N) * 1e-3
    return 299.792458 / (4 * wire) * 1.5


def cmd_study():
    print("coil (L D d N mm)     mounting  segs/turn  f(s)  f(2s) MHz  change")
    for coil in COILS:
        for mounting in ("grounded", "floating"):
            g = rough_guess(coil) * (1.5 if mounting == "floating" else 1)
            spt = segments_per_turn(coil)
            f1 = first_resonance(coil, mounting, spt, g)
            f2 = first_resonance(coil, mounting, 2 * spt, f1)
            print(f"{str(coil):22s}{mounting:10s}{spt:4d}{f1:11.4f} {f2:11.4f} {100 * (f2 / f1 - 1):+7.2f} %",
                  flush=True)


def cmd_table():
    print("L D d N grounded floating")
    for coil in COILS:
        g = rough_guess(coil)
        fg = first_resonance(coil, "grounded", segments_per_turn(coil), g)
        ff = first_resonance(coil, "floating", segments_per_turn(coil), 1.5 * fg)
        print(*coil, f"{fg:.5g}", f"{ff:.5g}", flush=True)


def model_resonances(tool, coils):
    text = "".join(f"{L} {D} {d} {N}\n" for L, D, d, N in coils)
    out = subprocess.run([tool], input=text, capture_output=True, text=True, check=True).stdout
    return [float(v) for v in out.split()]


def cmd_check(tool):
    model = model_resonances(tool, COILS)
    failures = 0
    print("L/D    coil (L D d N mm)      model MHz   NEC-2 MHz  model/NEC")
    for coil, fm in zip(COILS, model):
        fn = first_resonance(coil, "grounded", segments_per_turn(coil), fm, wide=False)
        ratio = fm / fn
        ld = coil[0] / coil[1]
        held = 1 <= ld <= 10
        bad = held and abs(ratio - 1) > TOLERANCE
        failures += bad
        note = "FAIL" if bad else ("" if held else "(outside the 10 % range, reported)")
        print(f"{ld:5.2f}  {str(coil):22s}{fm:10.4f} {fn:11.4f} {ratio:10.4f}  {note}", flush=True)
    # Convergence on one coil: doubling the segments moves the answer < 1 %.
    spt = segments_per_turn(CONVERGENCE_COIL)
    f1 = first_resonance(CONVERGENCE_COIL, "grounded", spt, model[COILS.index(CONVERGENCE_COIL)],
                         wide=False)
    f2 = first_resonance(CONVERGENCE_COIL, "grounded", 2 * spt, f1, wide=False)
    change = f2 / f1 - 1
    print(f"convergence {CONVERGENCE_COIL}: {f1:.4f} -> {f2:.4f} MHz ({100 * change:+.2f} %)")
    if abs(change) >= 0.01:
        failures += 1
        print("FAIL: the NEC-2 answer moves by 1 % or more when the segments double")
    return 1 if failures else 0


def main(argv):
    if len(argv) == 3 and argv[1] == "check":
        return cmd_check(argv[2])
    if len(argv) == 2 and argv[1] == "study":
        cmd_study()
        return 0
    if len(argv) == 2 and argv[1] == "table":
        cmd_table()
        return 0
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
