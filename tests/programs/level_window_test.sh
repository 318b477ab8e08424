# The first level in a real window, played with the mouse from the first guest to the last.
source "$(dirname "$0")/support.sh"

Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp -noreset >"$scratch/display" 2>/dev/null &
eventually "the display is up" test -s "$scratch/display"
export DISPLAY=:$(cat "$scratch/display")

SDL_AUDIODRIVER=dummy "$bin/corvessa" --data-dir "$scratch/data" --size 1280x720 2>"$scratch/log" &
game=$!
find_window() { window=$(xdotool search --onlyvisible --name '^Hotel Corvessa$'); }
eventually "the window opens" find_window

journal=$scratch/data/journal.jsonl
click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep 0.35
}
# Where things are at this size: the title's Play, the goal panel's Start, and then the check-in line, the two
# rooms, the oven, the cleaning trolley and the check-out line.
clicked_into() {
  click "$1" "$2"
  grep -qs "$3" "$journal"
}
# A new player is asked for consent first.
agreed() {
  click 766 455
  test -s "$scratch/data/consent.json"
}
eventually "the consent question is answered" agreed
eventually "Play leads to the first level" clicked_into 640 625 tutorial_begin
eventually "Start starts it" clicked_into 640 476 level_start

# A player who keeps going round the hotel: seat, cook, serve, clean, check out.
round() {
  for spot in "500 547" "149 162" "149 364" "431 205" "149 162" "149 364" "863 212" "149 162" "149 364" "780 547"; do
    click $spot
  done
  grep -qs '"level_end"' "$journal"
}
# The level lasts about forty seconds: give it three minutes.
deadline=$((SECONDS + 180))
until round; do ((SECONDS < deadline)) || fail "the level was not won: $(tail -3 "$journal")"; done

kill -TERM "$game"
wait "$game" || fail "exit status $?: $(cat "$scratch/log")"
! grep '^error: ' "$scratch/log" || fail "errors in the log"
