#!/usr/bin/env python3
"""Independent reference for lumivex's batch output: writes the golden inputs
of tests/cli/golden and the output expected for each.

    cli_reference.py            (re)write tests/cli/golden/*
    cli_reference.py --check    exit 1 if a written file differs

Results come from the coil reference (tests/coil/reference/coil_reference.py),
never from the C++ program: the window's reading rule, its checks in the
order L, D, N, d, f, its gates for "*****", the tuning capacitance
1e9 / ((2π f)² L) - C with 2π = 6.28318528, std::to_chars' shortest text, and
the CSV and JSON Lines layouts of lumivex(1). The texts of the coils that
tests/calc/coil_calculation_test.cpp lists are checked against that table.
Messages of unreadable records are written out by hand below.
"""

from __future__ import annotations

import json
import math
import pathlib
import re
import struct
import sys
from decimal import Decimal

HERE = pathlib.Path(__file__).resolve().parent
TESTS = HERE.parent.parent
sys.path.insert(0, str(TESTS / "coil" / "reference"))
import coil_reference as ref  # noqa: E402

GOLDEN = HERE.parent / "golden"

# ---------------------------------------------------------------- the window's rules

NOT_A_NUMBER = "请键入一个数。"
WINDING = "数据输入错误:线圈长度<线径×匝数!"
FLOAT_OVERFLOW = float.fromhex("0x1.ffffffp+127")
# The window's field stops typing at 31 bytes; the command line refuses longer texts.
FIELD_BYTES = 31


def too_long(size: int) -> str:
    return f"a text of {size} bytes; an input field holds at most {FIELD_BYTES}"


def f32(x: float) -> float:
    if abs(x) >= FLOAT_OVERFLOW:
        return math.copysign(math.inf, x)
    return struct.unpack("f", struct.pack("f", x))[0]


RANGES = {  # field: (min, max) as the window's floats
    "L": (f32(0.01), f32(100.0)),
    "D": (f32(0.1), f32(50.0)),
    "d": (f32(0.01), f32(3.0)),
    "N": (f32(0.1), f32(100.0)),
    "f": (f32(0.0), f32(1000.0)),
}
READING_ORDER = ("L", "D", "N", "d", "f")
COLUMNS = ("L", "D", "d", "N", "f")


def range_message(field: str) -> str:
    lo, hi = RANGES[field]
    return f"“请填入一个在{ref.shown(lo)}和{ref.shown(hi)}之间的数字。”"


_NUMBER = re.compile(r"[ \t\n\r\v\f]*([+-]?)(\d+\.?\d*|\.\d+)(?:([eEdD])([+-]?\d+))?")


def read_number(text: bytes) -> float | None:
    """A field's text as the window reads it, or None for "not a number"."""
    field = text[:31].split(b"\0", 1)[0]
    if any(b >= 0x80 for b in field):
        return None
    s = field.decode("ascii").lstrip(" \t")
    m = _NUMBER.match(s)
    if not m:
        return None
    sign, digits, letter, exponent = m.groups()
    value = float(digits + (f"e{exponent}" if letter else ""))
    if value == 0 and not s.startswith("0"):
        return None
    if s[m.end():].strip(" \t"):
        return None
    return f32(-value if sign == "-" else value)


def evaluate(texts: dict[str, bytes]) -> dict:
    """What Calculate makes of five texts: an error or the results."""
    v = {}
    for field in READING_ORDER:
        if len(texts[field]) > FIELD_BYTES:
            return {"error": (field, "parse", too_long(len(texts[field])))}
        value = read_number(texts[field])
        if value is None:
            return {"error": (field, "parse", NOT_A_NUMBER)}
        lo, hi = RANGES[field]
        if not lo <= value <= hi:
            return {"error": (field, "range", range_message(field))}
        v[field] = value
    L, D, d, N, f = (v[c] for c in COLUMNS)
    if L < N * d:  # both floats: the product is exact in double
        return {"error": (None, "winding", WINDING)}
    ind = ref.inductance(L, D, N)
    r = L / D
    cap = ref.self_capacitance(L, D) if 0.1 <= r <= 50 else None
    q = ref.unloaded_q(L, D, d, N, f) if r >= 0.2 and d * N / L >= 0.1 else None
    srf = ref.self_resonance(ind, cap) if cap is not None else None
    tuning = None
    if cap is not None and f != 0:
        w = f * 6.28318528
        c = 1e9 / (w * w * ind) - cap
        if c > 0 and math.isfinite(c):
            tuning = c
    shown = lambda x: "*****" if x is None else ref.shown(x)  # noqa: E731
    return {
        "back": [ref.shown(v[c]) for c in COLUMNS],
        "texts": [ref.shown(ind), shown(cap), shown(q), shown(srf)],
        "above": srf is not None and f > srf,
        "tuning": "" if tuning is None else ref.shown(tuning),
        "values": [ind, cap, q, srf, tuning],
    }


# ---------------------------------------------------------------- output texts


def shortest(x: float) -> str:
    """std::to_chars(double): shortest digits, fixed or scientific, whichever
    is shorter, fixed on a tie."""
    if x == 0:
        return "-0" if math.copysign(1, x) < 0 else "0"
    sign = "-" if x < 0 else ""
    t = Decimal(repr(abs(x))).normalize().as_tuple()
    digits = "".join(map(str, t.digits))
    exp = t.exponent  # value = digits * 10**exp
    n = len(digits)
    e = exp + n - 1
    sci = digits[0] + ("." + digits[1:] if n > 1 else "") + f"e{'-' if e < 0 else '+'}{abs(e):02d}"
    if exp >= 0:
        fixed = digits + "0" * exp
    elif n + exp > 0:
        fixed = digits[: n + exp] + "." + digits[n + exp :]
    else:
        fixed = "0." + "0" * (-(n + exp)) + digits
    return sign + (fixed if len(fixed) <= len(sci) else sci)


def csv_field(b: bytes, sep: bytes = b",") -> bytes:
    if any(c in b for c in sep + b'"\r\n'):
        return b'"' + b.replace(b'"', b'""') + b'"'
    return b


# How a header may name an input: its name or the window's label, alone or
# with the input's own unit in round or square brackets or after blanks.
LABELS = {"L": "线圈长度L", "D": "线圈直径D", "d": "导线直径d", "N": "线圈匝数N", "f": "工作频率f"}
UNITS = {"L": "mm", "D": "mm", "d": "mm", "N": None, "f": "MHz"}


def input_named(header: bytes) -> str | None:
    text = header.decode("utf-8", "replace").strip(" \t")
    for c in COLUMNS:
        for name in (c, LABELS[c]):
            if text == name:
                return c
            unit = UNITS[c]
            if unit and re.fullmatch(re.escape(name) + r"(?:[ \t]*\([ \t]*" + unit + r"[ \t]*\)|"
                                     r"[ \t]*\[[ \t]*" + unit + r"[ \t]*\]|[ \t]+" + unit + ")",
                                     text):
                return c
    return None


def json_text(s: str) -> str:
    return json.dumps(s, ensure_ascii=False)


RESULTS = ("inductance", "capacitance", "q", "resonance", "above_resonance", "tuning_capacitance")
CSV_ERRORS = ("error_field", "error_kind", "error_message")

# ---------------------------------------------------------------- spreadsheet numbers


def decimal_comma_text(text: bytes) -> bytes | None:
    """A field as --decimal-comma reads it: commas become points; points are
    allowed only as a grouping of thousands (1.000, 12.345,5), dropped; None
    for any other point, which must not read as a different number."""
    if b"." not in text:
        return text.replace(b",", b".")
    s = text.decode("latin-1")
    m = re.match(r"[ \t]*[+-]?([0-9.]+)", s)
    if not m or not re.fullmatch(r"[1-9][0-9]{0,2}(?:\.[0-9]{3})+", m.group(1)) or "." in s[m.end():]:
        return None
    return text.replace(b".", b"").replace(b",", b".")


def point_refused(text: bytes) -> str:
    return (f"'{text.decode()}' holds a point: with --decimal-comma a point only groups "
            "thousands (1.000, 12.345,5)")


def comma_hint(line: int, field: str, text: bytes) -> str:
    return (f"hint: line {line}: {field} is {text.decode()}, a number with a decimal comma; "
            "--decimal-comma reads such numbers")


def result_columns(header: list[bytes]) -> tuple[dict[int, bytes], set[int], str | None]:
    """Columns named like results or errors: a header with an error column is
    an earlier output read again, whose such columns are replaced; otherwise
    each is kept as input_NAME. Returns the renamed columns, the dropped
    ones and the notice."""
    names = [h.decode("utf-8", "replace") for h in header]
    named = [i for i, n in enumerate(names) if n in RESULTS + CSV_ERRORS]
    if not named:
        return {}, set(), None
    if any(n in CSV_ERRORS for n in names):
        listed = ", ".join(names[i] for i in named)
        return {}, set(named), f"column(s) {listed} hold an earlier output's results; they are replaced"
    renamed = {}
    for i in named:
        new = "input_" + names[i]
        while new in names:
            new = "input_" + new
        renamed[i] = new.encode()
    return renamed, set(), (f"column(s) {', '.join(names[i] for i in named)} are named like "
                            f"results; kept as {', '.join(renamed[i].decode() for i in named)}")

# ---------------------------------------------------------------- CSV


def csv_case(header: list[bytes], rows: list, *, crlf=False, bom=False, end=True, sep=b",",
             sep_line=False, decimal_comma=False, utf16=False, utf16_bare=False, cr=False,
             notices=None, out_sep=None) -> tuple:
    """rows: lists of field texts (bytes), or (raw bytes, line message) for a
    record that cannot be read, or (raw bytes, line message, "split") for one
    refused once split at its delimiters (its readable fields are carried), or
    b"" for an empty line. sep_line starts the file with "sep=X"; utf16 writes
    the input as UTF-16 with its byte-order mark (the output is UTF-8 with one).
    A row may end with one empty field more than the header has (a trailing
    comma). What the program says on standard error is added to notices;
    out_sep is the output's delimiter where it is not the input's."""
    nl = b"\r\n" if crlf else b"\n"
    bom = bom or utf16
    in_nl = b"\r" if cr else nl
    mark = b"\xef\xbb\xbf" if bom else b""
    lead = b"sep=" + sep + (b"\r" if cr else nl) if sep_line else b""
    inp = mark + lead + sep.join(csv_field(h, sep) for h in header)
    renamed, dropped, notice = result_columns(header)
    said = notices if notices is not None else []
    if notice:
        said.append(f"line {2 if sep_line else 1}: {notice}")
    kept = [i for i in range(len(header)) if i not in dropped]
    column = {input_named(h): i for i, h in enumerate(header)}
    number = (lambda t: t.replace(".", ",")) if decimal_comma else (lambda t: t)  # noqa: E731
    in_sep, sep = sep, out_sep or sep
    out = mark + (b"" if out_sep else lead) + sep.join(
        [csv_field(renamed.get(i, header[i]), sep) for i in kept] +
        [n.encode() for n in RESULTS + CSV_ERRORS]) + nl
    hinted = False
    for row in rows:
        inp += in_nl
        line = inp.count(in_nl[-1:]) + 1
        if row == b"":
            continue
        if isinstance(row, tuple):
            raw, message = row[:2]
            inp += raw
            fields = raw.split(in_sep) if len(row) == 3 else []
            cells = [fields[i] if i < len(fields) and b"\0" not in fields[i] else b"" for i in kept]
            out += sep.join(csv_field(c, sep) for c in cells) + sep * 8 + b"record" + sep
            out += csv_field(message.encode(), sep) + nl
            continue
        inp += in_sep.join(csv_field(f, in_sep) for f in row)
        assert len(row) == len(header) or (len(row) == len(header) + 1 and row[-1] == b"")
        if all(f == b"" for f in row):
            continue  # a spreadsheet's blank row
        typed = {c: row[column[c]] for c in COLUMNS}
        texts = dict(typed)
        if decimal_comma:
            texts = {c: decimal_comma_text(t) for c, t in typed.items()}
            texts = {c: b"." if t is None else t for c, t in texts.items()}
        r = evaluate(texts)
        if "error" in r and r["error"][1] == "parse" and r["error"][0]:
            field, kind, message = r["error"]
            text = typed[field]
            if decimal_comma and b"." in text and decimal_comma_text(text) is None:
                r["error"] = (field, kind, point_refused(text))
            elif (not decimal_comma and not hinted and b"," in text
                  and read_number(text.replace(b",", b".")) is not None):
                said.append(comma_hint(line, field, text))
                hinted = True
        cells = []
        for i in kept:
            name = input_named(header[i])
            if "error" not in r and name in COLUMNS:
                cells.append(csv_field(number(r["back"][COLUMNS.index(name)]).encode(), sep))
            else:
                cells.append(csv_field(row[i], sep))
        if "error" in r:
            field, kind, message = r["error"]
            cells += [b""] * 6 + [(field or "").encode(), kind.encode(),
                                  csv_field(message.encode(), sep)]
        else:
            cells += [csv_field(number(t).encode(), sep) for t in r["texts"]]
            cells += [b"true" if r["above"] else b"false",
                      csv_field(number(r["tuning"]).encode(), sep), b"", b"", b""]
        out += sep.join(cells) + nl
    if end:
        inp += in_nl
    if cr:
        inp = inp.replace(b"\n", b"\r")  # the header's line end too
    if utf16_bare:
        inp = inp.decode("utf-8").encode("utf-16-le")
    if utf16:
        inp = b"\xff\xfe" + inp[len(mark):].decode("utf-8").encode("utf-16-le")
    return inp, out


def csv_to_jsonl(header: list[bytes], rows: list, **options) -> tuple:
    """A CSV input and the JSON Lines that --output-format jsonl makes of it:
    each row an object of its kept columns as texts, an input's under its
    key, a column named like a result under its new name."""
    notices: list[str] = []
    inp, _ = csv_case(header, rows, notices=notices, **options)
    renamed, dropped, _ = result_columns(header)
    sep = options.get("sep", b",")
    keys = {}
    for i, h in enumerate(header):
        if i not in dropped:
            keys[i] = input_named(h) or renamed.get(i, h).decode()
    lines = []
    for row in rows:
        if row == b"" or (isinstance(row, list) and all(f == b"" for f in row)):
            continue
        if isinstance(row, tuple):
            raw, message = row[:2]
            fields = raw.split(sep) if len(row) == 3 else []
            members = [(keys[i], json_text(f.decode("utf-8", "replace")))
                       for i, f in enumerate(fields[:len(header)]) if i in keys and b"\0" not in f]
            lines.append((members, message))
            continue
        lines.append({keys[i]: json_text(f.decode()) for i, f in enumerate(row[:len(header)])
                      if i in keys})
    _, out = jsonl_case(lines)
    return inp, out, notices


def jsonl_to_csv(lines: list, sep: bytes = b",") -> tuple:
    """A JSON Lines input and the CSV that --output-format csv makes of it:
    the columns are the first object's keys but those of results, then each
    input it lacks; a text as it reads, any other value as written, empty
    where a line has no such key."""
    notices: list[str] = []
    inp, _ = jsonl_case(lines, notices=notices)
    first, _ = json_keys(list(lines[0]))
    columns = [k for k in first.values() if k is not None]
    columns += [c for c in COLUMNS if c not in columns]
    out = sep.join([csv_field(c.encode(), sep) for c in columns] +
                   [n.encode() for n in RESULTS + CSV_ERRORS]) + b"\n"
    for line in lines:
        if line == b"":
            continue
        if isinstance(line, dict):
            members = line
        elif isinstance(line[0], list):
            members = dict(line[0])
        else:
            members = dict(line[2] if len(line) == 3 else [])
        values = {}
        renamed, _ = json_keys(list(members))
        for k, v in members.items():
            value = json.loads(v)
            if renamed[k] is not None:
                values[renamed[k]] = (value if isinstance(value, str) else v).encode()
        cells = [values.get(c, b"") for c in columns]
        if isinstance(line, tuple):
            out += sep.join(csv_field(c, sep) for c in cells) + sep * 8 + b"record" + sep
            out += csv_field(line[1].encode(), sep) + b"\n"
            continue
        r = evaluate({c: values[c] for c in COLUMNS})
        if "error" in r:
            field, kind, message = r["error"]
            row = [csv_field(c, sep) for c in cells] + [b""] * 6 + [
                (field or "").encode(), kind.encode(), csv_field(message.encode(), sep)]
        else:
            row = [csv_field(r["back"][COLUMNS.index(c)].encode() if c in COLUMNS else cells[i], sep)
                   for i, c in enumerate(columns)]
            row += [t.encode() for t in r["texts"]]
            row += [b"true" if r["above"] else b"false", r["tuning"].encode(), b"", b"", b""]
        out += sep.join(row) + b"\n"
    return inp, out, notices


# ---------------------------------------------------------------- JSON Lines


JSON_GAINED = RESULTS + ("values", "error", "physical")


def json_keys(keys: list[str]) -> tuple[dict[str, str | None], str | None]:
    """What a line's keys are written as: a key named like what records gain
    becomes input_KEY, unless the line is an earlier output (it has values,
    error or physical): then such keys are dropped (None). And the notice."""
    named = [k for k in keys if k in JSON_GAINED]
    if not named:
        return {k: k for k in keys}, None
    if any(k in ("values", "error", "physical") for k in keys):
        return ({k: None if k in JSON_GAINED else k for k in keys},
                f"key(s) {', '.join(named)} hold an earlier output's results; they are replaced")
    new = {}
    for k in keys:
        name = k
        if k in JSON_GAINED:
            name = "input_" + k
            while name in keys:
                name = "input_" + name
        new[k] = name
    return new, (f"key(s) {', '.join(named)} are named like results; kept as "
                 f"{', '.join(new[k] for k in named)}")


def jsonl_case(lines: list, *, bom=False, notices=None) -> tuple:
    """lines: a dict as written (keys in order; values are JSON texts), or
    (raw bytes, message) for a line that is not read, or (raw bytes, message,
    members) for one whose members before its fault are carried, or (dict, message) for
    an object that is read but refused, or b"" for a blank line. Returns the
    input and the expected output; what is said on standard error is added
    to notices."""
    inp, out = b"\xef\xbb\xbf" if bom else b"", b""
    said = False
    for number, line in enumerate(lines, 1):
        if line == b"":
            inp += b"\n"
            continue
        if isinstance(line, dict):
            keys = list(line)
        else:
            keys = [k for k, _ in (line[0] if isinstance(line[0], list) else
                                   line[2] if len(line) == 3 else [])]
        renamed, notice = json_keys(keys)
        if notice and not said and notices is not None:
            notices.append(f"line {number}: {notice}")
            said = True
        if isinstance(line, tuple):
            # Its members carried, the five as texts where they are texts or numbers.
            if isinstance(line[0], bytes):
                raw, message = line[:2]
                members = line[2] if len(line) == 3 else []
                inp += raw + b"\n"
            else:
                members, message = line
                inp += ("{" + ",".join(f"{json_text(k)}:{v}" for k, v in members) + "}\n").encode()
            written = []
            for k, v in members:
                if renamed[k] is None:
                    continue
                value = json.loads(v)
                if k in COLUMNS and isinstance(value, (str, int, float)):
                    v = json_text(value if isinstance(value, str) else v)
                written.append(f"{json_text(renamed[k])}:{v}")
            written.append('"error":{"kind":"record","message":' + json_text(message) + "}")
            out += ("{" + ",".join(written) + "}\n").encode()
            continue
        inp += ("{" + ",".join(f"{json_text(k)}:{v}" for k, v in line.items()) + "}\n").encode()
        texts = {}
        for c in COLUMNS:
            value = json.loads(line[c])
            texts[c] = (value if isinstance(value, str) else line[c]).encode()
        r = evaluate(texts)
        members = []
        for k, v in line.items():
            if renamed[k] is None:
                continue
            if k in COLUMNS:
                text = r["back"][COLUMNS.index(k)] if "error" not in r else texts[k].decode()
                members.append(f"{json_text(k)}:{json_text(text)}")
            else:
                members.append(f"{json_text(renamed[k])}:{v}")
        if "error" in r:
            field, kind, message = r["error"]
            err = ([f'"field":{json_text(field)}'] if field else []) + [
                f'"kind":{json_text(kind)}', f'"message":{json_text(message)}']
            members.append('"error":{' + ",".join(err) + "}")
        else:
            for name, text in zip(RESULTS[:4], r["texts"]):
                members.append(f"{json_text(name)}:{json_text(text)}")
            members.append(f'"above_resonance":{"true" if r["above"] else "false"}')
            members.append(f'"tuning_capacitance":{json_text(r["tuning"])}')
            values = ",".join(
                f"{json_text(n)}:{'null' if x is None else shortest(x)}"
                for n, x in zip(("inductance", "capacitance", "q", "resonance", "tuning_capacitance"),
                                r["values"]))
            members.append('"values":{' + values + "}")
        out += ("{" + ",".join(members) + "}\n").encode()
    return inp, out


# ---------------------------------------------------------------- the window's own table


def check_window_table() -> int:
    """The coils of tests/calc/coil_calculation_test.cpp give its texts here."""
    source = (TESTS / "calc" / "coil_calculation_test.cpp").read_text()
    table = source[source.index("const Case kCases[]"):]
    table = table[: table.index("};")]
    row = re.compile(r'\{\{([^}]*)\},\s*(nullptr|"[^"]*"),\s*"([^"]*)",\s*(nullptr|"[^"]*"),'
                     r'\s*"([^"]*)",\s*(true|false)\}')
    disagreements = 0
    for m in row.finditer(table):
        inputs = [ref.cpp_float_literal(x) for x in m.group(1).split(",")]
        texts = dict(zip(COLUMNS, (repr(x).encode() for x in inputs)))
        r = evaluate(texts)
        expected = [m.group(2), m.group(3), m.group(4), m.group(5)]
        for got, want in zip(r["texts"], expected):
            if want != "nullptr" and got != want.strip('"'):
                print(f"{m.group(1)}: {got} where the window's test has {want}")
                disagreements += 1
        if r["above"] != (m.group(6) == "true"):
            print(f"{m.group(1)}: warning differs")
            disagreements += 1
    return disagreements


# ---------------------------------------------------------------- the golden cases


def b(*fields: str) -> list[bytes]:
    return [f.encode() for f in fields]


COILS_CSV = csv_case(
    b("name", "L", "D", "d", "N", "f"),
    [
        b("readme", "10", "10", "0.5", "10", "10"),
        b("typed, as in the window", " 1.5", "10.", "1e-1", "1D1", "10\t"),
        b("warning", "10", "10", "0.25", "40", "100"),
        b("just below resonance", "10", "10", "0.25", "40", "71"),
        b("many turns", "10", "10", "0.1", "99", "10"),
        b("short coil", "0.5", "10", "0.01", "10", "1000"),
        b("at 0 MHz", "50", "5", "1", "20", "0"),
        b("thin", "100", "0.1", "0.5", "0.1", "1"),
        b("say \"hi\"", "15D-1", "1.00e1", "0.1", "10", "1E1"),
        b("two\nlines", "1.5D1", "10", "0.1", "10", "0"),
        b("not a number", "x", "10", "0.5", "10", "10"),
        b("turns before wire", "10", "10", "abc", "", "10"),
        b("range", "10", "10", "0.5", "101", "10"),
        b("first failure wins", "100.01", "x", "x", "x", "x"),
        b("wire too thick", "10", "10", "5", "2", "1"),
        b("winding", "10", "10", "0.1", "100", "10"),
        b("minus zero", "10", "10", "0.5", "10", "-0"),
        b("zero", "10", "10", "0.5", "10", "0"),
        b("empty", "", "", "", "", ""),
        b("non-ASCII", "１０", "10", "0.5", "10", "10"),
        b("long text", "10" + " " * 29 + "x", "10", "0.5", "10", "10"),
        b("31 bytes", "10" + " " * 29, "10", "0.5", "10", "10"),
    ],
)

CRLF_BOM_CSV = csv_case(
    b("f", "N", "id", "d", "D", "L", "q", "error_kind"),
    [
        b("10", "10", "1", "0.5", "10", "10", "old", "old"),
        b("100", "40", "2", "0.25", "10", "10", "", ""),
        b("10", "10", "3", "0.5", "10", "x", "", ""),
    ],
    crlf=True, bom=True, end=False,
)

BAD_CSV = csv_case(
    b("L", "D", "d", "N", "f"),
    [
        b("10", "10", "0.5", "10", "10"),
        (b'1"0,10,0.5,10,10', "line 3: misplaced quote"),
        (b'"10"x,10,0.5,10,10', "line 4: misplaced quote"),
        (b"10,10,0.5,10", "line 5: 4 fields where the header has 5", "split"),
        b("10", "10", "0.5", "10", "10", ""),
        (b"L,D,d,N,f", "line 7: the header row again", "split"),
        (b"10,1\x000,0.5,10,10", "line 8: NUL byte in column 2", "split"),
        b"",
        b"",
        [b"\xff10", b"10", b"0.5", b"10", b"10"],
        (bytes(range(1, 10)) + b"\xfe\xff", "line 12: 1 fields where the header has 5", "split"),
        b("10", "10", "0.5", "10", "10"),
        (b'"10,10,0.5,10,10\n10,10,0.5,10,10',
         "line 14: quoted field still open at the end of the input"),
    ],
    end=False,
)

COILS_JSONL_LINES = [
    {"L": "10", "D": "10", "d": "0.5", "N": "10", "f": "10"},
    {"id": "7", "L": "10", "D": "10", "d": "0.5", "N": "10", "f": "10"},
    {"L": "1.50", "D": "10", "d": "0.1", "N": "10", "f": "10", "tag": '{"a":[1,"}"]}'},
    {"f": '"100"', "N": "40", "d": "0.25", "D": "1e1", "L": '"10"'},
    {"L": '"0.5"', "D": '"10"', "d": '"0.01"', "N": '"10"', "f": '"1000"'},
    {"L": "50", "D": "5", "d": "1", "N": "20", "f": "0", "q": '"old"', "values": "null"},
    {"L": '" 1.5D1"', "D": '"10"', "d": '"0.1"', "N": '"10"', "f": '"0"'},
    {"L": '"x"', "D": "10", "d": "0.5", "N": "10", "f": "10"},
    {"L": "10", "D": "10", "d": "0.5", "N": "10", "f": "-0"},
    {"L": "10", "D": "10", "d": "0.1", "N": "100", "f": "10"},
    {"L": "10", "D": "60", "d": "0.5", "N": "10", "f": "10"},
    {"L": '"\\u0031\\u0030"', "D": "10", "d": "0.5", "N": "10", "f": "10"},
    {"L": '"请"', "D": "10", "d": "0.5", "N": "10", "f": "10", "note": '"线圈"'},
    {"L": '"1.000000000000000000000000000000e1"', "D": "10", "d": "0.5", "N": "10", "f": "10"},
    {"L": "1.00000000000000000000000000000e1", "D": "10", "d": "0.5", "N": "10", "f": "10"},
]
COILS_JSONL = jsonl_case(COILS_JSONL_LINES, bom=True)

BAD_JSONL = jsonl_case(
    [
        {"L": "10", "D": "10", "d": "0.5", "N": "10", "f": "10"},
        (b"not json", "line 2, column 2: syntax error while parsing value - invalid literal; "
                      "last read: 'no'"),
        (b"[1,2]", "line 3: not a JSON object"),
        (list(zip("LDdN", ('"10"', "10", "0.5", "10"))), "line 4: no key(s) f"),
        (list(zip("LLDdNf", ('"10"', '"1"', '"10"', "0.5", "1E1", "1"))),
         "line 5: key L more than once"),
        (list(zip("LDdNf", ("null", '"10"', '"0.5"', '"10"', '"1"'))),
         "line 6: L is neither a text nor a number"),
        (list(zip("LDdNf", ('"1\\u0000"', '"10"', '"0.5"', '"10"', '"1"'))),
         "line 7: L holds a NUL character"),
        (b'{"L":"10","x":"\xff"}', "line 8, column 16: syntax error while parsing value - invalid "
                                   "string: ill-formed UTF-8 byte; last read: '\"\ufffd'",
         [("L", '"10"')]),
        b"",
        (b"\x01\x02\x00garbage", "line 10, column 1: syntax error while parsing value - invalid "
                                 "literal; last read: '<U+0001>'"),
        {"L": "10", "D": "10", "d": "0.5", "N": "10", "f": "10"},
    ],
)

# Files as spreadsheets export them: other delimiters, decimal commas, a
# sep= line, UTF-16, units and the window's labels in the header, blank rows.
SEMICOLON_CSV = csv_case(
    b("id", "L (mm)", "D[mm]", "d mm", "N", "f (MHz)"),
    [
        b("A1", "10", "10", "0,5", "10", "10"),
        b("", "", "", "", "", ""),
        b("A2", "1,5D1", "10", "0,1", "10", "0"),
        b("A3", "10", "10", "0.25", "40", "100"),
        b("A4", "10", "10", "0,5", "10", "1001"),
    ],
    sep=b";", decimal_comma=True, crlf=True,
)

SEP_LINE_NOTICES: list[str] = []
SEP_LINE_CSV = csv_case(
    b("id", "L", "D", "d", "N", "f"),
    [
        b("A1", "10", "10", "0.5", "10", "10"),
        b("A;2", "10", "10", "0.5", "10", "10"),
        b("", "", "", "", "", ""),
        b("A3", "10", "10", "0,5", "10", "10"),
    ],
    sep=b";", sep_line=True, notices=SEP_LINE_NOTICES,
)

TAB_CSV = csv_case(
    b("线圈长度L", "线圈直径D (mm)", "导线直径d", "线圈匝数N", "工作频率f[MHz]", "note"),
    [
        b("10", "10", "0.5", "10", "10", "a, b"),
        b("", "", "", "", "", ""),
        b("10", "10", "0.1", "100", "10", ""),
    ],
    sep=b"\t",
)

UTF16_CSV = csv_case(
    b("名称", "L", "D", "d", "N", "f"),
    [
        b("线圈", "10", "10", "0.5", "10", "10"),
        b("𝄞", "x", "10", "0.5", "10", "10"),
    ],
    utf16=True, crlf=True,
)

# Rows that cannot be computed keep the columns that identify them.
CARRIED_CSV = csv_case(
    b("id", "name", "L", "D", "d", "N", "f"),
    [
        b("A1", "coil", "10", "10", "0.5", "10", "10", ""),
        (b"A2,co\x00il,10,10,0.5,10,10", "line 3: NUL byte in column 2", "split"),
        (b"A3,short,10,10", "line 4: 4 fields where the header has 7", "split"),
        b("A4", "coil", "10", "10", "0.5", "10", "10"),
        (b"A5,two,10,10,0.5,10,10,,", "line 6: 9 fields where the header has 7", "split"),
        (b"A6,more,10,10,0.5,10,10,x", "line 7: 8 fields where the header has 7", "split"),
    ],
)

# Measured columns named like results are kept under another name.
MEASURED_NOTICES: list[str] = []
MEASURED_CSV = csv_case(
    b("id", "L", "D", "d", "N", "f", "q", "resonance", "input_q"),
    [
        b("M1", "10", "10", "0.5", "10", "10", "150", "280", "x"),
        b("M2", "10", "10", "0.5", "10", "x", "", "", ""),
    ],
    notices=MEASURED_NOTICES,
)

MEASURED_JSONL_NOTICES: list[str] = []
MEASURED_JSONL = jsonl_case(
    [
        {"id": '"M1"', "L": "10", "D": "10", "d": "0.5", "N": "10", "f": "10"},
        {"id": '"M2"', "L": "10", "D": "10", "d": "0.5", "N": "10", "f": "10", "q": "150",
         "resonance": '"280"', "input_q": "1"},
        {"id": '"M3"', "L": '"x"', "D": "10", "d": "0.5", "N": "10", "f": "10", "q": "140"},
    ],
    notices=MEASURED_JSONL_NOTICES,
)

# A German export read without --decimal-comma: refused, with the hint once.
GERMAN_NOTICES: list[str] = []
GERMAN_CSV = csv_case(
    b("L", "D", "d", "N", "f"),
    [
        b("10", "10", "0,5", "10", "10"),
        b("10", "10", "0,25", "40", "100"),
        b("10", "10", "0.5", "10", "10"),
    ],
    sep=b";", notices=GERMAN_NOTICES,
)

# --decimal-comma with points: a grouping of thousands, or refused.
GROUPING_CSV = csv_case(
    b("id", "L", "D", "d", "N", "f"),
    [
        b("thousand", "10", "10", "0,5", "10", "1.000"),
        b("grouped with comma", "10", "12.345,5", "0,5", "10", "10"),
        b("millions", "10", "10", "0,5", "10", "1.000.000"),
        b("signed", "10", "10", "0,5", "10", "+1.000,0"),
        b("point", "10", "10", "0.5", "10", "10"),
        b("two decimals", "10", "10", "0,5", "10", "10.00"),
        b("leading zero", "10", "10", "0,5", "10", "0.100"),
        b("group of four", "10", "10", "0,5", "10", "1.0000"),
        b("point after comma", "10", "10", "0,5", "10", "1,000.5"),
        b("blanks", " 1.000 ", "10", "0,5", "10", "10"),
    ],
    sep=b";", decimal_comma=True,
)

# .tsv is read tab-separated whatever its header row holds.
TSV = csv_case(
    b("tags (a,b,c,d,e,f)", "L", "D", "d", "N", "f"),
    [b("x,y", "10", "10", "0.5", "10", "10"), b("a,b", "10", "x", "0.5", "10", "10")],
    sep=b"\t",
)

# Line ends of CR alone, and UTF-16 without a byte-order mark.
CR_CSV = csv_case(
    b("id", "L", "D", "d", "N", "f"),
    [b("C1", "10", "10", "0.5", "10", "10"), b("C2", "10", "10", "0.25", "40", "100"),
     b("C3", "10", "10", "0.5", "x", "10")],
    cr=True,
)
UTF16_BARE_CSV = csv_case(
    b("L", "D", "d", "N", "f", "名称"),
    [b("10", "10", "0.5", "10", "10", "线圈"), b("x", "10", "0.5", "10", "10", "𝄞")],
    utf16_bare=True,
)

# A number past the double's range: the range error, in JSON as in CSV.
OVERFLOW_CSV = csv_case(
    b("L", "D", "d", "N", "f"),
    [b("1e400", "10", "0.5", "10", "10"), b("10", "10", "0.5", "10", "-1e400")],
)
OVERFLOW_JSONL = jsonl_case(
    [
        {"L": "1e400", "D": "10", "d": "0.5", "N": "10", "f": "10"},
        {"L": "10", "D": "10", "d": "0.5", "N": "10", "f": "-1e400"},
        {"tag": "1e999", "L": "10", "D": "10", "d": "0.5", "N": "10", "f": "10"},
    ],
)

# --output-format: CSV rows as JSON Lines, and JSON Lines as CSV rows.
TO_JSONL_CSV = csv_to_jsonl(
    b("id", "L (mm)", "D", "d", "N", "f", "q"),
    [
        b("J1", "10", "10", "0.5", "10", "10", "150"),
        b("J2", "x", "10", "0.5", "10", "10", ""),
        (b"J3,10,10", "line 4: 3 fields where the header has 7", "split"),
        b("J4", "10", "10", "0.5", "10", "10", "", ""),
    ],
)
TO_CSV_LINES = [
    {"id": '"K1"', "L": "10", "D": '"10"', "d": "0.5", "N": "10", "f": "10", "tag": '[1,2]',
     "q": '"old"'},
    {"id": '"K2"', "L": '"x"', "D": "10", "d": "0.5", "N": "10", "f": "10"},
    (list(zip(("id", "L", "D", "d", "N"), ('"K3"', "10", "10", "0.5", "10"))),
     "line 3: no key(s) f"),
    (b"not json", "line 4, column 2: syntax error while parsing value - invalid literal; "
                  "last read: 'no'"),
    {"f": "1E1", "N": "10", "d": "0.5", "D": "10", "L": "10", "extra": '"dropped"'},
]
TO_CSV_JSONL = jsonl_to_csv(TO_CSV_LINES)
TO_TSV_EXPECTED = jsonl_to_csv(TO_CSV_LINES, sep=b"\t")[1]

COILS_JSONL_NOTICES: list[str] = []
jsonl_case(COILS_JSONL_LINES, notices=COILS_JSONL_NOTICES)

# A bad first line of a file that is recognisably JSON Lines is one bad record.
FIRST_BAD_JSONL = jsonl_case(
    [
        (b'{"id":"A0","L":NaN,"D":"10","d":"0.5","N":"10","f":"10"}',
         "line 1, column 16: syntax error while parsing value - invalid literal; "
         "last read: '\"L\":N'", [("id", '"A0"')]),
        {"id": '"A1"', "L": "10", "D": "10", "d": "0.5", "N": "10", "f": "10"},
        (b'{"id":"A2","L":"10",}', "line 3, column 21: syntax error while parsing object key - "
                                   "unexpected '}'; expected string literal",
         [("id", '"A2"'), ("L", '"10"')]),
    ],
)

# One coil from options, in a batch's formats: its record is a batch's of
# that coil alone.
def one_coil(fmt: str, texts: list[str]) -> dict[str, bytes]:
    if fmt == "csv":
        _, out = csv_case(b("L", "D", "d", "N", "f"), [b(*texts)])
    else:
        _, out = jsonl_case([{c: json_text(t) for c, t in zip(COLUMNS, texts)}])
    computed = "error" not in evaluate(dict(zip(COLUMNS, (t.encode() for t in texts))))
    args = ["calc", "--format", fmt] + [a for c, t in zip(COLUMNS, texts) for a in ("-" + c, t)]
    return {"args": ("\n".join(args) + "\n").encode(), "expected": out,
            "status": b"0\n" if computed else b"1\n"}


ONE_COIL = {
    "readme_csv": one_coil("csv", ["10", "10", "0.5", "10", "10"]),
    "readme_jsonl": one_coil("jsonl", ["10", "10", "0.5", "10", "10"]),
    "typed_csv": one_coil("csv", [" 1.5", "10.", "1e-1", "1D1", "10\t"]),
    "warning_jsonl": one_coil("jsonl", ["10", "10", "0.25", "40", "100"]),
    "range_csv": one_coil("csv", ["10", "10", "0.5", "10", "1001"]),
    "long_jsonl": one_coil("jsonl", ["1.000000000000000000000000000000e1", "10", "0.5", "10", "10"]),
}

# Options a golden input is read with, one a line, in NAME.args.
ARGS = {"semicolon.csv": "--decimal-comma\n", "grouping.csv": "--decimal-comma\n",
        "to_jsonl.csv": "--output-format\njsonl\n", "to_csv.jsonl": "--output-format\ncsv\n"}

# What the program says on standard error for a golden input, FILE for its name.
STDERR = {
    "crlf_bom.csv": ["line 1: column(s) q, error_kind hold an earlier output's results; "
                     "they are replaced"],
    "measured.csv": MEASURED_NOTICES,
    "measured.jsonl": MEASURED_JSONL_NOTICES,
    "german.csv": GERMAN_NOTICES,
    "sep_line.csv": SEP_LINE_NOTICES,
    "to_jsonl.csv": TO_JSONL_CSV[2],
    "to_csv.jsonl": TO_CSV_JSONL[2],
    "coils.jsonl": COILS_JSONL_NOTICES,
}

CASES = {
    "coils.csv": COILS_CSV,
    "crlf_bom.csv": CRLF_BOM_CSV,
    "bad_records.csv": BAD_CSV,
    "coils.jsonl": COILS_JSONL,
    "bad_records.jsonl": BAD_JSONL,
    "carried.csv": CARRIED_CSV,
    "semicolon.csv": SEMICOLON_CSV,
    "sep_line.csv": SEP_LINE_CSV,
    "tab.csv": TAB_CSV,
    "utf16.csv": UTF16_CSV,
    "first_bad.jsonl": FIRST_BAD_JSONL,
    "measured.csv": MEASURED_CSV,
    "measured.jsonl": MEASURED_JSONL,
    "german.csv": GERMAN_CSV,
    "grouping.csv": GROUPING_CSV,
    "commas.tsv": TSV,
    "cr_only.csv": CR_CSV,
    "utf16_bare.csv": UTF16_BARE_CSV,
    "overflow.csv": OVERFLOW_CSV,
    "overflow.jsonl": OVERFLOW_JSONL,
    "to_jsonl.csv": TO_JSONL_CSV[:2],
    "to_csv.jsonl": TO_CSV_JSONL[:2],
}


def write_or_check(path: pathlib.Path, data: bytes, check: bool) -> int:
    """Writes a golden file, or with check counts 1 where it differs."""
    if not check:
        path.parent.mkdir(exist_ok=True)
        path.write_bytes(data)
        return 0
    if path.exists() and path.read_bytes() == data:
        return 0
    print(f"{path.name} differs from the reference")
    return 1


def main(argv: list[str]) -> int:
    check = "--check" in argv
    failures = check_window_table()
    for name, (inp, out) in CASES.items():
        for path, data in ((GOLDEN / name, inp), (GOLDEN / (name + ".expected"), out)):
            failures += write_or_check(path, data, check)
    for name, files in ONE_COIL.items():
        for suffix, data in files.items():
            failures += write_or_check(GOLDEN / "one_coil" / f"{name}.{suffix}", data, check)
    for name, args in ARGS.items():
        failures += write_or_check(GOLDEN / (name + ".args"), args.encode(), check)
    for name, texts in STDERR.items():
        said = "".join(f"lumivex: FILE: {t}\n" for t in texts)
        failures += write_or_check(GOLDEN / (name + ".stderr"), said.encode(), check)
    failures += write_or_check(GOLDEN / "to_csv.jsonl.expected_tsv", TO_TSV_EXPECTED, check)
    print(f"{failures} disagreement(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
