#!/usr/bin/env bash
# lumivex solve and lumivex sweep through the real program: the golden cases
# of design_cli_reference.py byte for byte, charts drawn by lumivex-plot
# without a display, usage errors, and no Qt in lumivex itself.
# Usage: design_cli_test.sh LUMIVEX GOLDEN_DIR MAN_PAGE WORK_DIR
set -u
prog=$(realpath "$1") golden=$(realpath "$2") manpage=$(realpath "$3") work=$4
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# ---- golden cases
cases=0
for args_file in "$golden"/*.args; do
    name=$(basename "$args_file" .args)
    mapfile -t args <"$args_file"
    stdin=/dev/null
    [ -e "$golden/$name.stdin" ] && stdin="$golden/$name.stdin"
    "$prog" "${args[@]}" <"$stdin" >"$name.out" 2>"$name.err"
    status=$?
    cases=$((cases + 1))
    [ "$status" = "$(cat "$golden/$name.status")" ] || fail "$name: exit status $status"
    cmp -s "$name.out" "$golden/$name.out" || fail "$name: standard output differs"
    cmp -s "$name.err" "$golden/$name.err" || fail "$name: standard error differs: $(cat "$name.err")"
done
[ "$cases" -ge 20 ] || fail "only $cases golden cases found"

# ---- the model choice: a sweep's records are what calc --input writes for
# the same coils with the same options
printf 'L,D,d,N,f\n10,10,0.5,1,10\n10,10,0.5,5,10\n10,10,0.5,9,10\n' >coils.csv
: >coils.jsonl
for n in 1 5 9; do
    printf '{"L":"10","D":"10","d":"0.5","N":"%s","f":"10"}\n' "$n" >>coils.jsonl
done
for model in both physical; do
    for format in csv jsonl; do
        options=(--model "$model" --resistivity 2.65e-8 --former-permittivity 2)
        "$prog" sweep --vary N --from 1 --to 9 --steps 3 -L 10 -D 10 -d 0.5 -f 10 \
            --format "$format" "${options[@]}" >"sweep_$model.$format" 2>/dev/null ||
            fail "sweep --model $model --format $format"
        "$prog" calc -i "coils.$format" "${options[@]}" >"calc_$model.$format" 2>/dev/null
        grep -q physical "sweep_$model.$format" || fail "sweep --model $model: no physical results"
        cmp -s "sweep_$model.$format" "calc_$model.$format" ||
            fail "sweep --model $model --format $format differs from calc --input"
    done
done

solve=(solve turns --inductance 500 -D 10 -d 0.5 -f 10 --close-wound)
"$prog" "${solve[@]}" --model physical >solve_physical.out 2>/dev/null
grep -q '^physical model$' solve_physical.out || fail "solve --model physical: no physical model"
grep -q '^unloaded Q' solve_physical.out && fail "solve --model physical: classic results"
"$prog" "${solve[@]}" --model both --format csv >solve_both.csv 2>/dev/null
head -n 1 solve_both.csv | grep -q ',q,.*,physical_q,' || fail "solve --model both: columns"

# ---- charts: drawn without a display, records unchanged
sweep=(sweep --vary N --from 1 --to 100 --steps 40 --log -L 100 -D 10 -d 0.5 -f 10)
"$prog" "${sweep[@]}" >plain.out 2>/dev/null
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb \
    "$prog" "${sweep[@]}" --plot chart.png --results inductance,q >png.out 2>png.err
[ $? = 0 ] || fail "png chart: exit status, $(cat png.err)"
cmp -s png.out plain.out || fail "png chart: the records changed"
[ -s png.err ] && fail "png chart: unexpected message $(cat png.err)"
file chart.png | grep -q 'PNG image data, 800 x 900' || fail "png chart: $(file chart.png)"
"$prog" "${sweep[@]}" --plot chart.SVG --results resonance >/dev/null 2>svg.err ||
    fail "svg chart: $(cat svg.err)"
grep -q 'viewBox="0 0 800 450"' chart.SVG || fail "svg chart: not one 800 x 450 chart"
# Qt writes the title's Chinese and Latin runs as separate texts.
grep -q '>自谐振频率<' chart.SVG || fail "svg chart: no axis title"
# The golden case sweep_plot_impedance drew five charts of the impedance.
[ "$(grep -c 'viewBox="0 0 800 2250"' impedance.svg)" = 1 ] || fail "impedance chart: not five charts"
grep -q '>阻抗' impedance.svg || fail "impedance chart: no axis title"

# Without the renderer the records still come, and the status says no chart.
mkdir alone && cp "$prog" alone/
alone/lumivex "${sweep[@]}" --plot missing.png >alone.out 2>alone.err
[ $? = 2 ] || fail "no renderer: exit status"
cmp -s alone.out plain.out || fail "no renderer: the records changed"
[ "$(cat alone.err)" = "lumivex: missing.png: lumivex-plot, which draws charts, is not installed" ] ||
    fail "no renderer: $(cat alone.err)"
[ -e missing.png ] && fail "no renderer: a chart appeared"

# The chart draws the calculator's results: a physical sweep beyond its
# ranges keeps its records and draws nothing.
wide=(sweep --vary N --from 10 --to 1000 --steps 3 -L 600 -D 150 -d 0.5 -f 0.1 --model physical)
"$prog" "${wide[@]}" >wide_plain.out 2>/dev/null
"$prog" "${wide[@]}" --plot wide.png >wide.out 2>wide.err
[ $? = 2 ] || fail "wide chart: exit status"
cmp -s wide.out wide_plain.out || fail "wide chart: the records changed"
grep -qF "wide.png: the chart draws the calculator's results" wide.err || fail "wide chart: $(cat wide.err)"
[ -e wide.png ] && fail "wide chart: a chart appeared"

# lumivex never loads Qt; only the renderer does.
ldd "$prog" | grep -qi 'libQt' && fail "lumivex links Qt"

# ---- usage errors: status 2, one message
while IFS='|' read -r name args; do
    # shellcheck disable=SC2086
    "$prog" $args >"usage_$name.out" 2>"usage_$name.err"
    [ $? = 2 ] || fail "usage $name: exit status"
    [ -s "usage_$name.err" ] || fail "usage $name: no message"
    [ -s "usage_$name.out" ] && fail "usage $name: output"
done <<'CASES'
no_spacing|solve turns --inductance 100 -D 10 -d 0.5 -f 10
two_spacings|solve turns --inductance 100 -D 10 -d 0.5 -f 10 -L 10 --pitch 1
no_unknown|solve --inductance 100
length_without_turns|solve length --inductance 100 -D 10 -d 0.5 -f 10
results_without_plot|sweep --vary N --from 1 --to 9 --steps 3 -L 10 -D 10 -d 0.5 -f 10 --results q
gif|sweep --vary N --from 1 --to 9 --steps 3 -L 10 -D 10 -d 0.5 -f 10 --plot a.gif
unknown_result|sweep --vary N --from 1 --to 9 --steps 3 -L 10 -D 10 -d 0.5 -f 10 --plot a.png --results Q
vary|sweep --vary x --from 1 --to 9 --steps 3 -L 10 -D 10 -d 0.5 -N 1 -f 10
missing_input|sweep --vary N --from 1 --to 9 --steps 3 -L 10 -d 0.5 -f 10
no_target|solve turns -D 10 -d 0.5 -f 10 -L 10
targets_unnamed|solve turns --input targets -D 10 -d 0.5 -f 10 -L 10
output_without_input|solve turns --inductance 100 -D 10 -d 0.5 -f 10 -L 10 -o x.csv
CASES
[ "$(cat usage_no_target.err)" = "lumivex: solve turns needs --inductance, or --input FILE (see --help)" ] ||
    fail "no target: $(cat usage_no_target.err)"

# ---- solve --input: blocks solved by several threads come out in input order
{
    echo "inductance,L"
    for i in $(seq 1 2500); do echo "$((i % 997 + 20)),$((i % 40 + 5))"; done
} >targets.csv
"$prog" solve turns --input targets.csv -D 10 -d 0.1 -f 10 -j 1 >one_job.csv
"$prog" solve turns --input targets.csv -D 10 -d 0.1 -f 10 -j 2 -o two_jobs.csv
cmp -s one_job.csv two_jobs.csv || fail "solve --input: -j 2 differs from -j 1"
[ "$(wc -l <one_job.csv)" = 2501 ] || fail "solve --input: $(wc -l <one_job.csv) lines"

# ---- solve --input: headers that cannot serve, status 2 and the reason
while IFS='|' read -r name header args expected; do
    # shellcheck disable=SC2086
    printf '%s\n1,2,3\n' "$header" | "$prog" solve $args --input - --format csv >"header_$name.out" 2>"header_$name.err"
    [ $? = 2 ] || fail "header $name: exit status"
    [ "$(cat "header_$name.err")" = "lumivex: standard input: line 1: $expected" ] ||
        fail "header $name: $(cat "header_$name.err")"
done <<'CASES'
unknown_column|inductance,N,L|turns -D 10 -d 0.5 -f 10|column N is what solve turns finds here; remove it
length_at_pitch|inductance,L|turns -D 10 -d 0.5 -f 10 --pitch 1|column L is what solve turns finds here; remove it
twice|inductance,D,D|length -d 0.5 -f 10 -N 3|the header names column D more than once
lacking|inductance,D|length -f 10|the header row lacks column(s) d, N, and no option gives them (--wire, --turns); the target's column is named inductance
close_wound_pitch|inductance,pitch|turns -D 10 -d 0.5 -f 10 --close-wound|--close-wound sets the pitch to d; the header's column pitch has no place beside it
CASES
[ "$(cat usage_missing_input.err)" = "lumivex: sweep needs -D (see --help)" ] ||
    fail "missing input: $(cat usage_missing_input.err)"

"$prog" solve turns --help >help_turns.out || fail "solve turns --help"
for option in --inductance --diameter --wire --frequency --length --pitch --close-wound --format; do
    grep -q -- "$option" help_turns.out || fail "solve turns --help lacks $option"
done
"$prog" sweep --help >help_sweep.out || fail "sweep --help"
for option in --vary --from --to --steps --log --plot --results --format; do
    grep -q -- "$option" help_sweep.out || fail "sweep --help lacks $option"
done
for option in --inductance --pitch --close-wound --vary --from --steps --log --plot --results; do
    grep -q -- "${option//-/\\\\-}" "$manpage" || fail "manual page lacks $option"
done

echo "$cases golden cases, $failures failure(s)"
[ "$failures" -eq 0 ]
