#!/usr/bin/env python3
"""An independent reading of the Touchstone files in ../golden (numpy), written
from the Touchstone 1.1 and 2.0 specifications, for the reader's golden files:
for each FILE it writes FILE.expected, the S parameters the file means.

The conversions go another way than the program's: values are first made
absolute (version 1 holds Y, Z, H and G normalised to the references), H and
G become Z and Y, and S follows from the power-wave definition
S = F (Z - G)(Z + G)^-1 F^-1, F = diag(1 / (2 sqrt Ri)), G = diag(Ri)
(for admittances S = F (1 - G Y)(1 + G Y)^-1 F^-1).

.expected: "ports N", "reference R1 ... RN", then one line per frequency:
f in Hz and the S matrix row by row, real and imaginary parts (%.17g).

    touchstone_reference.py      rewrite every ../golden/*.expected
"""

import glob
import os
import re

import numpy as np

UNITS = {"hz": 1.0, "khz": 1e3, "mhz": 1e6, "ghz": 1e9}


def read(path):
    name = os.path.basename(path)
    m = re.search(r"\.s(\d+)p$", name, re.I)
    ports = int(m.group(1)) if m else None
    lines = open(path, newline="").read().replace("\r\n", "\n").split("\n")
    version, unit, kind, form, refs = 1, "ghz", "s", "ma", [50.0]
    option_seen, order, matrix = False, "21_12", "full"
    numbers, noise, in_info, state = [], False, False, None
    reference = None
    pending_ref = 0
    for raw in lines:
        text = raw.split("!")[0].strip()
        if not text:
            continue
        low = text.lower()
        if in_info:
            in_info = not low.startswith("[end information]")
            continue
        if pending_ref:
            vals = [float(v) for v in text.split()]
            reference += vals
            pending_ref -= len(vals)
            continue
        if low.startswith("["):
            key, _, arg = low[1:].partition("]")
            arg = arg.strip()
            if key == "version":
                version, ports = 2, None
            elif key == "number of ports":
                ports = int(arg)
            elif key == "two-port data order":
                order = arg
            elif key == "matrix format":
                matrix = arg
            elif key == "reference":
                reference = [float(v) for v in arg.split()]
                pending_ref = ports - len(reference)
            elif key == "begin information":
                in_info = True
            elif key == "noise data":
                noise = True
            elif key == "end":
                break
            continue
        if low.startswith("#"):
            if option_seen:
                continue
            option_seen = True
            words = low[1:].split()
            i = 0
            while i < len(words):
                w = words[i]
                if w in UNITS:
                    unit = w
                elif w in ("s", "y", "z", "h", "g"):
                    kind = w
                elif w in ("ma", "db", "ri"):
                    form = w
                elif w == "r":
                    refs = []
                    while i + 1 < len(words) and re.fullmatch(r"[-+0-9.eE]+", words[i + 1]):
                        i += 1
                        refs.append(float(words[i]))
                i += 1
            continue
        if noise:
            continue
        vals = [float(v) for v in text.split()]
        # Version 1, two ports: a frequency not above the last begins the noise data.
        per = 1 + 2 * (ports * ports if matrix == "full" else ports * (ports + 1) // 2)
        if (version == 1 and ports == 2 and len(numbers) % per == 0 and numbers
                and vals[0] <= numbers[-per]):
            noise = True
            continue
        numbers += vals
    if reference is None:
        reference = refs * ports if len(refs) == 1 else refs
    n = ports
    per = 1 + 2 * (n * n if matrix == "full" else n * (n + 1) // 2)
    data = np.array(numbers).reshape(-1, per)
    r = np.array(reference, dtype=float)
    points = []
    for row in data:
        a, b = row[1::2], row[2::2]
        if form == "ri":
            v = a + 1j * b
        elif form == "ma":
            v = a * np.exp(1j * np.radians(b))
        else:
            v = 10 ** (a / 20) * np.exp(1j * np.radians(b))
        m = np.zeros((n, n), complex)
        if matrix == "full":
            if n == 2 and (version == 1 or order == "21_12"):
                m[0, 0], m[1, 0], m[0, 1], m[1, 1] = v
            else:
                m = v.reshape(n, n)
        else:
            k = 0
            for i in range(n):
                cols = range(0, i + 1) if matrix == "lower" else range(i, n)
                for j in cols:
                    m[i, j] = m[j, i] = v[k]
                    k += 1
        points.append((row[0] * UNITS[unit], to_s(kind, m, r, version)))
    return n, r, points


def to_s(kind, m, r, version):
    n = len(r)
    sq = np.sqrt(np.outer(r, r))
    if version == 1:  # make absolute
        if kind == "z":
            m = m * sq
        elif kind == "y":
            m = m / sq
        elif kind == "h":
            k = np.sqrt(r[0] / r[1])
            m = np.array([[m[0, 0] * r[0], m[0, 1] * k], [m[1, 0] * k, m[1, 1] / r[1]]])
        elif kind == "g":
            k = np.sqrt(r[1] / r[0])
            m = np.array([[m[0, 0] / r[0], m[0, 1] * k], [m[1, 0] * k, m[1, 1] * r[1]]])
    if kind == "s":
        return m
    if kind in ("h", "g"):  # H -> Z, G -> Y, the same form
        p22 = m[1, 1]
        m = np.array([[np.linalg.det(m) / p22, m[0, 1] / p22], [-m[1, 0] / p22, 1 / p22]])
        kind = "z" if kind == "h" else "y"
    F = np.diag(1 / (2 * np.sqrt(r)))
    G = np.diag(r)
    one = np.eye(n)
    if kind == "z":
        return F @ (m - G) @ np.linalg.inv(m + G) @ np.linalg.inv(F)
    return F @ (one - G @ m) @ np.linalg.inv(one + G @ m) @ np.linalg.inv(F)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for path in sorted(glob.glob(os.path.join(here, "..", "golden", "*"))):
        if path.endswith(".expected") or path.endswith(".error"):
            continue
        n, r, points = read(path)
        with open(path + ".expected", "w") as fh:
            fh.write(f"ports {n}\n")
            fh.write("reference " + " ".join(f"{v:.17g}" for v in r) + "\n")
            for f, s in points:
                parts = [f"{f:.17g}"]
                for v in s.reshape(-1):
                    parts += [f"{v.real:.17g}", f"{v.imag:.17g}"]
                fh.write(" ".join(parts) + "\n")


if __name__ == "__main__":
    main()
