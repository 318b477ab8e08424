# The real game in a real window, without a sound device: it resizes, takes a click, and quits cleanly.
source "$(dirname "$0")/support.sh"

Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp -noreset >"$scratch/display" 2>/dev/null &
eventually "the display is up" test -s "$scratch/display"
export DISPLAY=:$(cat "$scratch/display")

XDG_DATA_HOME=$scratch SDL_AUDIODRIVER=none "$bin/corvessa" 2>"$scratch/log" &
game=$!
find_window() { window=$(xdotool search --onlyvisible --name '^Hotel Corvessa$'); }
eventually "the window opens" find_window
xdotool windowsize "$window" 800 600

# At 4:3 and this size, that is where the consent question's Agree and the title screen's Play button are.
agreed() {
  xdotool mousemove --window "$window" 479 359 click 1
  sleep 0.3
  test -s "$scratch/hotel-corvessa/consent.json"
}
eventually "the consent question is answered" agreed
play_is_reported() {
  xdotool mousemove --window "$window" 400 466 click 1
  grep -qs tutorial_begin "$scratch/hotel-corvessa/journal.jsonl"
}
eventually "a click on Play starts the first level" play_is_reported

kill -TERM "$game"
wait "$game" || fail "exit status $?: $(cat "$scratch/log")"
! grep '^error: ' "$scratch/log" || fail "errors in the log"
