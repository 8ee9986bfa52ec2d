#!/usr/bin/env python3
"""A coil measured by NEC-2 (nec2c): the helix lies over a perfect ground
plane with its axis level, both ends joined to the plane by short vertical
leads, the voltage source in the first lead's segment at the plane. The input
impedance there is what a network analyser at the plane would see of the coil
and its leads. The wires are copper (an LD 5 card), so R and Q are finite.

    nec_coil_sweep.py sweep NAME   the sweep (f, R, X; 401 points from f0/30 to
                                   2 f0, equal ratios), the refined first
                                   parallel resonance and the low-frequency
                                   inductance of the coil of NAME (a file
                                   in COILS), written here (long: minutes)
    nec_coil_sweep.py live         one short run of nec2c checked against the
                                   checked-in sweep (ctest)
Standard library only; needs nec2c on the PATH.
"""

from __future__ import annotations

import math
import os
import subprocess
import sys
import tempfile

# The coils (mm): winding length, diameter to the wire centres, wire, turns,
# and segments a turn (no longer than 1.25 pitches, as in
# tests/physics/nec/nec_resonance.py); each with its checked-in sweep. GAP is
# the gap from the plane to the winding's lowest point, the leads' length.
COILS = {
    "coil_sweep.txt": ((30.0, 15.0, 0.8, 16), 22),
    "short_coil_sweep.txt": ((12.0, 25.0, 1.0, 6), 32),
}
GAP = 3.0
COPPER = 5.8e7  # S/m
POINTS = 401
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "physics", "nec"))
from root_search import illinois  # noqa: E402


def deck(coil, spt, freqs_hz):
    L, D, d, N = coil
    m = 1e-3
    # The polygon's corners on a circle widened to enclose the turn's true area.
    widen = math.sqrt((2 * math.pi / spt) / math.sin(2 * math.pi / spt))
    a, r = D / 2 * m * widen, d / 2 * m
    height = GAP * m + a  # the axis above the plane
    n = N * spt
    pts = []
    for i in range(n + 1):
        t = -math.pi / 2 + 2 * math.pi * i / spt
        pts.append((L * m * i / n, a * math.cos(t), height + a * math.sin(t)))
    lines = ["CM coil over a ground plane, both ends grounded by leads", "CE"]
    x0, y0, z0 = pts[0]
    lines.append(f"GW 1 1 {x0:.9e} {y0:.9e} 0 {x0:.9e} {y0:.9e} {z0:.9e} {r:.9e}")
    for i in range(n):
        (xa, ya, za), (xb, yb, zb) = pts[i], pts[i + 1]
        lines.append(f"GW {i + 2} 1 {xa:.9e} {ya:.9e} {za:.9e} {xb:.9e} {yb:.9e} {zb:.9e} {r:.9e}")
    x1, y1, z1 = pts[-1]
    lines.append(f"GW {n + 2} 1 {x1:.9e} {y1:.9e} {z1:.9e} {x1:.9e} {y1:.9e} 0 {r:.9e}")
    lines += ["GE 1", "GN 1", f"LD 5 0 0 0 {COPPER:.6e}", "EX 0 1 1 0 1 0"]
    for f in freqs_hz:
        lines += [f"FR 0 1 0 0 {f / 1e6:.12e} 0", "XQ"]
    lines.append("EN")
    return "\n".join(lines) + "\n"


def impedances(coil, spt, freqs_hz):
    """NEC-2's input impedance (R + jX, ohm) at each frequency."""
    with tempfile.TemporaryDirectory() as tmp:
        src, out = os.path.join(tmp, "coil.nec"), os.path.join(tmp, "coil.out")
        with open(src, "w") as fh:
            fh.write(deck(coil, spt, freqs_hz))
        subprocess.run(["nec2c", "-i", src, "-o", out], check=True, capture_output=True)
        text = open(out).read()
    zs = []
    for block in text.split("ANTENNA INPUT PARAMETERS")[1:]:
        row = block.splitlines()[3].split()
        zs.append(complex(float(row[6]), float(row[7])))
    if len(zs) != len(freqs_hz):
        raise RuntimeError(f"nec2c gave {len(zs)} impedances for {len(freqs_hz)} frequencies")
    return zs


def parallel_resonance(coil, spt, lo, hi):
    """The frequency between lo and hi where X falls through zero (inductive
    below, capacitive above), by the Illinois method to 1e-7."""
    xlo, xhi = (z.imag for z in impedances(coil, spt, [lo, hi]))
    assert xlo > 0 > xhi, (lo, hi, xlo, xhi)
    return illinois(lambda f: impedances(coil, spt, [f])[0].imag, lo, hi, xlo, xhi, 1e-7)


def cmd_sweep(name):
    coil, spt = COILS[name]
    out = os.path.join(HERE, name)
    # Coarse: where does X first turn from inductive to capacitive?
    coarse = [10e6 * 1.05**i for i in range(80)]
    zs = impedances(coil, spt, coarse)
    for i in range(len(coarse) - 1):
        if zs[i].imag > 0 >= zs[i + 1].imag:
            f0 = parallel_resonance(coil, spt, coarse[i], coarse[i + 1])
            break
    else:
        raise RuntimeError("no parallel resonance in the coarse sweep")
    # The inductance: X / (2 pi f) times 1 - (f/f0)^2 (the lumped coil with its
    # capacitance across it), averaged over f0/25 to f0/8. NEC-2 breaks down
    # below about f0/35 here (its segments under 1e-5 wavelengths).
    low = [f0 / 25 * (25 / 8) ** (i / 11) for i in range(12)]
    lows = [z.imag / (2 * math.pi * f) * (1 - (f / f0) ** 2) for f, z in zip(low, impedances(coil, spt, low))]
    inductance = sum(lows) / len(lows)
    spread = (max(lows) - min(lows)) / inductance
    freqs = [f0 / 30 * (60 ** (i / (POINTS - 1))) for i in range(POINTS)]
    zs = impedances(coil, spt, freqs)
    with open(out, "w") as fh:
        fh.write("# NEC-2 (nec2c) input impedance of the coil in nec_coil_sweep.py\n")
        fh.write(f"# coil L D d N (mm) {coil}, gap {GAP} mm, {spt} segments a turn, copper\n")
        fh.write(f"# first parallel resonance (Hz) {f0:.9e}\n")
        fh.write(f"# inductance (H) from X/(2 pi f) (1 - (f/f0)^2), f0/25 to f0/8 {inductance:.9e}\n")
        fh.write(f"# its spread (max - min) / mean over those 12 points {spread:.3e}\n")
        fh.write("# f (Hz) R (ohm) X (ohm)\n")
        for f, z in zip(freqs, zs):
            fh.write(f"{f:.12e} {z.real:.12e} {z.imag:.12e}\n")


def read_sweep(name):
    path = os.path.join(HERE, name)
    facts, rows = {}, []
    for line in open(path):
        if line.startswith("# first parallel resonance"):
            facts["resonance"] = float(line.split()[-1])
        elif line.startswith("# inductance (H)"):
            facts["inductance"] = float(line.split()[-1])
        elif not line.startswith("#") and line.strip():
            f, r, x = (float(v) for v in line.split())
            rows.append((f, complex(r, x)))
    return facts, rows


def cmd_live():
    """nec2c now gives the checked-in impedances at three of the first sweep's points."""
    name = next(iter(COILS))
    _, rows = read_sweep(name)
    picks = [rows[0], rows[len(rows) // 2], rows[-1]]
    zs = impedances(*COILS[name], [f for f, _ in picks])
    bad = 0
    for (f, want), got in zip(picks, zs):
        err = abs(got - want) / abs(want)
        print(f"{f:.6e} Hz: checked in {want:.6g}, nec2c {got:.6g}, relative {err:.2e}")
        bad += err > 1e-6
    return 1 if bad else 0


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "sweep" and sys.argv[2] in COILS:
        cmd_sweep(sys.argv[2])
    elif len(sys.argv) == 2 and sys.argv[1] == "live":
        sys.exit(cmd_live())
    else:
        sys.exit(__doc__)
