# An installed tree runs from anywhere, and the same seed gives the same picture.
source "$(dirname "$0")/support.sh"

cmake --install "$build" --prefix "$scratch/installed" >/dev/null
mv "$scratch/installed" "$scratch/moved"
cd "$scratch"
for run in a b; do
  printf 'until Splash\nwait 1\nshot %s.png\n' "$run" | moved/bin/corvessa-lab drive --data-dir "$run" >"$run.answers"
  [ "$(grep -c '"ok":true' "$run.answers")" = 3 ] || fail "$(cat "$run.answers")"
done
cmp a.png b.png || fail "two runs gave different pictures"
(($(stat -c %s a.png) > 100000)) || fail "the picture of the title screen is all but empty"

moved/bin/corvessa-lab gallery pictures --size 960x540 >report || fail "$(cat report)"
[ -s pictures/splash.png ] && [ -s pictures/sheet-1.png ] || fail "the gallery left no pictures"
