#!/usr/bin/env python3
"""Do the expected texts of tests/coil/*.cpp pin every table entry and constant?

In the reference (coil_reference.py), each self-capacitance and each Q
coefficient is moved by +0.01 and by -0.01, and the program's 4*pi and 2*pi
are replaced by the true values; each such mutation must change the text of
at least one row of the test tables. The rows are read from the .cpp files
themselves, and first checked against the reference. ctest runs it as
reference.coil_mutations.

    mutation_check.py        summary; exit 1 if a mutation goes unnoticed
    mutation_check.py -v     also the rows that notice each mutation
"""

from __future__ import annotations

import dataclasses
import math
import sys

sys.dont_write_bytecode = True  # keep the source tree clean

import coil_reference as ref  # noqa: E402

# Which kinds of row each part of the model can reach.
CAP_KINDS = ("capacitance", "coil resonance")
Q_KINDS = ("q",)


def changed_rows(rows, model):
    return [row for row in rows if row.text(model) != row.expected]


def main(argv: list[str]) -> int:
    verbose = "-v" in argv
    rows = ref.test_rows()
    wrong = [row for row in rows if row.text() != row.expected]
    for row in wrong:
        print(f"reference disagrees: {row.label()}: {row.text()} != {row.expected}")
    if wrong:
        return 1

    mutations = []  # (name, rows that may notice it, model)
    for name, kinds, field, nodes in (
        ("H", CAP_KINDS, "cap", [f"L/D {v:g}" for v in ref.CAP_NODES]),
        ("Qc", Q_KINDS, "q", [f"x {x:g}, y {y:g}" for x in ref.Q_PITCH_NODES
                              for y in ref.Q_SHAPE_NODES]),
    ):
        table = getattr(ref.PROGRAM, field)
        for i, where in enumerate(nodes):
            for delta in (0.01, -0.01):
                values = list(table)
                values[i] += delta
                model = dataclasses.replace(ref.PROGRAM, **{field: tuple(values)})
                mutations.append((f"{name}[{where}] {delta:+g}",
                                  [r for r in rows if r.kind in kinds], model))
    program = ref.PROGRAM
    for name, kinds, model in (
        ("4pi -> 4*math.pi", ("inductance", "coil resonance"),
         dataclasses.replace(program, four_pi=4 * math.pi)),
        ("2pi -> 2*math.pi", ("resonance", "coil resonance"),
         dataclasses.replace(program, two_pi=2 * math.pi)),
        ("both true", ("inductance", "resonance", "coil resonance"),
         dataclasses.replace(program, four_pi=4 * math.pi, two_pi=2 * math.pi)),
    ):
        mutations.append((name, [r for r in rows if r.kind in kinds], model))

    unnoticed = 0
    for name, candidates, model in mutations:
        hits = changed_rows(candidates, model)
        if not hits:
            unnoticed += 1
            print(f"UNNOTICED  {name}")
        elif verbose:
            print(f"noticed    {name}: "
                  + "; ".join(f"{r.label()} {r.expected} -> {r.text(model)}" for r in hits))
    print(f"{len(rows)} rows, {len(mutations)} mutations, {unnoticed} unnoticed")
    return 1 if unnoticed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
