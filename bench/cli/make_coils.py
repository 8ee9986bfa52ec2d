#!/usr/bin/env python3
"""Writes typical coils for the batch benchmark, one per row, seeded.

    make_coils.py ROWS FILE.csv|FILE.jsonl [SEED]

Each input is drawn uniformly from the window's accepted range and typed
with three significant digits; a coil whose turns do not fit (N*d > L) is
drawn again.
"""

import json
import random
import struct
import sys


def f32(x: float) -> float:
    """The float the window holds for x."""
    return struct.unpack("f", struct.pack("f", x))[0]


# L, D, d, N: the accepted ranges (f is 0 to 1000).
RANGES = ((0.01, 100), (0.1, 50), (0.01, 3), (0.1, 100))


def coil(rng: random.Random) -> dict:
    """L, D, d, N and f uniform over the window's accepted ranges, three
    significant digits each, drawn again until the turns fit."""
    while True:
        L, D, d, N = (float(f"{rng.uniform(lo, hi):.3g}") for lo, hi in RANGES)
        f = float(f"{rng.uniform(0, 1000):.3g}")
        if f32(N) * f32(d) <= f32(L):  # the window's check, on its floats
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
