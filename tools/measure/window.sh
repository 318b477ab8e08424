#!/usr/bin/env bash
# The real game in a window on Xvfb, drawn by Mesa's software driver: how long until its first frame, and how much
# memory it takes at most while a new player goes from the title screen through the first level into the second.
# Usage: tools/measure/window.sh [BUILD]   (BUILD defaults to build/release)
# Prints: first_frame_ms=N peak_rss_mb=N. Fails if the player gets stuck, the game exits badly or logs an error.
set -euo pipefail
bin=${1:-build/release}/bin
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy

fail() {
  echo "FAILED: $*" >&2
  exit 1
}
eventually() {
  local what=$1 deadline=$((SECONDS + 90))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || fail "gave up waiting until $what"
    sleep 0.05
  done
}

Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp -noreset >"$scratch/display" 2>/dev/null &
eventually "the display is up" test -s "$scratch/display"
export DISPLAY=:$(cat "$scratch/display")

# Each line of the log with the moment it was written, in milliseconds since the epoch.
stamp() { while IFS= read -r line; do echo "$(date +%s%3N) $line"; done; }
started=$(date +%s%3N)
"$bin/corvessa" --data-dir "$scratch/data" --size 1280x720 2> >(stamp >"$scratch/log" 2>/dev/null) &
game=$!
eventually "the first frame" grep -qs 'First frame shown' "$scratch/log"
first_frame=$(($(grep -m1 'First frame shown' "$scratch/log" | cut -d' ' -f1) - started))

find_window() { window=$(xdotool search --onlyvisible --name '^Hotel Corvessa$'); }
eventually "the window opens" find_window
journal=$scratch/data/journal.jsonl
click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep 0.35
}
clicked_into() {
  click "$1" "$2"
  grep -qs "$3" "$journal"
}
# Where things are at this size: the consent's Agree, the title's Play, the goal panel's Start, then the check-in line,
# the two rooms, the oven, the cleaning trolley and the check-out line, the win screen's Continue and the lobby's Play.
agreed() {
  click 766 455
  test -s "$scratch/data/consent.json"
}
eventually "the consent question is answered" agreed
eventually "Play leads to the first level" clicked_into 640 625 tutorial_begin
eventually "Start starts it" clicked_into 640 476 level_start
round() {
  for spot in "500 547" "149 162" "149 364" "431 205" "149 162" "149 364" "863 212" "149 162" "149 364" "780 547"; do
    click $spot
  done
  grep -qs '"level_end"' "$journal"
}
deadline=$((SECONDS + 180))
until round; do ((SECONDS < deadline)) || fail "the first level was not won"; done
second_level() {
  click 780 542
  click 1096 648
  (($(grep -c '"level_start"' "$journal") >= 2))
}
eventually "the lobby's Play starts the second level" second_level
sleep 3

peak=$(awk '/^VmHWM:/ { printf "%d", $2 / 1024 }' "/proc/$game/status")
kill -TERM "$game"
wait "$game" || fail "exit status $?: $(cat "$scratch/log")"
! grep ' error: ' "$scratch/log" || fail "errors in the log"
echo "first_frame_ms=$first_frame peak_rss_mb=$peak"
