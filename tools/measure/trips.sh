#!/usr/bin/env bash
# Memory over trips between the lobby and a level: a player who has won the first level goes from the lobby into the
# second, looks round, quits it and comes back, again and again. Each screen is drawn by the real renderer (Mesa's
# software driver, off screen), so textures are made and let go as in the game.
# Usage: tools/measure/trips.sh [BUILD] [TRIPS]   (build/release and 50 by default)
# Prints the resident memory in MB after the first trip and after every tenth, then the peak.
set -euo pipefail
lab=${1:-build/release}/bin/corvessa-lab
trips=${2:-50}
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy

coproc lab { exec "$lab" drive --data-dir "$scratch/data" 2>"$scratch/log"; }
# run COMMAND: sends one command to the lab and fails unless it answers "ok".
run() {
  local answer
  echo "$1" >&"${lab[1]}"
  IFS= read -r answer <&"${lab[0]}"
  [[ $answer == *'"ok":true'* ]] || {
    echo "FAILED: '$1' answered $answer" >&2
    exit 1
  }
}
megabytes() { awk "/^$1:/ { printf \"%d\", \$2 / 1024 }" "/proc/$lab_PID/status"; }

for command in "until Splash" "tap Play" "until Hotel_1_1 60" bot "wait 8" "tap Continue" "until Menu 60" "wait 10"; do
  run "$command"
done
for ((trip = 1; trip <= trips; trip++)); do
  for command in "tap Play" "until Pause 60" "wait 5" "shot $scratch/level.png" "tap Pause" "wait 1" "tap Quit" \
    "wait 1" "tap Confirm" "until Menu 60" "wait 5" "shot $scratch/lobby.png" "clock 3600"; do
    run "$command"
  done
  ((trip == 1 || trip % 10 == 0)) && echo "trip=$trip rss_mb=$(megabytes VmRSS)"
done
echo "peak_rss_mb=$(megabytes VmHWM)"
started=$(grep -c '"level_start"' "$scratch/data/journal.jsonl")
((started == trips + 1)) || { echo "FAILED: $started levels started, not $((trips + 1))" >&2; exit 1; }
