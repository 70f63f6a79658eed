#!/usr/bin/env bash
# The program's load while it waits for the human's move, in a window of a virtual X display: CPU (% of
# one core) with the turn bar running and with the match paused, peak memory and threads, for each render
# driver and window size asked for; then the time it takes to end once asked to quit while paused (the
# same way out as the window's close; the goal is half a second). Needs Xvfb and xdotool (apt-get install xvfb xdotool).
#
#   bench/idle_load.sh [build dir] [driver ...]     e.g. bench/idle_load.sh build/default opengl software
#   WINDOWS="540x960 1080x1920" bench/idle_load.sh  window sizes (default 540x960)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
[ $# -gt 0 ] && shift
drivers=("$@")
[ ${#drivers[@]} -eq 0 ] && drivers=(opengl software)
windows=${WINDOWS:-540x960}
# Seed 2 of Draw gives the human his first turn with a move: his bar runs for 30 s.
seed=2
settle=6
measure=8

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "idle_load: $tool is missing" >&2; exit 1; }
done
work=$(mktemp -d)
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x2000x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
trap 'kill $server 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -1 "$work/display")" SDL_AUDIODRIVER=dummy

ticks=$(getconf CLK_TCK)
cpu_time() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# % of one core over $2 seconds.
load() {
    local before after
    before=$(cpu_time "$1")
    sleep "$2"
    after=$(cpu_time "$1")
    echo "scale=1; ($after - $before) * 100 / $ticks / $2" | bc
}
status() { awk -v key="$2:" '$1 == key {print $2}' "/proc/$1/status"; }
# Milliseconds from a quit request (SDL turns SIGTERM into its quit event) to the end of the program, in
# $closed; run in this shell, which alone can wait for its child.
close_time() {
    local start
    start=$(date +%s%N)
    kill -TERM "$1"
    wait "$1" 2>/dev/null || true
    closed=$((($(date +%s%N) - start) / 1000000))
}

printf '%-9s %-10s %12s %9s %13s %8s %9s\n' driver window "bar running" paused "peak RSS MB" threads "close ms"
for driver in "${drivers[@]}"; do
    for window in $windows; do
        SDL_RENDER_DRIVER=$driver "$build/bin/dominoes" --table draw --window "$window" --seed "$seed" \
            --data-dir "$work/data-$driver-$window" >/dev/null 2>&1 &
        program=$!
        sleep "$settle"
        running=$(load $program $measure)
        # The pause button, at (62, 110) of the 540 x 960 picture.
        id=$(xdotool search --pid $program | tail -1)
        eval "$(xdotool getwindowgeometry --shell "$id")"
        xdotool mousemove --window "$id" $((62 * WIDTH / 540)) $((110 * HEIGHT / 960)) click 1
        sleep 1
        paused=$(load $program $measure)
        peak=$(($(status $program VmHWM) / 1024))
        threads=$(status $program Threads)
        close_time $program
        printf '%-9s %-10s %11s%% %8s%% %13s %8s %9s\n' "$driver" "$window" "$running" "$paused" "$peak" \
            "$threads" "$closed"
    done
done
