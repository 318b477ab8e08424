# A new player in a real window, with the mouse: from the title screen through the first level, played from the first
# guest to the last, and on from the lobby into the second. The measuring script does the clicking.
source "$(dirname "$0")/support.sh"

figures=$("$(dirname "$0")/../../tools/measure/window.sh" "$build") || fail "the player did not get through"
[[ $figures =~ ^first_frame_ms=[0-9]+\ peak_rss_mb=[0-9]+$ ]] || fail "no figures: $figures"
