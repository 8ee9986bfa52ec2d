#!/usr/bin/python3
"""Golden files of lumivex's physical model in records (--model physical|both).

Written from the formulas, never from the C++ program: the classic texts and
layouts come from cli_reference.py, the physical results from
tests/physics/reference/physics_reference.py (SciPy, Debian python3-scipy),
rounded as printf's %.6g, with the flags' rules of lumivex(1):

  few_turns           N < 2
  near_resonance      f >= f0 / 2
  pitch_outside       d / p > 1, p = L / N
  shape_outside       L / D > 10
  thick_wire          d > D / 10
  resistance_outside  f > 0 and (d / skin depth > 10 or N < 3 or p / D > 0.3)
  wide_pitch          p / D > 0.3

Each input in tests/cli/golden/physical has its options in NAME.args; the
one-coil cases single_*.args hold the whole command line after "calc".

    /usr/bin/python3 physical_cli_reference.py           # (re)write the files
    /usr/bin/python3 physical_cli_reference.py --check   # exit 1 if one differs
"""

from __future__ import annotations

import json
import math
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
sys.path.insert(0, str(HERE.parents[1] / "physics" / "reference"))

import cli_reference as cli  # noqa: E402
import physics_reference as phys  # noqa: E402

GOLDEN = HERE.parent / "golden" / "physical"
NAMES = ("inductance", "capacitance", "resistance", "q", "resonance", "effective_inductance",
         "effective_q", "impedance", "phase", "series_resistance", "series_reactance",
         "apparent_inductance", "wire_length", "skin_depth", "flags")
FLAGS = ("few_turns", "near_resonance", "pitch_outside", "shape_outside", "thick_wire",
         "resistance_outside", "wide_pitch")


def g6(x: float) -> str:
    return "%.6g" % x


def physical(texts: dict, eps_i: float, rho: float, mounting: str = "free") -> tuple:
    """(values in NAMES order but the flags, the set flags) of a computed coil;
    the impedance's parts (|Z|, phase in degrees, R, X, X/omega in nH) at f > 0."""
    v = {c: cli.read_number(texts[c]) for c in cli.COLUMNS}
    L, D, d, N, f = (v[c] for c in cli.COLUMNS)
    r = phys.coil(L, D, d, N, f, eps_i, rho, mounting)
    f0 = r["resonance"]
    below = f < f0
    if f > 0:
        z = phys.network_impedance(L, D, d, N, f, r["resistance"], mounting, eps_i)
        parts = [abs(z), math.degrees(math.atan2(z.imag, z.real)), z.real, z.imag,
                 z.imag / (2 * math.pi * f * 1e6) * 1e9]
    else:
        parts = [None] * 5
    values = [r["inductance"], r["capacitance"], r["resistance"], r["q"], f0,
              r["effective_inductance"] if below else None, r["effective_q"] if below else None,
              *parts, r["wire_length"], r["skin_depth"]]
    delta = r["skin_depth"]
    flags = []
    if N < 2:
        flags.append("few_turns")
    if f / f0 >= 0.5:
        flags.append("near_resonance")
    if d * N / L > 1:
        flags.append("pitch_outside")
    if L / D > 10:
        flags.append("shape_outside")
    if d > D / 10:
        flags.append("thick_wire")
    if f > 0 and (d / delta > 10 or N < 3 or L / N / D > 0.3):
        flags.append("resistance_outside")
    if L / N / D > 0.3:
        flags.append("wide_pitch")
    return values, flags


def csv_case(rows: list, model: str, eps_i: float, rho: float, sep: str = ",",
             decimal_comma: bool = False, mounting: str = "free") -> tuple:
    """rows as typed with a decimal point; with decimal_comma the input and the
    written numbers have a comma in its place."""
    header = cli.COLUMNS
    classic = model in ("classic", "both")
    phys_on = model in ("physical", "both")
    number = (lambda t: t.replace(".", ",")) if decimal_comma else (lambda t: t)  # noqa: E731

    def field(t: str) -> str:
        return cli.csv_field(t.encode(), sep.encode()).decode()

    inp = sep.join(header) + "\n"
    names = (list(cli.RESULTS) if classic else []) + (
        ["physical_" + n for n in NAMES] if phys_on else [])
    out = sep.join(list(header) + names + list(cli.CSV_ERRORS)) + "\n"
    for row in rows:
        inp += sep.join(field(number(t)) for t in row) + "\n"
        texts = {c: row[i].encode() for i, c in enumerate(header)}
        r = cli.evaluate(texts)
        if "error" in r:
            field_name, kind, message = r["error"]
            cells = [field(number(t)) for t in row] + [""] * len(names) + [
                field_name or "", kind, field(message)]
        else:
            cells = [field(number(t)) for t in r["back"]]
            if classic:
                cells += [field(number(t)) for t in r["texts"]]
                cells += ["true" if r["above"] else "false", field(number(r["tuning"]))]
            if phys_on:
                values, flags = physical(texts, eps_i, rho, mounting)
                cells += ["" if x is None else field(number(g6(x))) for x in values]
                cells += [field(" ".join(flags))]
            cells += ["", "", ""]
        out += sep.join(cells) + "\n"
    return inp.encode(), out.encode()


def jsonl_case(lines: list, model: str, eps_i: float, rho: float,
               mounting: str = "free") -> tuple:
    classic_inp, classic_out = cli.jsonl_case(lines)
    classic = model in ("classic", "both")
    out = b""
    for line, classic_line in zip(lines, classic_out.decode().splitlines()):
        texts = {}
        for c in cli.COLUMNS:
            value = json.loads(line[c])
            texts[c] = (value if isinstance(value, str) else line[c]).encode()
        r = cli.evaluate(texts)
        if "error" in r:
            out += (classic_line + "\n").encode()
            continue
        obj = classic_line[:-1]  # without the closing brace
        if not classic:
            cut = obj.index(',"inductance":')
            obj = obj[:cut]
        values, flags = physical(texts, eps_i, rho, mounting)
        members = [f"{json.dumps(n)}:{'null' if x is None or math.isinf(x) else g6(x)}"
                   for n, x in zip(NAMES, values)]
        members.append('"flags":[' + ",".join(json.dumps(f) for f in flags) + "]")
        obj += ',"physical":{' + ",".join(members) + "}}"
        out += (obj + "\n").encode()
    return classic_inp, out


def single_case(texts: list, model: str, eps_i: float, rho: float,
                mounting: str = "free") -> bytes:
    t = {c: texts[i].encode() for i, c in enumerate(cli.COLUMNS)}
    r = cli.evaluate(t)
    back = r["back"]
    out = (f"L = {back[0]} mm, D = {back[1]} mm, d = {back[2]} mm, N = {back[3]}, "
           f"f = {back[4]} MHz\n")
    if model in ("classic", "both"):
        raise ValueError("the one-coil cases here show the physical model alone")
    values, flags = physical(t, eps_i, rho, mounting)
    labels = [("inductance          ", "nH"), ("self-capacitance    ", "pF"),
              ("resistance          ", "ohm"), ("Q                   ", ""),
              ("self-resonance      ", "MHz"), ("effective L         ", "nH"),
              ("effective Q         ", ""), ("impedance           ", "ohm"),
              ("phase               ", "deg"), ("series R            ", "ohm"),
              ("series X            ", "ohm"), ("apparent L          ", "nH"),
              ("wire length         ", "mm"),
              ("skin depth          ", "mm")]
    out += "physical model\n"
    for (label, unit), x in zip(labels, values):
        out += label + ("none" if x is None else g6(x) + (" " + unit if unit else "")) + "\n"
    reasons = {
        "few_turns": "fewer than 2 turns: the inductance is not held to its bound",
        "near_resonance": "frequency at or above half the self-resonance: the lumped model fails",
        "pitch_outside": "wire diameter over pitch above 1: the turns overlap",
        "shape_outside": "L/D above 10: the proximity factor is read towards the long-coil limit",
        "thick_wire": "wire thicker than D/10: the inductance holds to the wider bound",
        "resistance_outside": ("d/delta above 10, fewer than 3 turns or p/D above 0.3: the "
                               "resistance is not held to its bound"),
        "wide_pitch": "pitch above 0.3 D: the inductance holds to the wider bound",
    }
    for flag in flags:
        out += f"flag                {flag}: {reasons[flag]}\n"
    return out.encode()


ROWS = [
    ["20", "10", "1", "20", "10"],
    ["10", "30", "0.8", "5", "3.5"],
    ["50", "5", "0.3", "60", "30"],
    ["30", "20", "1.5", "15", "0.5"],
    ["2", "20", "0.2", "2", "100"],
    ["10", "10", "0.5", "10", "0"],
    ["60", "5", "0.1", "99", "0.1"],
    ["10", "10", "0.25", "40", "100"],
    ["10", "10", "0.1", "100", "10"],
    ["x", "10", "0.5", "10", "10"],
]

COPPER = phys.COPPER
CASES = {
    # name: (args, input, expected)
    "coils.csv": ("--model both", *csv_case(ROWS, "both", 1.0, COPPER)),
    "coils_physical.csv": ("--model physical --former-permittivity 2.56 --resistivity 2.65e-8",
                           *csv_case(ROWS, "physical", 2.56, 2.65e-8)),
    "coils.jsonl": ("--model both",
                    *jsonl_case([dict(zip(cli.COLUMNS, r)) | {"tag": '"a"'}
                                 for r in ROWS[:1] + ROWS[2:9]]
                                + [dict(zip(cli.COLUMNS, ['"x"'] + ROWS[9][1:]))], "both", 1.0,
                                COPPER)),
    "coils_semicolon.csv": ("--model both --delimiter ; --decimal-comma",
                            *csv_case(ROWS, "both", 1.0, COPPER, ";", True)),
    "coils_grounded.csv": ("--model physical --mounting grounded",
                           *csv_case(ROWS, "physical", 1.0, COPPER, mounting="grounded")),
    "coils_physical.jsonl": ("--model physical --resistivity 2.82e-8",
                             *jsonl_case([dict(zip(cli.COLUMNS, r)) for r in ROWS[:9]],
                                         "physical", 1.0, 2.82e-8)),
}

SINGLE = {
    # name: (command-line inputs, model, eps_i, rho)
    "single_physical": (["20", "10", "1", "20", "10"], "physical", 1.0, COPPER),
    "single_flags": (["60", "5", "0.1", "99", "0.1"], "physical", 4.0, COPPER),
    "single_grounded": (["20", "10", "1", "20", "100"], "physical", 1.0, COPPER, "grounded"),
}


# One coil from options as a batch's record (--format), with the model's
# columns or object; each command line after "calc" in single_NAME.args.
RECORDS = {
    "single_both_csv": (["10", "30", "0.8", "5", "3.5"], "csv", "both", 1.0, COPPER),
    "single_physical_jsonl": (["20", "10", "1", "20", "10"], "jsonl", "physical", 2.0, 2.65e-8),
}


def main(argv: list[str]) -> int:
    check = "--check" in argv
    failures = 0
    files = {}
    for name, (args, inp, out) in CASES.items():
        files[name] = inp
        files[name + ".args"] = (args + "\n").encode()
        files[name + ".expected"] = out
    for name, (texts, model, eps_i, rho, *mounting) in SINGLE.items():
        files[name + ".expected"] = single_case(texts, model, eps_i, rho, *mounting)
        options = [f"-{c} {t}" for c, t in zip(cli.COLUMNS, texts)]
        options += [f"--model {model}", f"--former-permittivity {eps_i!r}",
                    f"--resistivity {rho!r}"] + [f"--mounting {m}" for m in mounting]
        files[name + ".args"] = (" ".join(options) + "\n").encode()
    for name, (texts, fmt, model, eps_i, rho) in RECORDS.items():
        if fmt == "csv":
            _, out = csv_case([texts], model, eps_i, rho)
        else:
            _, out = jsonl_case([{c: cli.json_text(t) for c, t in zip(cli.COLUMNS, texts)}],
                                model, eps_i, rho)
        files[name + ".expected"] = out
        options = [f"--format {fmt}"] + [f"-{c} {t}" for c, t in zip(cli.COLUMNS, texts)]
        options += [f"--model {model}", f"--former-permittivity {eps_i!r}",
                    f"--resistivity {rho!r}"]
        files[name + ".args"] = (" ".join(options) + "\n").encode()
    for name, data in files.items():
        failures += cli.write_or_check(GOLDEN / name, data, check)
    print(f"{failures} disagreement(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
