#!/usr/bin/env python3
"""NEC-2 decks of a single-layer coil, the real wire helix, in two mountings.

  free      the helix alone in free space, fed by a source in its middle
            segment: the first resonance is the half-wave mode of the isolated
            helix, the coil's parallel resonance between its two terminals.
  grounded  the helix stands on a perfect ground plane; a one-segment vertical
            lead (2 d long) joins the ground to the first turn and carries the
            source, so the coil is fed at its grounded end and the upper end
            is open: the first resonance is the quarter wave.

Each turn is a polygon of segments whose corners lie on a circle widened to
enclose the turn's true area, so the inductance does not depend on the
segmentation to first order. Segments are no longer than 1.25 pitches and at
least 12 a turn (convergence_study.txt: < 1 % change when doubled).

A third deck, terminals, puts the free coil between its two terminals: the
helix of a whole number of turns, whose ends lie on one generatrix, and a
return wire parallel to the axis at a distance `lead` outside it, joined to
both ends by radial leads, with the source in the return's middle segment.
A coil in a circuit has such a return somewhere; nec_resonance.py runs it at
two lead distances and extrapolates to none, so the leads' own share shows.

    helix_deck.py MOUNTING L D d N F...   print the deck (mm, MHz)
Standard library only.
"""

from __future__ import annotations

import math
import sys

MOUNTINGS = ("free", "grounded")


def segments_per_turn(D, pitch):
    """Even, at least 12, segments no longer than 1.25 pitches."""
    return max(12, 2 * math.ceil(math.pi * D / (1.25 * pitch) / 2))


def deck(L, D, d, N, mounting, freqs_mhz, spt=None):
    """The deck's text; spt overrides the segments per turn (the convergence study)."""
    if mounting not in MOUNTINGS:
        raise ValueError(f"mounting {mounting!r}")
    pitch = L / N
    if spt is None:
        spt = segments_per_turn(D, pitch)
    m = 1e-3
    widen = math.sqrt((2 * math.pi / spt) / math.sin(2 * math.pi / spt))
    a, r = D / 2 * m * widen, d / 2 * m
    n = max(1, round(N * spt))
    lines = [f"CM single-layer coil L {L:g} D {D:g} d {d:g} N {N:g} mm, {mounting}", "CE"]
    if mounting == "grounded":
        lead = 2 * d * m
        lines += [
            f"GH 1 {n} {pitch * m:.9e} {L * m:.9e} {a:.9e} {a:.9e} {a:.9e} {a:.9e} {r:.9e}",
            f"GM 0 0 0 0 0 0 0 {lead:.9e} 0",
            f"GW 2 1 {a:.9e} 0 0 {a:.9e} 0 {lead:.9e} {r:.9e}",
            "GE 1",
            "GN 1",
            "EX 0 2 1 0 1 0",
        ]
    else:
        n += 1 - n % 2  # an odd count puts a segment at the middle
        lines += [
            f"GH 1 {n} {pitch * m:.9e} {L * m:.9e} {a:.9e} {a:.9e} {a:.9e} {a:.9e} {r:.9e}",
            "GE 0",
            f"EX 0 1 {n // 2 + 1} 0 1 0",
        ]
    for f in freqs_mhz:
        lines += [f"FR 0 1 0 0 {f:.9e} 0", "XQ"]
    lines.append("EN")
    return "\n".join(lines) + "\n"


def terminals_deck(L, D, d, N, lead, freqs_mhz, spt=None):
    """The free coil between its terminals (N whole), the return `lead` mm out."""
    if abs(N - round(N)) > 1e-9:
        raise ValueError(f"terminals: N {N:g} is not a whole number of turns")
    pitch = L / N
    if spt is None:
        spt = segments_per_turn(D, pitch)
    m = 1e-3
    widen = math.sqrt((2 * math.pi / spt) / math.sin(2 * math.pi / spt))
    a, r, b, z = D / 2 * m * widen, d / 2 * m, (D / 2 + lead) * m, L * m
    seg = math.pi * D * m / spt  # the leads' segments as long as the helix's
    n_radial = max(1, round((b - a) / seg))
    n_return = max(3, round(z / seg))
    n_return += 1 - n_return % 2
    lines = [
        f"CM single-layer coil L {L:g} D {D:g} d {d:g} N {N:g} mm, terminals, lead {lead:g}",
        "CE",
        f"GH 1 {round(N * spt)} {pitch * m:.9e} {z:.9e} {a:.9e} {a:.9e} {a:.9e} {a:.9e} {r:.9e}",
        f"GW 2 {n_radial} {a:.9e} 0 0 {b:.9e} 0 0 {r:.9e}",
        f"GW 3 {n_return} {b:.9e} 0 0 {b:.9e} 0 {z:.9e} {r:.9e}",
        f"GW 4 {n_radial} {b:.9e} 0 {z:.9e} {a:.9e} 0 {z:.9e} {r:.9e}",
        "GE 0",
        f"EX 0 3 {n_return // 2 + 1} 0 1 0",
    ]
    for f in freqs_mhz:
        lines += [f"FR 0 1 0 0 {f:.9e} 0", "XQ"]
    lines.append("EN")
    return "\n".join(lines) + "\n"


def main(argv):
    if len(argv) >= 7 and argv[1] in MOUNTINGS:
        L, D, d, N = (float(v) for v in argv[2:6])
        sys.stdout.write(deck(L, D, d, N, argv[1], [float(v) for v in argv[6:]]))
        return 0
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
