#!/usr/bin/env bash
# lumivex through the real program, one group of checks a run: golden
# outputs byte for byte, the one-coil form, exit statuses, files that cannot
# be read, robustness inputs made here, jobs, signals, the progress line and
# the manual page.
# Usage: cli_test.sh GROUP LUMIVEX GOLDEN_DIR MAN_PAGE WORK_DIR
#        cli_test.sh --groups   (the group names, one a line)
set -u
if [ "${1:-}" = --groups ]; then
    sed -n 's/^group_\([a-z_]*\)() {$/\1/p' "$0"
    exit 0
fi
group=$1 prog=$(realpath "$2") golden=$(realpath "$3") manpage=$(realpath "$4") work=$5
tests=$(dirname "$(realpath "$0")")
rm -rf "$work" && mkdir -p "$work" && work=$(realpath "$work") && cd "$work" || exit 1
# Background jobs get SIGINT only under job control.
set -m
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
skip() { echo "skipped: $*"; }
is_root() { [ "$(id -u)" -eq 0 ]; }

# run NAME STATUS COMMAND...: stdout to NAME.out, stderr to NAME.err.
run() {
    local name=$1 want=$2
    shift 2
    "$@" >"$name.out" 2>"$name.err"
    local got=$?
    [ "$got" -eq "$want" ] || fail "$name: exit status $got, expected $want ($(head -c 300 "$name.err"))"
}
same() { cmp -s "$1" "$2" || fail "$3: $1 differs from $2"; }

# The golden file's first records, all computed, for the groups that need a small batch.
head -n 5 "$golden/coils.csv" >computed.csv
head -n 5 "$golden/coils.csv.expected" >computed.expected

# The heaviest coil of the window's ranges, some 50 µs each.
make_heavy() {
    [ -f heavy.csv ] && return
    {
        echo L,D,d,N,f
        yes 0.05,50,0.01,1,1 | head -n 200000
    } >heavy.csv
}

# ---- golden files, every way in and out; records all computed
group_golden() {
    for input in "$golden"/*.csv "$golden"/*.tsv "$golden"/*.jsonl; do
        name=$(basename "$input")
        format=(--format "${name##*.}")
        [ "${name##*.}" = tsv ] && format=(--format csv --delimiter tab)
        # Options the input is read with (NAME.args, one a line).
        args=()
        [ -f "$input.args" ] && mapfile -t args <"$input.args"
        # What it says on standard error (NAME.stderr, FILE for the input's name); else nothing.
        said() { if [ -f "$input.stderr" ]; then sed "s|^lumivex: FILE: |lumivex: $1: |" "$input.stderr"; fi; }
        for jobs in 1 2 3; do
            run "$name.j$jobs" 1 "$prog" calc --input "$input" --jobs "$jobs" "${args[@]}"
            same "$name.j$jobs.out" "$input.expected" "$name with $jobs job(s)"
            said "$input" | cmp -s - "$name.j$jobs.err" || fail "$name: standard error $(cat "$name.j$jobs.err")"
        done
        run "$name.o" 1 "$prog" calc -i "$input" -o "out.$name" "${args[@]}"
        same "out.$name" "$input.expected" "$name to -o"
        [ -s "$name.o.out" ] && fail "$name: -o also wrote to standard output"
        run "$name.stdin" 1 "$prog" calc -i - "${format[@]}" "${args[@]}" <"$input"
        same "$name.stdin.out" "$input.expected" "$name from standard input"
        said "standard input" | cmp -s - "$name.stdin.err" || fail "$name from standard input: $(cat "$name.stdin.err")"
    done
    # The output's format from its name: .jsonl and .json, .csv and .tsv (tab-separated).
    while IFS='|' read -r input output expected; do
        run "named_$output" 1 "$prog" calc -i "$golden/$input" -o "$output"
        same "$output" "$golden/$expected" "$input to -o $output"
    done <<'CASES'
to_jsonl.csv|named.jsonl|to_jsonl.csv.expected
to_jsonl.csv|named.json|to_jsonl.csv.expected
to_csv.jsonl|named.csv|to_csv.jsonl.expected
to_csv.jsonl|named.tsv|to_csv.jsonl.expected_tsv
coils.jsonl|named.JSONL|coils.jsonl.expected
CASES
    # solve --input: the hint, and a point under --decimal-comma, as calc gives them.
    printf 'inductance;D;d;f;L\n680;10;0,5;10;10\n' >solve_comma.csv
    run solve_comma 1 "$prog" solve turns -i solve_comma.csv
    [ "$(cat solve_comma.err)" = "lumivex: solve_comma.csv: hint: line 2: d is 0,5, a number with a decimal comma; --decimal-comma reads such numbers" ] ||
        fail "solve: no hint: $(cat solve_comma.err)"
    printf 'inductance;D;d;f;L\n680;10;0.5;10;10\n' >solve_point.csv
    run solve_point 1 "$prog" solve turns -i solve_point.csv --decimal-comma
    grep -qxF "680;10;0.5;10;10;;;;;;;;d;parse;'0.5' holds a point: with --decimal-comma a point only groups thousands (1.000, 12.345,5)" solve_point.out ||
        fail "solve: a point under --decimal-comma: $(cat solve_point.out)"
    # --output-format wins over the name; without either, standard output gets the input's format.
    run format_wins 1 "$prog" calc -i "$golden/to_csv.jsonl" -o wins.jsonl --output-format csv
    same wins.jsonl "$golden/to_csv.jsonl.expected" "--output-format over the output's name"
    run format_unnamed 1 "$prog" calc -i "$golden/to_jsonl.csv" -o unnamed.out
    sed -n 1p unnamed.out | grep -q '^id,L (mm),D,d,N,f,input_q,inductance,' || fail "-o without extension: $(head -c 200 unnamed.out)"
    ls -A | grep -q '^\.out\.' && fail "temporary files left: $(ls -A | grep '^\.out\.')"

    # All computed: status 0; a capacitive warning is a computed result.
    run computed 0 "$prog" calc -i computed.csv
    same computed.out computed.expected "all computed"
    # Upper-case extension, and a header row alone.
    cp computed.csv UPPER.CSV
    run upper 0 "$prog" calc -i UPPER.CSV
    same upper.out computed.expected "extension in capitals"
    head -n 1 "$golden/coils.csv" >header_only.csv
    head -n 1 "$golden/coils.csv.expected" >header_only.expected
    run header_only 0 "$prog" calc -i header_only.csv
    same header_only.out header_only.expected "header row alone"
    # Empty JSON Lines: no records, nothing to say.
    : >empty.jsonl
    printf '\n \r\n\n' >blank.jsonl
    for f in empty blank; do
        run "$f.jsonl" 0 "$prog" calc -i "$f.jsonl"
        [ -s "$f.jsonl.out" ] && fail "$f.jsonl: output from no records"
    done
}

# ---- the physical model: inputs with their options, and one coil
group_physical() {
    for input in "$golden"/physical/*.csv "$golden"/physical/*.jsonl; do
        name=physical_$(basename "$input")
        read -r -a options <"$input.args"
        for jobs in 1 2; do
            run "$name.j$jobs" 1 "$prog" calc -i "$input" --jobs "$jobs" "${options[@]}"
            same "$name.j$jobs.out" "$input.expected" "$name with $jobs job(s)"
        done
    done
    for expected in "$golden"/physical/single_*.expected; do
        name=$(basename "${expected%.expected}")
        read -r -a options <"${expected%.expected}.args"
        run "$name" 0 "$prog" calc "${options[@]}"
        same "$name.out" "$expected" "$name"
        [ -s "$name.err" ] && fail "$name: unexpected message $(cat "$name.err")"
    done
    # Refused coils, and coils beyond the window's spans with both models.
    for args in "$golden"/physical/refused_*.args "$golden"/physical/beside_*.args; do
        name=$(basename "${args%.args}")
        read -r -a options <"$args"
        run "$name" 1 "$prog" calc "${options[@]}"
        same "$name.err" "${args%.args}.stderr" "$name: message"
        if [ -f "${args%.args}.expected" ]; then
            same "$name.out" "${args%.args}.expected" "$name"
        elif [ -s "$name.out" ]; then
            fail "$name: results from a refused coil"
        fi
    done
    run model_bad 2 "$prog" calc -L 10 -D 10 -d 0.5 -N 10 -f 10 --model exact
    grep -q -- "--model" model_bad.err || fail "a bad --model does not name the option"
    run permittivity_bad 2 "$prog" calc -L 10 -D 10 -d 0.5 -N 10 -f 10 --model physical \
        --former-permittivity 0.5
    grep -q "0.5" permittivity_bad.err || fail "a bad --former-permittivity does not name the value"
    run resistivity_alone 2 "$prog" calc -L 10 -D 10 -d 0.5 -N 10 -f 10 --resistivity 2e-8
    run classic_plain 0 "$prog" calc -L 10 -D 10 -d 0.5 -N 10 -f 10
    run classic_default 0 "$prog" calc -L 10 -D 10 -d 0.5 -N 10 -f 10 --model classic
    same classic_default.out classic_plain.out "--model classic is the default"
}

# ---- one coil from options, as text and as a batch's record
group_single() {
    readme="L = 10 mm, D = 10 mm, d = 0.5 mm, N = 10, f = 10 MHz
inductance          679.446 nH
self-capacitance    0.46 pF
unloaded Q          154.161
self-resonance      284.684 MHz
tuning capacitance  372.348 pF"
    run single 0 "$prog" calc -L 10 -D 10 -d 0.5 -N 10 -f 10
    [ "$(cat single.out)" = "$readme" ] || fail "one coil: $(cat single.out)"
    [ -s single.err ] && fail "one coil: unexpected message $(cat single.err)"
    run single_long 0 "$prog" calc --length 10 --diameter=10 --wire 0.5 --turns 10 --frequency 10
    [ "$(cat single_long.out)" = "$readme" ] || fail "long option names"
    # Texts as typed in the window; results of the L=1.5 row of the window's tests.
    run single_typed 0 "$prog" calc -L 1.5D0 -D " 10" -d 1e-1 -N 10. -f "10	"
    [ "$(cat single_typed.out)" = "L = 1.5 mm, D = 10 mm, d = 0.1 mm, N = 10, f = 10 MHz
inductance          1755.1 nH
self-capacitance    0.79 pF
unloaded Q          *****
self-resonance      135.162 MHz
tuning capacitance  143.534 pF" ] || fail "typed texts: $(cat single_typed.out)"
    run single_warning 0 "$prog" calc -L 10 -D 10 -d 0.25 -N 40 -f 100
    [ "$(cat single_warning.err)" = "lumivex: warning: 输入参数不合理,线圈已经工作在容性状态!(工作频率>自谐振频率!)" ] ||
        fail "warning: $(cat single_warning.err)"
    grep -q '^tuning capacitance  none$' single_warning.out || fail "warning: no 'none' tuning"
    grep -q '^self-resonance      71.1711 MHz$' single_warning.out || fail "warning: results missing"
    while IFS='|' read -r name args message; do
        # shellcheck disable=SC2086
        run "single_$name" 1 "$prog" calc $args
        [ "$(cat "single_$name.err")" = "$message" ] || fail "$name: $(cat "single_$name.err")"
        [ -s "single_$name.out" ] && fail "$name: results after a refusal"
    done <<'CASES'
parse|-L x -D 10 -d 0.5 -N 10 -f 10|lumivex: L: 请键入一个数。
order|-L 10 -D 10 -d x -N y -f 10|lumivex: N: 请键入一个数。
range|-L 10 -D 10 -d 0.5 -N 10 -f 1001|lumivex: f: “请填入一个在0和1000之间的数字。”
negative|-L -5 -D 10 -d 0.5 -N 10 -f 10|lumivex: L: “请填入一个在0.01和100之间的数字。”
winding|-L 10 -D 10 -d 0.1 -N 100 -f 10|lumivex: 数据输入错误:线圈长度<线径×匝数!
long|-L 1.000000000000000000000000000000e1 -D 10 -d 0.5 -N 10 -f 10|lumivex: L: a text of 34 bytes; an input field holds at most 31
long_after_failure|-L x -D 1.000000000000000000000000000000e1 -d 0.5 -N 10 -f 10|lumivex: L: 请键入一个数。
CASES

    # One coil as a batch's record (golden/one_coil: NAME.args, one a line; NAME.status; NAME.expected).
    for case in "$golden"/one_coil/*.args; do
        name=one_coil_$(basename "$case" .args)
        mapfile -t args <"$case"
        run "$name" "$(cat "${case%.args}.status")" "$prog" "${args[@]}"
        same "$name.out" "${case%.args}.expected" "$name"
        [ -s "$name.err" ] && fail "$name: unexpected message $(cat "$name.err")"
    done
}

# ---- --version, --help and the manual page's options
group_help() {
    run version 0 "$prog" --version
    [ "$(cat version.out)" = "lumivex 1.0.0.1" ] || fail "--version: $(cat version.out)"
    run top_help 0 "$prog" --help
    while read -r line; do
        grep -qxF "  $line" top_help.out || fail "--help lacks: $line"
    done <<'LINES'
L  winding length in mm (0.01 to 100; --model physical: 0.01 to 10000)
D  coil diameter measured to the wire centres in mm (0.1 to 50; --model physical: 0.1 to 2000)
d  wire diameter in mm (0.01 to 3; --model physical: 0.005 to 100)
N  number of turns (0.1 to 100; --model physical: 0.1 to 100000)
f  working frequency in MHz (0 to 1000; --model physical: 0 to 100000)
LINES
    grep -q 'measured to the wire centres' "$manpage" || fail "manual page: D is not said to be measured to the wire centres"
    run help 0 "$prog" calc --help
    for option in --length --diameter --wire --turns --frequency --input --format --output --output-format --jobs; do
        grep -q -- "$option" help.out || fail "--help lacks $option"
        grep -q -- "${option//-/\\\\-}" "$manpage" || fail "manual page lacks $option"
    done
}

# ---- shell completion, from the same options as --help
group_completion() {
    run completion_bash 0 "$prog" completion bash
    : >golden_input.csv
    complete_words() {
        (
            # shellcheck disable=SC1091
            source ./completion_bash.out
            COMP_WORDS=("$@")
            COMP_CWORD=$(($# - 1))
            _lumivex
            printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd ' '
        )
    }
    # The words before the one completed | that word | what is offered.
    while IFS='|' read -r words current expected; do
        # shellcheck disable=SC2086
        got=$(complete_words $words "$current")
        [ "$got" = "$expected" ] || fail "completing '$words $current': '$got', expected '$expected'"
    done <<'CASES'
lumivex||--help --version -h calc measure nec solve spice sweep
lumivex spice|--mo|--mounting
lumivex calc|--de|--decimal-comma --delimiter
lumivex solve||--help -h length turns
lumivex solve turns|--ind|--inductance
lumivex sweep --vary||D L N d f
lumivex calc --format||csv jsonl text
lumivex calc --model||both classic physical
lumivex calc --delimiter||\, \; tab
lumivex solve length|--mo|--model --mounting
lumivex sweep --mounting||free grounded
lumivex sweep|--res|--resistivity --results
lumivex calc -i|golden_in|golden_input.csv
lumivex sweep --plot|golden_in|golden_input.csv
CASES
    # Bash itself, typing at a terminal: names with blanks quoted, folders with their
    # slash and no space after, delimiters quoted so that ; and | do not end the command.
    mkdir -p data
    : >"my coils.csv"
    cases=(
        "lumivex calc -i my#lumivex calc -i my\\ coils.csv "
        "lumivex calc -i da#lumivex calc -i data/"
        "lumivex sweep --plot my#lumivex sweep --plot my\\ coils.csv "
        "lumivex calc --mod#lumivex calc --model "
        "?lumivex calc --delimiter #\\, \\; tab"
        "?lumivex calc --format #csv jsonl text"
    )
    typed=() expected=()
    for case in "${cases[@]}"; do
        typed+=("${case%%#*}")
        expected+=("${case#*#}")
    done
    mapfile -t got < <(python3 "$tests/complete_in_bash.py" "$work/completion_bash.out" "${typed[@]}")
    for i in "${!typed[@]}"; do
        [ "${got[i]-}" = "${expected[i]}" ] ||
            fail "bash completing '${typed[i]}': '${got[i]-}', expected '${expected[i]}'"
    done
    "$prog" calc --help | grep -o -- '--[a-z-]*' | sort -u | while read -r option; do
        complete_words lumivex calc "$option" | grep -qw -- "$option" || fail "completion lacks calc $option"
    done
    for shell in zsh fish; do
        run "completion_$shell" 0 "$prog" completion "$shell"
        grep -q -- 'decimal-comma' "completion_$shell.out" || fail "$shell completion lacks --decimal-comma"
        if command -v "$shell" >/dev/null; then
            "$shell" -n "completion_$shell.out" || fail "$shell completion: syntax"
        else
            fail "$shell, which checks its completion's syntax, is not installed (scripts/deps.sh)"
        fi
    done
    # fish offers the same words as bash for the same command lines.
    while IFS='|' read -r line expected; do
        got=$(fish -c "source completion_fish.out; complete -C '$line'" | cut -f1 | sort | tr '\n' ' ')
        [ "$got" = "$expected " ] || fail "fish completing '$line': '$got', expected '$expected'"
    done <<'CASES'
lumivex calc --de|--decimal-comma --delimiter
lumivex solve turns --ind|--inductance
lumivex calc --model |both classic physical
CASES
}

# ---- usage errors, and standard output that cannot be written
group_usage() {
    printf 'PK\003\004' >book.xlsx
    printf 'inductance,L\n100,10\n' >targets.csv
    sweep="sweep --vary L --from 1 --to 10 -D 10 -d 0.5 -N 10 -f 10"
    solve="solve turns -D 10 -d 0.5 -f 10 -L 10"
    while IFS='|' read -r name args message; do
        # shellcheck disable=SC2086
        run "usage_$name" 2 "$prog" $args
        [ "$(wc -l <"usage_$name.err")" -eq 1 ] || fail "usage $name: not one line: $(cat "usage_$name.err")"
        grep -q '^lumivex: ' "usage_$name.err" || fail "usage $name: $(cat "usage_$name.err")"
        grep -qF -- "$message" "usage_$name.err" || fail "usage $name: $(cat "usage_$name.err")"
        [ -s "usage_$name.out" ] && fail "usage $name: output $(head -c 200 "usage_$name.out")"
    done <<CASES
none||subcommand
missing|calc -L 10 -D 10|calc needs -L, -D, -d, -N and -f
both|calc -L 10 -D 10 -d 0.5 -N 10 -f 10 -i computed.csv|
format|calc -i computed.csv --format xml|--format
jobs|calc -i computed.csv --jobs 0|--jobs takes a whole number of threads from 1 to 256
jobs_text|calc -i computed.csv -j abc|--jobs takes a whole number of threads from 1 to 256, not 'abc'
unknown|calc --colour|--colour
completion_shell|completion tcsh|completion takes bash, zsh or fish, not 'tcsh'
stdin|calc -i -|cannot tell the format of standard input
delimiter|calc -i computed.csv --delimiter ab|--delimiter takes one character (, ; |) or tab, not 'ab'
comma_jsonl|calc -i any.jsonl --decimal-comma|--delimiter and --decimal-comma are for CSV input
extension|calc -i $golden/../cli_test.sh|cannot tell the format
steps|$sweep --steps 1|--steps takes records, both ends included (2 to 10000); “请填入一个在2和10000之间的数字。”
sweep_D|sweep --vary L --from 1 --to 10 --steps 3 -D abc -d 0.5 -N 10 -f 10|--diameter takes coil diameter measured to the wire centres in mm (0.1 to 50; --model physical: 0.1 to 2000); 请键入一个数。
sweep_from|sweep --vary L --from x --to 10 --steps 3 -D 10 -d 0.5 -N 10 -f 10|--from takes its first value; 请键入一个数。
sweep_twice|sweep --vary N --from 1 --to 10 --steps 3 -L 10 -D 10 -d 0.5 -N 5 -f 10|-N has no place beside it
solve_unit|$solve --inductance 1kg|--inductance takes target inductance
solve_D|solve length --inductance 100 -D 0 -d 0.5 -f 10 -N 10|--diameter takes coil diameter measured to the wire centres in mm (0.1 to 50; --model physical: 0.1 to 2000); “请填入一个在0.1和50之间的数字。”
bogus|bogus|'bogus' is not a command; the commands are calc, solve, sweep, measure, nec and spice
bogus_options|colc -i computed.csv|'colc' is not a command; the commands are calc, solve, sweep, measure, nec and spice
output_format|calc -i computed.csv --output-format xml|--output-format
output_format_alone|calc -L 10 -D 10 -d 0.5 -N 10 -f 10 --output-format jsonl|--output-format
solve_output_format|$solve -i computed.csv --output-format jsonl|--output-format
solve_named_output|solve turns -D 10 -d 0.5 -f 10 -L 10 -i targets.csv -o targets.jsonl|solve --input writes the input's format; --output-format jsonl is for calc
workbook|calc -i book.xlsx|book.xlsx: a spreadsheet workbook, not CSV text; export the sheet as CSV
CASES
    # An empty output name (an unset variable in a script) is refused, never standard output.
    for command in "calc -i computed.csv" "$sweep --steps 3" "solve turns -D 10 -d 0.5 -f 10 -L 10 -i targets.csv"; do
        # shellcheck disable=SC2086
        run empty_output 2 "$prog" $command -o ""
        grep -qx 'lumivex: --output: takes a file name, or - for standard output; it was given an empty one (see --help)' empty_output.err ||
            fail "$command -o '': $(cat empty_output.err)"
        [ -s empty_output.out ] && fail "$command -o '': wrote $(head -c 100 empty_output.out)"
    done

    # ---- standard output that cannot be written: status 2 and one message, every command
    if [ -w /dev/full ]; then
        while IFS='|' read -r name args; do
            # shellcheck disable=SC2086
            "$prog" $args >/dev/full 2>"full_$name.err"
            status=$?
            [ $status -eq 2 ] || fail "$name to a full disk: exit status $status"
            [ "$(cat "full_$name.err")" = "lumivex: standard output: write error: No space left on device" ] ||
                fail "$name to a full disk: $(cat "full_$name.err")"
        done <<CASES
calc|calc -L 10 -D 10 -d 0.5 -N 10 -f 10
solve|$solve --inductance 100
sweep|$sweep --steps 5
help|--help
calc_help|calc --help
version|--version
batch|calc -i computed.csv
batch_dash|calc -i computed.csv -o -
batch_j2|calc -i computed.csv -j 2
CASES
    fi
}

# ---- encodings and delimiters, and files that cannot be read at all
group_files() {
    # UTF-16 big-endian reads as the little-endian golden file does.
    python3 -c 'import sys; d = open(sys.argv[1], "rb").read()[2:].decode("utf-16-le"); open("utf16be.csv", "wb").write(b"\xfe\xff" + d.encode("utf-16-be"))' "$golden/utf16.csv"
    run utf16be 1 "$prog" calc -i utf16be.csv
    same utf16be.out "$golden/utf16.csv.expected" "UTF-16 big-endian"
    # UTF-16 big-endian without a mark reads as the little-endian one does.
    python3 -c 'import sys; d = open(sys.argv[1], "rb").read().decode("utf-16-le"); open("bare_be.csv", "wb").write(d.encode("utf-16-be"))' "$golden/utf16_bare.csv"
    run bare_be 1 "$prog" calc -i bare_be.csv
    same bare_be.out "$golden/utf16_bare.csv.expected" "UTF-16 big-endian without a mark"
    # An explicit delimiter wins over the header row's.
    tr ';' '|' <"$golden/sep_line.csv" | sed 1d >pipes.csv
    run pipes 1 "$prog" calc -i pipes.csv --delimiter '|'
    tr ';' '|' <"$golden/sep_line.csv.expected" | sed 1d | cmp -s - pipes.out || fail "--delimiter '|': $(head -c 300 pipes.out)"

    # A first line of JSON Lines that is one bad object is one bad record, not a bad file.
    printf '{"id":"A0","L":"\xff"}\n' >first_utf8.jsonl
    run first_utf8 1 "$prog" calc -i first_utf8.jsonl
    grep -q '^{"id":"A0","error":{"kind":"record","message":"line 1, column 17: syntax error while parsing value - invalid string: ill-formed UTF-8 byte' first_utf8.out ||
        fail "bad first JSON line: $(cat first_utf8.out first_utf8.err)"

    # ---- files that cannot be read at all: status 2, one line naming file and line, no output
    printf '\xef\xbb\xbf' >bom_only.csv
    printf 'L,D,d,N\n10,10,0.5,10\n' >lacks.csv
    printf 'L,D,d,N,f,L\n' >twice.csv
    printf 'L,D,"d\n' >open_header.csv
    head -c 3000 /dev/zero | tr '\0' '\377' >ff.csv
    awk 'BEGIN { for (i = 0; i < 4000; i++) printf "%c", (i * 7919) % 256 }' >garbage.csv
    cp garbage.csv garbage.jsonl
    printf '{"L":"10",\n"D":"10"}\n' >pretty.jsonl
    mkdir dir.csv
    printf 'L,D,d,N,f,caf\xe9\n10,10,0.5,10,10,1\n' >latin1.csv
    printf 'L (mm),D,d,N,f (kHz)\n10,10,0.5,10,10\n' >units.csv
    printf 'PK\003\004\024\000\006\000"' >zip.csv
    printf '\320\317\021\340\241\261\032\341' >ole.csv
    printf 'L,D,d,N,f\000\n10,10,0.5,10,10\n' >nul_header.csv
    : >empty.csv
    while IFS='|' read -r file message; do
        run "file_$file" 2 "$prog" calc -i "$file" -o "out_$file"
        [ "$(wc -l <"file_$file.err")" -eq 1 ] || fail "$file: not one line: $(cat "file_$file.err")"
        grep -qF -- "$message" "file_$file.err" || fail "$file: $(cat "file_$file.err")"
        ls -A | grep -q "out_$file" && fail "$file: output left behind"
    done <<'CASES'
missing.csv|lumivex: missing.csv: No such file or directory
dir.csv|lumivex: dir.csv: read error: Is a directory
empty.csv|lumivex: empty.csv: no header row: the input is empty
bom_only.csv|lumivex: bom_only.csv: no header row: the input is empty
lacks.csv|lumivex: lacks.csv: line 1: the header row lacks column(s) f
twice.csv|lumivex: twice.csv: line 1: the header names column L more than once
open_header.csv|lumivex: open_header.csv: line 1: quoted field still open at the end of the input
ff.csv|lumivex: ff.csv: line 1: the header row is not UTF-8 text; save the file as UTF-8, or UTF-16 with a byte-order mark
latin1.csv|lumivex: latin1.csv: line 1: the header row is not UTF-8 text; save the file as UTF-8, or UTF-16 with a byte-order mark
units.csv|lumivex: units.csv: line 1: the header row lacks column(s) f; it has L (mm), D, d, N, f (kHz); the columns are named L or 线圈长度L (mm),
garbage.csv|lumivex: garbage.csv: line 1:
zip.csv|lumivex: zip.csv: a spreadsheet workbook (.xlsx or .ods, a zip archive), not CSV text; export the sheet as CSV (Save As, Text CSV) and read that file
ole.csv|lumivex: ole.csv: a spreadsheet workbook (.xls), not CSV text; export the sheet as CSV
nul_header.csv|lumivex: nul_header.csv: line 1: the header row holds a NUL byte in column 5; if the file is UTF-16, save it with a byte-order mark, or as UTF-8
garbage.jsonl|lumivex: garbage.jsonl: line 1, column 1: not JSON Lines:
pretty.jsonl|lumivex: pretty.jsonl: line 1, column 11: not JSON Lines: syntax error
CASES
}

# ---- output that cannot be written, and what -o finds at the target
group_targets() {
    if [ -w /dev/full ]; then
        for jobs in 1 2; do
            "$prog" calc -i "$golden/coils.csv" -j $jobs >/dev/full 2>full.err
            status=$?
            [ $status -eq 2 ] || fail "full disk, $jobs job(s): exit status $status"
            grep -q '^lumivex: standard output: write error: ' full.err || fail "full disk: $(cat full.err)"
        done
    fi
    run nodir 2 "$prog" calc -i "$golden/coils.csv" -o no/such/dir/out.csv
    grep -q '^lumivex: no/such/dir/out.csv: cannot create a file beside it' nodir.err ||
        fail "output in a missing folder: $(cat nodir.err)"

    # ---- what -o finds at the target
    # A device node is written into, never replaced.
    if is_root; then
        mknod null_node c 1 3
        run to_device 1 "$prog" calc -i "$golden/coils.csv" -o null_node
        [ -c null_node ] || fail "-o on a device node: $(stat -c %F null_node)"
        ls -A | grep -q '^\.null_node\.' && fail "-o on a device node: temporary file left"
    else
        skip "-o on a device node (mknod needs root)"
    fi
    # A symbolic link leads to the file replaced, in that file's folder; its mode and owner stay.
    mkdir -p elsewhere
    echo previous >elsewhere/kept.csv
    chmod 600 elsewhere/kept.csv
    # Another owner than the one writing shows that the owner stays; only root can give it.
    if is_root; then
        chown 65534:65534 elsewhere/kept.csv || fail "chown as root failed"
    else
        skip "-o keeps another user's ownership (chown needs root)"
    fi
    owner=$(stat -c %u:%g elsewhere/kept.csv)
    ln -s elsewhere/kept.csv link.csv
    run to_link 1 "$prog" calc -i "$golden/coils.csv" -o link.csv
    [ -L link.csv ] || fail "-o on a symbolic link: the link was replaced"
    same elsewhere/kept.csv "$golden/coils.csv.expected" "-o through a symbolic link"
    [ "$(stat -c %a elsewhere/kept.csv)" = 600 ] || fail "-o: mode $(stat -c %a elsewhere/kept.csv), expected 600"
    is_root && [ "$(stat -c %u:%g elsewhere/kept.csv)" != "$owner" ] && fail "-o: owner $(stat -c %u:%g elsewhere/kept.csv), expected $owner"
    ls -A elsewhere | grep -q '^\.kept' && fail "-o through a link: temporary file left"
    # A link to a file not there yet makes it.
    ln -s elsewhere/new.csv dangling.csv
    run to_dangling 1 "$prog" calc -i "$golden/coils.csv" -o dangling.csv
    [ -L dangling.csv ] && same elsewhere/new.csv "$golden/coils.csv.expected" "-o through a dangling link"
    # A FIFO is written into: its reader gets the records.
    mkfifo fifo
    cat fifo >fifo.out &
    reader=$!
    run to_fifo 1 "$prog" calc -i "$golden/coils.csv" -o fifo
    wait "$reader"
    [ -p fifo ] || fail "-o on a FIFO: replaced"
    same fifo.out "$golden/coils.csv.expected" "-o on a FIFO"
    # A socket is connected to.
    python3 -c '
import socket, sys
s = socket.socket(socket.AF_UNIX)
s.bind("sock")
s.listen(1)
print(flush=True)
c, _ = s.accept()
with open("sock.out", "wb") as out:
    while data := c.recv(65536):
        out.write(data)
' | {
        read -r _
        run to_socket 1 "$prog" calc -i "$golden/coils.csv" -o sock
    }
    [ -S sock ] || fail "-o on a socket: replaced"
    same sock.out "$golden/coils.csv.expected" "-o on a socket"
    # - is standard output.
    run to_dash 1 "$prog" calc -i "$golden/coils.csv" -o -
    same to_dash.out "$golden/coils.csv.expected" "-o -"
    [ -e ./- ] && fail "-o - made a file named -"
    # sweep -o: the records of the sweep's golden cases, the file named as their format.
    for case in sweep_frequency sweep_diameter_log; do
        mapfile -t args <"$golden/../../design/golden/$case.args"
        output=$case.csv
        printf '%s\n' "${args[@]}" | grep -qx jsonl && output=$case.jsonl
        run "sweep_o_$case" "$(cat "$golden/../../design/golden/$case.status")" "$prog" "${args[@]}" -o "$output"
        same "$output" "$golden/../../design/golden/$case.out" "sweep -o $output"
        [ -s "sweep_o_$case.out" ] && fail "sweep -o $output: also wrote to standard output"
    done
    # Without --format, the name says it.
    args=(sweep --vary L --from 5 --to 10 --steps 2 -D 10 -d 0.5 -N 10 -f 10)
    run sweep_named 0 "$prog" "${args[@]}" -o named.jsonl
    head -c 1 named.jsonl | grep -q '{' || fail "sweep -o named.jsonl: not JSON Lines: $(head -c 100 named.jsonl)"
    run to_folder 2 "$prog" calc -i "$golden/coils.csv" -o elsewhere
    [ "$(cat to_folder.err)" = "lumivex: elsewhere: cannot write to it: Is a directory" ] || fail "-o on a folder: $(cat to_folder.err)"
}

# ---- stalled and slow input streams
group_streams() {
    mkfifo stall
    {
        echo L,D,d,N,f
        yes 10,10,0.5,10,10 | head -n 3000
        exec sleep 30
    } >stall &
    writer=$!
    timeout 3 "$prog" calc -i stall --format csv -j 2 >/dev/full 2>stall.err
    status=$?
    kill "$writer" 2>/dev/null
    wait "$writer" 2>/dev/null
    [ $status -eq 2 ] || fail "full output, stalled input: exit status $status (124: still running after 3 s)"

    # ---- a slow stream shows its header and records before it ends, for each job count
    for jobs in 1 2; do
        mkfifo "slow$jobs"
        {
            head -n 2 computed.csv
            exec sleep 30
        } >"slow$jobs" &
        writer=$!
        "$prog" calc -i "slow$jobs" --format csv -j $jobs -o - >"slow$jobs.out" &
        reader=$!
        for _ in $(seq 100); do
            [ "$(wc -l <"slow$jobs.out")" -ge 2 ] && break
            sleep 0.05
        done
        head -n 2 computed.expected >slow.expected
        same "slow$jobs.out" slow.expected "slow stream, $jobs job(s): the first record before the input ends"
        kill "$writer"
        wait "$writer" "$reader" 2>/dev/null
    done
}

# ---- long lines, many columns, many records
group_robustness() {
    readme_in=$(sed -n 2p "$golden/coils.csv")
    readme_out=$(sed -n 2p "$golden/coils.csv.expected")
    {
        head -n 1 "$golden/coils.csv"
        echo "$readme_in"
        head -c 10485760 /dev/zero | tr '\0' 'x'
        echo
        printf '%s' "$readme_in"
    } >long.csv
    {
        head -n 1 "$golden/coils.csv.expected"
        echo "$readme_out"
        echo ",,,,,,,,,,,,,record,line 3: record longer than 1048576 bytes"
        echo "$readme_out"
    } >long.expected
    run long.csv 1 "$prog" calc -i long.csv -j 2
    same long.csv.out long.expected "10 MB line in CSV"
    # A record of exactly 1 MiB, its LF included, is read.
    {
        head -n 1 "$golden/coils.csv"
        printf '"%s",10,10,0.5,10,10\n' "$(head -c $((1048576 - 20)) /dev/zero | tr '\0' 'n')"
    } >limit.csv
    run limit.csv 0 "$prog" calc -i limit.csv
    [ "$(wc -c <limit.csv.out)" -gt 1048576 ] || fail "a record of 1 MiB was not read"

    first_jsonl=$(sed -n 1p "$golden/coils.jsonl" | sed 's/^\xef\xbb\xbf//')
    first_expected=$(sed -n 1p "$golden/coils.jsonl.expected")
    {
        echo "$first_jsonl"
        printf '{"L":"'
        head -c 10485760 /dev/zero | tr '\0' '1'
        echo '"}'
        printf '%s' "$first_jsonl"
    } >long.jsonl
    {
        echo "$first_expected"
        echo '{"error":{"kind":"record","message":"line 2: record longer than 1048576 bytes"}}'
        echo "$first_expected"
    } >long_jsonl.expected
    run long.jsonl 1 "$prog" calc -i long.jsonl
    same long.jsonl.out long_jsonl.expected "10 MB line in JSON Lines"

    columns=$(awk 'BEGIN { for (i = 1; i <= 3000; i++) printf "c%d,", i }')
    values=$(awk 'BEGIN { for (i = 1; i <= 3000; i++) printf "%d,", i }')
    printf '%sL,D,d,N,f\n%s10,10,0.5,10,10\n' "$columns" "$values" >wide.csv
    run wide 0 "$prog" calc -i wide.csv
    printf '%sL,D,d,N,f,inductance,capacitance,q,resonance,above_resonance,tuning_capacitance,error_field,error_kind,error_message\n%s%s\n' \
        "$columns" "$values" "${readme_out#readme,}" >wide.expected
    same wide.out wide.expected "3000 extra columns"

    # Many records, every worker count: the golden records 2048 times over.
    twice() { cat "$1" "$1" >"$1.2" && mv "$1.2" "$1"; }
    tail -n +2 "$golden/coils.csv" >many.csv.body
    tail -n +2 "$golden/coils.csv.expected" >many_csv.expected.body
    sed 's/^\xef\xbb\xbf//' "$golden/coils.jsonl" >many.jsonl
    cp "$golden/coils.jsonl.expected" many_jsonl.expected
    for _ in $(seq 11); do
        for f in many.csv.body many_csv.expected.body many.jsonl many_jsonl.expected; do twice "$f"; done
    done
    head -n 1 "$golden/coils.csv" | cat - many.csv.body >many.csv
    head -n 1 "$golden/coils.csv.expected" | cat - many_csv.expected.body >many_csv.expected
    for ext in csv jsonl; do
        for jobs in 1 2 4; do
            run "many_$ext.j$jobs" 1 "$prog" calc -i many.$ext -j $jobs
            same "many_$ext.j$jobs.out" many_$ext.expected "$ext, $jobs job(s), many records"
        done
    done
}

# ---- signals: the temporary file goes, nothing appears under the final name
group_signals() {
    make_heavy
    ulimit -c 0
    for sig in INT TERM HUP QUIT PIPE XFSZ; do
        echo previous >"kept_$sig.csv"
        "$prog" calc -i heavy.csv -o "kept_$sig.csv" -j 1 &
        pid=$!
        for _ in $(seq 200); do
            ls -A | grep -q "^\.kept_$sig\.csv\." && break
            sleep 0.05
        done
        ls -A | grep -q "^\.kept_$sig\.csv\." || fail "SIG$sig: no temporary file seen"
        sleep 0.3
        kill -"$sig" "$pid"
        wait "$pid"
        status=$?
        [ "$status" -eq $((128 + $(kill -l "$sig"))) ] || fail "SIG$sig: exit status $status"
        [ "$(cat "kept_$sig.csv")" = previous ] || fail "SIG$sig: output file replaced"
        ls -A | grep -q "^\.kept_$sig" && fail "SIG$sig: temporary file left"
    done

    # A real SIGXFSZ: the file grows past the limit.
    (
        ulimit -f 1
        exec "$prog" calc -i heavy.csv -o limited.csv -j 2
    ) 2>/dev/null
    status=$?
    [ "$status" -eq $((128 + $(kill -l XFSZ))) ] || fail "file size limit: exit status $status"
    ls -A | grep -q '^\.limited' && fail "file size limit: temporary file left"
    [ -e limited.csv ] && fail "file size limit: a partial output appeared"
}

# ---- the progress line: only on a terminal, only after a second
group_progress() {
    make_heavy
    head -n 40001 heavy.csv >progress.csv
    if command -v script >/dev/null; then
        # The input stalls past the delay, so the line shows however fast the machine is.
        script -qec "{ head -n 20001 progress.csv; sleep 1.5; tail -n +20002 progress.csv; } | '$prog' calc --format csv -i - -o progress_tty.out" /dev/null >progress.tty
        grep -q 'lumivex: 40000 records' progress.tty || fail "no progress line on a terminal: $(head -c 200 progress.tty)"
        # Records on that same terminal: no line between them.
        script -qec "{ head -n 20001 progress.csv; sleep 1.5; tail -n +20002 progress.csv; } | '$prog' calc --format csv -i -" /dev/null >progress_same.tty
        grep -q 'lumivex: [0-9]* records' progress_same.tty && fail "progress line among the records on the same terminal"
        grep -c '^0.05,50,0.01,1,1,' progress_same.tty | grep -qx 40000 || fail "records on a terminal: $(grep -c '^0.05' progress_same.tty)"
    else
        echo "skipped: the progress line on a terminal (no script)"
    fi
    run progress_pipe 0 "$prog" calc -i progress.csv -o progress_pipe.csv
    [ -s progress_pipe.err ] && fail "progress line without a terminal: $(head -c 200 progress_pipe.err)"
}

# ---- the program's libraries and its manual page
group_program() {
    if readelf -d "$prog" | grep -i 'NEEDED.*qt'; then fail "lumivex links Qt"; fi
    warnings=$(groff -k -man -Tutf8 -ww -z "$manpage" 2>&1)
    [ -z "$warnings" ] || fail "manual page: $warnings"
}
if ! declare -F "group_$group" >/dev/null; then
    echo "no group '$group'; the groups: $(sed -n 's/^group_\([a-z_]*\)() {$/\1/p' "$0" | paste -sd ' ')"
    exit 2
fi
"group_$group"
if [ "$failures" -ne 0 ]; then
    echo "$group: $failures check(s) failed"
    exit 1
fi
echo "$group: all checks passed"
