#!/usr/bin/env python3
"""Writes typical coils for the batch benchmark, one per row, seeded.

    make_coils.py ROWS FILE.csv|FILE.jsonl [SEED]

Each input is drawn uniformly from the window's accepted range and typed
with three significant digits; the wire is drawn so that the turns fit
(N*d <= L), as a designer's coils do.
"""

import json
import random
import struct
import sys


def f32(x: float) -> float:
    """The float the window holds for x."""
    return struct.unpack("f", struct.pack("f", x))[0]


def coil(rng: random.Random) -> dict:
    while True:
        L = float(f"{rng.uniform(0.5, 100):.3g}")
        N = float(f"{rng.uniform(1, 100):.3g}")
        d_max = min(3.0, L / N)
        if d_max < 0.05:
            continue
        d = float(f"{rng.uniform(0.01, d_max):.3g}")
        if f32(N) * f32(d) > f32(L):  # the window's check, on its floats
            continue
        D = float(f"{rng.uniform(1, 50):.3g}")
        f = float(f"{rng.uniform(0.1, 100):.3g}")
        return {"L": f"{L:g}", "D": f"{D:g}", "d": f"{d:g}", "N": f"{N:g}", "f": f"{f:g}"}


def main(argv: list[str]) -> int:
    rows, path = int(argv[0]), argv[1]
    rng = random.Random(int(argv[2]) if len(argv) > 2 else 1)
    with open(path, "w", newline="") as out:
        if path.endswith(".csv"):
            out.write("L,D,d,N,f\n")
            for _ in range(rows):
                c = coil(rng)
                out.write(f"{c['L']},{c['D']},{c['d']},{c['N']},{c['f']}\n")
        else:
            for _ in range(rows):
                out.write(json.dumps(coil(rng), separators=(",", ":")) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
