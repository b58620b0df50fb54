#!/usr/bin/env bash
# Times the client and a bare Qt window (bench/startup/barewindow.cpp) as whole processes, from just before each
# starts until its first window is shown and painted, under one X display of their own (a new Xvfb), all pinned
# to the same cores; then reads each one's resident memory SETTLE seconds after it showed. The bare window runs
# twice: at Qt's default size for an empty main window, and at the console's size (800x600, its minimum), since
# filling the pixels is part of showing any window of that size. The runs alternate, so that a machine whose
# speed drifts slows all three alike. Prints the
# median of the rounds for each, and the client's figures as a ratio of each bare window's. Run it after a build
# (the benchmarks' targets are part of it); it needs Xvfb and the watcher, which is built where Xlib and the
# damage extension's headers are installed.
#
#     bash tools/time-start-up.sh [ROUNDS]        # default 7; CORES=2,3 picks the cores (default: the last two)
#
# The client loads its dictionary on a worker thread while it starts: on one core (CORES=3) that work adds to
# its time instead of running beside it.
#
# The client runs logged off with a settings store of its own in a temporary directory, never the user's.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR=${BUILD_DIR:-build}
ROUNDS=${1:-7}
if [ "$(nproc)" -ge 2 ]; then
    CORES=${CORES:-$(($(nproc) - 2)),$(($(nproc) - 1))}
else
    CORES=${CORES:-0}
fi
SETTLE=${SETTLE:-3}
CONSOLE_SIZE=800x600
WATCH="$BUILD_DIR/bench/startup/startup_watch"
BARE="$BUILD_DIR/bench/startup/bare_window"
CLIENT="$BUILD_DIR/product/client/component/BrolvaneClient"
for program in "$WATCH" "$BARE" "$CLIENT"; do
    if [ ! -x "$program" ]; then
        echo "Missing $program: build first (cmake --build $BUILD_DIR)." >&2
        exit 1
    fi
done
command -v Xvfb >/dev/null || { echo "Xvfb is missing (apt-get install xvfb)." >&2; exit 1; }

WORK=$(mktemp -d)
XVFB_PID=
cleanup() {
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT

# A display of its own: Xvfb picks a free number and writes it to the descriptor it is given.
exec 3> "$WORK/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp > "$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
exec 3>&-
for _ in $(seq 1 100); do
    [ -s "$WORK/display" ] && break
    sleep 0.05
done
DISPLAY_NUMBER=$(head -1 "$WORK/display" | tr -d '[:space:]')
if [ -z "$DISPLAY_NUMBER" ]; then
    cat "$WORK/xvfb.log" >&2
    echo "Xvfb did not start." >&2
    exit 1
fi
export DISPLAY=":$DISPLAY_NUMBER"
export QT_QPA_PLATFORM=xcb
export XDG_CONFIG_HOME="$WORK/config"
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# One line "shown_ms=… rss_kib=…" per run, appended to the program's file.
run() {
    local name=$1
    shift
    "$WATCH" "$SETTLE" taskset -c "$CORES" "$@" 2>> "$WORK/$name.log" >> "$WORK/$name.runs"
}

# A first run of each warms the file system cache and the font cache; it does not count.
run warm-up "$BARE"
run warm-up "$CLIENT"
: > "$WORK/bare.runs"
: > "$WORK/sized.runs"
: > "$WORK/client.runs"
for _ in $(seq 1 "$ROUNDS"); do
    run bare "$BARE"
    run sized "$BARE" "$CONSOLE_SIZE"
    run client "$CLIENT"
done

median() {
    sed -n "s/.*$1=\([0-9.]*\).*/\1/p" "$2" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

BARE_SHOWN=$(median shown_ms "$WORK/bare.runs")
SIZED_SHOWN=$(median shown_ms "$WORK/sized.runs")
CLIENT_SHOWN=$(median shown_ms "$WORK/client.runs")
BARE_RSS=$(median rss_kib "$WORK/bare.runs")
SIZED_RSS=$(median rss_kib "$WORK/sized.runs")
CLIENT_RSS=$(median rss_kib "$WORK/client.runs")
echo "Start-up to the first painted window and resident memory ${SETTLE} s later; median of ${ROUNDS} rounds," \
    "pinned to cores ${CORES}, display ${DISPLAY}:"
printf '%-34s %12s %16s\n' "program" "shown (ms)" "resident (KiB)"
printf '%-34s %12.1f %16.0f\n' "bare Qt window (floor)" "$BARE_SHOWN" "$BARE_RSS"
printf '%-34s %12.1f %16.0f\n' "bare Qt window, $CONSOLE_SIZE (floor)" "$SIZED_SHOWN" "$SIZED_RSS"
printf '%-34s %12.1f %16.0f\n' "client, logged-off console" "$CLIENT_SHOWN" "$CLIENT_RSS"
ratio() {
    awk -v label="$1" -v shown="$2" -v floorShown="$3" -v rss="$4" -v floorRss="$5" \
        'BEGIN { printf "%-34s %12.2f %16.2f\n", label, shown / floorShown, rss / floorRss }'
}
ratio "ratio to the bare window" "$CLIENT_SHOWN" "$BARE_SHOWN" "$CLIENT_RSS" "$BARE_RSS"
ratio "ratio to the $CONSOLE_SIZE window" "$CLIENT_SHOWN" "$SIZED_SHOWN" "$CLIENT_RSS" "$SIZED_RSS"
