#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The draw team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Measures the program against references built in the same tree, side by side in one run, and
# prints one table with a guide to reading it: each time beside the same work counted in
# instructions under callgrind, which the machine's load does not move. Run by hand on a quiet
# machine; it takes about ten minutes after the build.
# Usage: bash bench/run.sh
# Installs what is missing (as root), builds the benchmarks into build-bench (Release), and runs
# the window measurements on a virtual X display of their own.
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C

if [ "${1:-}" != --on-display ]; then
    source scripts/packages.sh
    install_missing "${BUILD_PACKAGES[@]}" xvfb xauth time libbenchmark-dev openbox valgrind
    echo "Building the benchmarks into build-bench (Release)..."
    if ! log=$(cmake --preset bench 2>&1 && cmake --build --preset bench 2>&1); then
        echo "$log" >&2
        exit 1
    fi
    exec xvfb-run -a -s "-screen 0 1280x1024x24" bash bench/run.sh --on-display
fi

STARTS=9          # starts of the program and of each start reference, taken in turns
CLICKS=5          # processes that each time a repaint and the click
CPU_RUNS=9        # runs of the three cycling windows, and as many of the reference, in turns
MINIMIZED_RUNS=3  # the same with every window minimized
CPU_SECONDS=10
ODDS_RUNS=3       # simulations by draw-odds on one thread, and as many on two
ODDS_DRAWS=200000

export QT_QPA_PLATFORM=xcb
bin=build-bench/bench
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The value of the line "KEY VALUE" in FILE.
value() { awk -v key="$1" '$1 == key { print $2; exit }' "$2"; }
# The median of the numbers on standard input, one a line.
median() {
    sort -g | awk '{ v[NR] = $1 } END {
        if (NR == 0) exit 1
        print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
# The median of column N of FILE.
column_median() { awk -v n="$1" '{ print $n }' "$2" | median; }
calc() { awk "BEGIN { printf \"$1\", $2 }"; }
# $1 / $2 with two decimals, or "-" when $2 is zero.
ratio_of() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
fail() { echo "bench: $*" >&2; exit 1; }
# The share of the machine's processor time that went to anything but idling over one second.
machine_busy() {
    local before after
    before=$(awk '/^cpu / { print $2 + $3 + $4 + $7 + $8, $5 + $6; exit }' /proc/stat)
    sleep 1
    after=$(awk '/^cpu / { print $2 + $3 + $4 + $7 + $8, $5 + $6; exit }' /proc/stat)
    echo "$before $after" | awk '{ busy = $3 - $1; idle = $4 - $2; printf "%.0f", busy * 100 / (busy + idle) }'
}

busy_at_start=$(machine_busy)
echo "Measuring on display $DISPLAY..." >&2

# --- Start to first frame, and peak memory -------------------------------------------------
# One start: appends "start_ms peak_kib to_main_ms application_ms window_ms frame_ms app_kib
# window_kib frame_kib frame_anon_kib frame_file_kib frame_shmem_kib" to the file $1 for the
# command that follows.
start_once() {
    local runs=$1 begin
    shift
    begin=${EPOCHREALTIME/./}
    /usr/bin/time -f 'peak_kib %M' -o "$tmp/time" "$@" >"$tmp/start" 2>/dev/null ||
        fail "$* failed"
    cat "$tmp/time" >>"$tmp/start"
    [ -n "$(value frame_us "$tmp/start")" ] || fail "$* printed no frame"
    awk -v begin="$begin" '{ v[$1] = $2 } END {
        printf "%.3f %d %.3f %.3f %.3f %.3f %d %d %d %d %d %d\n", (v["frame_us"] - begin) / 1e3,
            v["peak_kib"], (v["main_us"] - begin) / 1e3, (v["app_us"] - v["main_us"]) / 1e3,
            (v["window_us"] - v["app_us"]) / 1e3, (v["frame_us"] - v["window_us"]) / 1e3,
            v["app_kib"], v["window_kib"], v["frame_kib"], v["frame_anon_kib"],
            v["frame_file_kib"], v["frame_shmem_kib"] }' "$tmp/start" >>"$runs"
}

# The program and the references its start is measured against: the bare window, the text
# window and the plain build of the main window.
starters=(program bare text plain)
# One start of the one named $1, appended to $tmp/$1.starts, or to the file $2 when given.
start_of() {
    case $1 in
    program) start_once "${2:-$tmp/$1.starts}" "$bin/windowbench" first-frame ;;
    bare) start_once "${2:-$tmp/$1.starts}" "$bin/barewindow" ;;
    *) start_once "${2:-$tmp/$1.starts}" "$bin/barewindow" "$1" ;;
    esac
}
# A first start of each warms the caches; its figures are left out.
for starter in "${starters[@]}"; do
    start_of "$starter" "$tmp/warm"
    size="$(value width "$tmp/start")x$(value height "$tmp/start")"
    program_size=${program_size:-$size}
    [ "$size" = "$program_size" ] ||
        fail "the $starter window ($size) is not the main window's size ($program_size)"
done
qt_version=$(value qt_version "$tmp/start")
for ((i = 0; i < STARTS; ++i)); do
    for starter in "${starters[@]}"; do
        start_of "$starter"
    done
done

# --- Processor time with the windows cycling --------------------------------------------------
# The X server's processor time so far, in clock ticks, when its process can be found.
xserver_pid=$(tr -dc '0-9' <"/tmp/.X${DISPLAY#:}-lock" 2>/dev/null || true)
xserver_ticks() {
    [ -n "$xserver_pid" ] && [ -r "/proc/$xserver_pid/stat" ] || return 0
    sed 's/.*) //' "/proc/$xserver_pid/stat" | awk '{ print $12 + $13 }'
}
ticks_per_second=$(getconf CLK_TCK)
# One run of the command that follows: appends its share of a core to $1.cpu, of which in the
# kernel to $1.kernel, its context switches a second to $1.wakeups, and the X server's share
# meanwhile to $1.xserver.
cycle_once() {
    local name=$1 pid x_before x_after
    shift
    "$@" >"$tmp/cycling" 2>/dev/null &
    pid=$!
    until grep -q '^measuring_from_us' "$tmp/cycling"; do
        kill -0 "$pid" 2>/dev/null || fail "$* ended before measuring"
        sleep 0.02
    done
    x_before=$(xserver_ticks)
    wait "$pid" || fail "$* failed"
    x_after=$(xserver_ticks)
    [ -n "$(value cpu_ms "$tmp/cycling")" ] || fail "$* measured no processor time"
    calc '%.4f\n' "$(value cpu_ms "$tmp/cycling") / $(value wall_ms "$tmp/cycling") * 100" \
        >>"$tmp/$name.cpu"
    calc '%.4f\n' "$(value kernel_ms "$tmp/cycling") / $(value wall_ms "$tmp/cycling") * 100" \
        >>"$tmp/$name.kernel"
    calc '%.2f\n' "$(value switches "$tmp/cycling") / $(value wall_ms "$tmp/cycling") * 1000" \
        >>"$tmp/$name.wakeups"
    if [ -n "$x_before" ] && [ -n "$x_after" ]; then
        calc '%.4f\n' "($x_after - $x_before) / $ticks_per_second * 1000 / \
            $(value wall_ms "$tmp/cycling") * 100" >>"$tmp/$name.xserver"
    fi
}
for ((i = 0; i < CPU_RUNS; ++i)); do
    cycle_once bands "$bin/barewindow" --cycle "$CPU_SECONDS"
    cycle_once program "$bin/windowbench" cpu "$CPU_SECONDS"
done

# --- The same with every window minimized, which takes a window manager -----------------------
openbox >/dev/null 2>&1 &
wm_pid=$!
sleep 1
for ((i = 0; i < MINIMIZED_RUNS; ++i)); do
    cycle_once bands-minimized "$bin/barewindow" --cycle "$CPU_SECONDS" minimized
    cycle_once program-minimized "$bin/windowbench" cpu "$CPU_SECONDS" minimized
done

# --- The same work counted in instructions --------------------------------------------------
# One run of each under callgrind, which counts the instructions the process runs between the
# requests in bench/probes.h and bench/windowbench.cpp, and dumps each count to a file of its own:
# $tmp/NAME.cg.1, $tmp/NAME.cg.2 and so on, with what the command printed in $tmp/NAME.out.
counted() {
    local name=$1
    shift
    valgrind --tool=callgrind --callgrind-out-file="$tmp/$name.cg" "$@" >"$tmp/$name.out" \
        2>"$tmp/$name.log" || fail "$* failed under callgrind: $(tail -n 5 "$tmp/$name.log")"
}
# The instructions counted in the dump $1: its "totals", those since the request that zeroed the
# counts, where its "summary" also holds some of other threads' from before.
instructions() {
    [ -s "$1" ] || fail "callgrind wrote no $1"
    awk '$1 == "totals:" { print $2; exit }' "$1"
}
counted start-program "$bin/windowbench" first-frame
for starter in text plain; do
    counted "start-$starter" "$bin/barewindow" "$starter"
done
counted click "$bin/windowbench" click
counted program-minimized "$bin/windowbench" cpu "$CPU_SECONDS" minimized
counted bands-minimized "$bin/barewindow" --cycle "$CPU_SECONDS" minimized
kill "$wm_pid"
wait "$wm_pid" 2>/dev/null || true
counted program "$bin/windowbench" cpu "$CPU_SECONDS"
counted bands "$bin/barewindow" --cycle "$CPU_SECONDS"

# --- The click on "Generate the groups" against one repaint -----------------------------------
for ((i = 0; i < CLICKS; ++i)); do
    "$bin/windowbench" click >"$tmp/click" 2>/dev/null || fail "windowbench click failed"
    [ -n "$(value click_us "$tmp/click")" ] || fail "windowbench click measured nothing"
    echo "$(value click_us "$tmp/click") $(value repaint_us "$tmp/click")" >>"$tmp/clicks"
done

# --- The draws against their uniform numbers --------------------------------------------------
"$bin/drawbench" >"$tmp/draws" 2>&1 || fail "drawbench failed: $(cat "$tmp/draws")"
draw_median() { awk -v name="$1" '$1 == "median" && $2 == name { print $3 }' "$tmp/draws"; }
draw_numbers() { awk -v name="$1" '$1 == "numbers" && $2 == name { printf "%.0f", $3 }' "$tmp/draws"; }

# --- draw-odds: simulated draws on one and on two threads -------------------------------------
# The value of KEY in the one line "key=value ..." that draw-odds --bench prints into FILE.
odds_value() { tr ' ' '\n' <"$2" | awk -F= -v key="$1" '$1 == key { print $2; exit }'; }
for ((i = 0; i < ODDS_RUNS; ++i)); do
    for threads in 1 2; do
        build-bench/odds/draw-odds --bench --draws "$ODDS_DRAWS" --threads "$threads" --seed 1 \
            >"$tmp/odds" 2>/dev/null || fail "draw-odds --bench failed"
        echo "$(odds_value draws_per_second "$tmp/odds") $(odds_value draw_us "$tmp/odds")" \
            "$(odds_value uniforms_us "$tmp/odds")" >>"$tmp/odds.$threads"
    done
done

# --- The table -------------------------------------------------------------------------------
rows=()
# A row: figure, program, reference, ratio, goal, result.
row() { rows+=("$(printf '| %-41s | %-17s | %-17s | %-5s | %-13s | %-6s |' "$@")"); }
verdict() { awk "BEGIN { print ($1) ? \"pass\" : \"FAIL\" }"; }

# The figure in column $1 of the starts, $2: a time in ms (column 1) or a memory in KiB (column 2).
start_figure() { if [ "$1" = 1 ]; then calc '%.1f ms' "$2"; else calc '%.1f MiB' "$2 / 1024"; fi; }
# A row named $1 of column $2 of the program's starts against those of the reference $3, with the
# goal "at most $4" on the ratio when given.
start_row() {
    local program reference ratio goal="none set" result=-
    program=$(column_median "$2" "$tmp/program.starts")
    reference=$(column_median "$2" "$tmp/$3.starts")
    ratio=$(calc '%.2f' "$program / $reference")
    if [ -n "${4:-}" ]; then
        goal="at most $4"
        result=$(verdict "$ratio <= $4")
    fi
    row "$1" "$(start_figure "$2" "$program")" "$(start_figure "$2" "$reference")" "$ratio" \
        "$goal" "$result"
}
# A row named $1 of the instructions counted for the program, $2, against those of its reference,
# $3, in the unit $4 ("M" or "k"), with the goal "at most $5" on the ratio when given.
instructions_row() {
    local ratio goal="none set" result=- scale
    [ "$4" = M ] && scale=1e6 || scale=1e3
    ratio=$(calc '%.2f' "$2 / $3")
    if [ -n "${5:-}" ]; then
        goal="at most $5"
        result=$(verdict "$ratio <= $5")
    fi
    row "$1" "$(calc "%.1f $4 instr." "$2 / $scale")" "$(calc "%.1f $4 instr." "$3 / $scale")" \
        "$ratio" "$goal" "$result"
}
program_start=$(instructions "$tmp/start-program.cg.1")
start_row "Start, against the text window" 1 text 1.20
instructions_row "... in instructions" "$program_start" "$(instructions "$tmp/start-text.cg.1")" \
    M 1.20
start_row "Peak memory, against the text window" 2 text 1.10
start_row "Start, against the plain build" 1 plain
instructions_row "... in instructions" "$program_start" "$(instructions "$tmp/start-plain.cg.1")" M
start_row "Peak memory, against the plain build" 2 plain

program_cpu=$(median <"$tmp/program.cpu")
bands_cpu=$(median <"$tmp/bands.cpu")
ratio=$(calc '%.2f' "$program_cpu / $bands_cpu")
row "Processor, 3 windows cycling ${CPU_SECONDS} s" "$(calc '%.2f %% of a core' "$program_cpu")" \
    "$(calc '%.2f %% of a core' "$bands_cpu")" "$ratio" "at most 1.10" "$(verdict "$ratio <= 1.10")"
# Under callgrind the process may fall behind its timers, the program more than the reference: the
# instructions are compared a figure's tick.
for name in program bands; do
    ticks=$(value ticks "$tmp/$name.out")
    ticks=${ticks%.*}
    [ -n "$ticks" ] && [ "$ticks" -gt 0 ] || fail "$name ticked no figure under callgrind"
    declare "${name}_per_tick=$(calc '%.0f' "$(instructions "$tmp/$name.cg.1") / $ticks")"
    declare "${name}_ticks=$ticks"
done
instructions_row "... in instructions a figure's tick" "$program_per_tick" "$bands_per_tick" k 1.10
ticks_due=$(calc '%.0f' "$CPU_SECONDS * (1000 / 80 + 2 * 1000 / 60)")
program_wakeups=$(median <"$tmp/program.wakeups")
bands_wakeups=$(median <"$tmp/bands.wakeups")
row "Wakeups, 3 windows cycling" "$(calc '%.1f /s' "$program_wakeups")" \
    "$(calc '%.1f /s' "$bands_wakeups")" "$(ratio_of "$program_wakeups" "$bands_wakeups")" \
    "none set" "-"
program_cpu=$(median <"$tmp/program-minimized.cpu")
bands_cpu=$(median <"$tmp/bands-minimized.cpu")
row "Processor, 3 windows minimized ${CPU_SECONDS} s" "$(calc '%.2f %% of a core' "$program_cpu")" \
    "$(calc '%.2f %% of a core' "$bands_cpu")" "$(ratio_of "$program_cpu" "$bands_cpu")" \
    "none set" "-"
instructions_row "... in instructions" "$(instructions "$tmp/program-minimized.cg.1")" \
    "$(instructions "$tmp/bands-minimized.cg.1")" M
program_wakeups=$(median <"$tmp/program-minimized.wakeups")
bands_wakeups=$(median <"$tmp/bands-minimized.wakeups")
row "Wakeups, 3 windows minimized" "$(calc '%.1f /s' "$program_wakeups")" \
    "$(calc '%.1f /s' "$bands_wakeups")" "$(ratio_of "$program_wakeups" "$bands_wakeups")" \
    "at most 2 /s" "$(verdict "$program_wakeups <= 2")"

click=$(column_median 1 "$tmp/clicks")
repaint=$(column_median 2 "$tmp/clicks")
row 'Click on "Generate the groups"' "$(calc '%.2f ms' "$click / 1e3")" \
    "$(calc '%.2f ms' "$repaint / 1e3")" "$(calc '%.2f' "$click / $repaint")" "none set" "-"
instructions_row "... in instructions" "$(instructions "$tmp/click.cg.2")" \
    "$(calc '%.0f' "$(instructions "$tmp/click.cg.1") / 5")" M

for draw in group knockout; do
    drawn=$(draw_median "${draw}_draw")
    numbers=$(draw_median "${draw}_numbers")
    [ -n "$drawn" ] && [ -n "$numbers" ] || fail "drawbench measured no $draw draw"
    ratio=$(calc '%.2f' "$drawn / $numbers")
    row "${draw^} draw, $(draw_numbers "${draw}_draw") uniform numbers" "$(calc '%.2f us' "$drawn / 1e3")" \
        "$(calc '%.2f us' "$numbers / 1e3")" "$ratio" "at most 1.5" "$(verdict "$ratio <= 1.5")"
done

one_thread=$(column_median 1 "$tmp/odds.1")
two_threads=$(column_median 1 "$tmp/odds.2")
ratio=$(calc '%.2f' "$two_threads / $one_thread")
row "draw-odds, draws/s on 2 threads vs 1" "$(calc '%.0f /s' "$two_threads")" \
    "$(calc '%.0f /s' "$one_thread")" "$ratio" "at least 1.8" "$(verdict "$ratio >= 1.8")"
simulated=$(column_median 2 "$tmp/odds.1")
numbers=$(column_median 3 "$tmp/odds.1")
ratio=$(calc '%.2f' "$simulated / $numbers")
row "draw-odds, one simulated draw" "$(calc '%.2f us' "$simulated")" "$(calc '%.2f us' "$numbers")" \
    "$ratio" "at most 1.5" "$(verdict "$ratio <= 1.5")"

cpu_model=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)
echo
echo "Machine: $cpu_model, $(nproc) cores; Qt $qt_version on xcb (Xvfb); $(g++ -dumpfullversion -dumpversion 2>/dev/null | sed 's/^/g++ /'), Release build."
echo
printf '| %-41s | %-17s | %-17s | %-5s | %-13s | %-6s |\n' Figure Program Reference Ratio Goal Result
printf '|%s|%s|%s|%s|%s|%s|\n' "$(printf -- '-%.0s' {1..43})" "$(printf -- '-%.0s' {1..19})" \
    "$(printf -- '-%.0s' {1..19})" "$(printf -- '-%.0s' {1..7})" "$(printf -- '-%.0s' {1..15})" \
    "$(printf -- '-%.0s' {1..8})"
printf '%s\n' "${rows[@]}"

# The medians of column $1 of the starts of the references and the program, "a / b / c / d", each
# divided by $2 and printed with one decimal.
phases() {
    local starter joined=
    for starter in bare text plain program; do
        joined+="${joined:+ / }$(calc '%.1f' "$(column_median "$1" "$tmp/$starter.starts") / $2")"
    done
    echo "$joined"
}
cat <<EOF

How to read it: each row measures the program and its reference in the same run on this machine;
Program and Reference are medians, Ratio is Program / Reference, and the goal is on the ratio.
- Start: from launching the process to the main window's first frame painted and handed to the X
  server, against references of the same size and place that quit after their first frame
  (bench/barewindow.cpp): the text window, a bare QWidget with one label and one bold button in
  the program's font, which is what any window with text costs; and the plain build, the main
  window's controls (62 editable combo boxes, 62 labels, the buttons) made the obvious Qt way,
  for context. $STARTS starts of each and of a bare QWidget, in turns, after one of each to warm up.
- Peak memory: the largest resident set (GNU time's %M) of those same starts.
- Processor: the program's time, all threads, over $CPU_SECONDS s with the main window, Sweden's group
  (its reveal running) and the knockout pairings open, their figures cycling, as a share of one
  core. The reference is three bare QWidgets of the same sizes, each filling a band along its
  edges in a new colour at the same rates (80, 60 and 60 ms): the least that repainting the
  figures could cost. $CPU_RUNS runs of each, in turns.
- Wakeups: the context switches of the same runs, all threads, a second: each time the process
  slept and was woken, or was put aside for another.
- Minimized: the same measurements with every window minimized at the knockout window's first
  frame, under openbox, while Sweden's reveal runs on; the reference's windows tick on unseen.
  $MINIMIZED_RUNS runs of each, in turns. The goal of at most 2 wakeups a second is on the
  program's figure, not on the ratio.
- Click: what the click handler of "Generate the groups" takes (the draw, the 62 boxes filled,
  Sweden's group window shown), against one repaint() of the whole main window, in the same
  process; $CLICKS processes.
- "... in instructions": the row above's work counted once under callgrind, in instructions the
  process ran (the kernel's and the X server's work left out), which the machine's load does not
  move: the start up to the first frame; the click and one repaint, the average of five; the
  $CPU_SECONDS s minimized; the $CPU_SECONDS s cycling, a figure's tick, as the process may fall
  behind its timers under callgrind ($program_ticks ticks of the program's figures against
  $bands_ticks of the bands, where $ticks_due are due). The goals hold on these ratios too.
- Draws: Google Benchmark's processor time per draw on a seeded source, against taking as many
  uniform numbers, on average, from a source seeded the same; medians of 7 repetitions.
- draw-odds: $ODDS_DRAWS simulated draws (groups, knockout and the tally) on two threads against
  on one, in draws per second; and one draw's time on one thread against the uniform numbers it
  takes, bare; medians of $ODDS_RUNS runs of each.

Where the start goes, median ms, bare window / text window / plain build / program:
to main() $(phases 3 1), application made $(phases 4 1),
window made $(phases 5 1), first frame $(phases 6 1).
Memory resident, MiB, bare window / text window / plain build / program:
with the application $(phases 7 1024), with the window made $(phases 8 1024),
at the first frame $(phases 9 1024), of which private (heap) $(phases 10 1024),
mapped files (libraries, font caches) $(phases 11 1024), shared with the X server $(phases 12 1024).
EOF
echo "Of the processor time while cycling, in the kernel on the process's behalf, share of a" \
    "core, program / reference: $(calc '%.2f' "$(median <"$tmp/program.kernel")") /" \
    "$(calc '%.2f' "$(median <"$tmp/bands.kernel")") %."
if [ -s "$tmp/program.xserver" ] && [ -s "$tmp/bands.xserver" ]; then
    echo "The X server's own time meanwhile, share of a core, program / reference:" \
        "$(calc '%.2f' "$(median <"$tmp/program.xserver")") / $(calc '%.2f' "$(median <"$tmp/bands.xserver")") %."
fi
echo "Other work kept the machine $busy_at_start % busy in the second before the measurements."
if [ "$busy_at_start" -gt 10 ]; then
    echo "That is a busy machine: these ratios are less reliable than on a quiet one."
fi
