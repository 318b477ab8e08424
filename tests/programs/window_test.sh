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

# At 4:3 and this size, that is where the title screen's Play button is.
play_is_reported() {
  xdotool mousemove --window "$window" 400 466 click 1
  grep -qs tutorial_begin "$scratch/hotel-corvessa/journal.jsonl"
}
eventually "a click on Play starts the first level" play_is_reported

kill -TERM "$game"
wait "$game" || fail "exit status $?: $(cat "$scratch/log")"
! grep '^error: ' "$scratch/log" || fail "errors in the log"
