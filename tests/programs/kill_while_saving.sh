# Kills the game with SIGKILL at random moments while it saves, again and again, and checks at each start that the save
# holds the last record written or the one that was being written: never an older or broken one, never a new player's.
# Arguments: the build folder and how many kills (200 by default). Prints a line of figures at the end.
source "$(dirname "$0")/support.sh"
kills=${2:-200}
data=$scratch/data
lab=$bin/corvessa-lab
command -v jq >/dev/null || fail "jq is needed"

# The coins of the record that the answers of a run last reported as written, or nothing.
last_written() { jq -r 'select(.coins != null) | .coins' "$1" | tail -n 1; }

# What the save may hold at the next start: the record last written, or the one after it.
held=""    # coins written and answered; empty before the first start
next=""    # the coins that were to be written next
saves=0
for ((run = 1; run <= kills + 1; run++)); do
  answers=$scratch/answers.$run
  base=$((run * 1000000))
  {
    echo "wait 5"
    echo "save"
    for ((n = base; n < base + 100000; n++)); do echo "coins $n"; done
  } | "$lab" drive --data-dir "$data" >"$answers" 2>>"$scratch/log" &
  game=$!

  # The state the store started from, as soon as it answers.
  deadline=$((SECONDS + 60))
  until [ "$(grep -c . "$answers" || true)" -ge 2 ]; do
    ((SECONDS < deadline)) || fail "run $run: the save record did not load within a minute"
    kill -0 $game 2>/dev/null || fail "run $run: the game ended early: $(tail -n 5 "$scratch/log")"
    sleep 0.02
  done
  start=$(sed -n 2p "$answers" | jq -r 'if .ok then .save.coin else "error: " + .error end')
  [[ $start =~ ^[0-9]+$ ]] || fail "run $run: no save record to read: $start"
  if [ -n "$held" ] && [ "$start" != "$held" ] && [ "$start" != "$next" ]; then
    fail "run $run started on $start coins, where the last record written had $held and the next $next"
  fi
  held=$start
  next=$base
  ((run > kills)) && break

  # A kill at a random moment of the next half second, in the midst of the saves.
  sleep "0.$(printf '%03d' $((RANDOM % 500)))"
  kill -KILL $game
  wait $game 2>/dev/null || true

  written=$(last_written "$answers")
  if [ -n "$written" ]; then
    held=$written
    next=$((written + 1))
    saves=$((saves + written - base + 1))
  fi
done
kill -KILL $game
wait $game 2>/dev/null || true

kept=$(find "$data" -name 'data.dat.unreadable*' | wc -l)
((kept == 0)) || fail "the store set aside $kept save files that it could not read"
if grep -q "Could not load" "$scratch/log"; then fail "$(grep -m1 "Could not load" "$scratch/log")"; fi
echo "kills: $kills, saves answered: $saves, every start on the last record or the next"
