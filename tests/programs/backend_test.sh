#!/usr/bin/env bash
# corvessa-backend: serves its folder, refuses bad input in one line, and stops cleanly.
set -euo pipefail
backend=$1/bin/corvessa-backend
work=$(mktemp -d)
server=
trap '[ -z "$server" ] || kill -KILL "$server"; rm -rf "$work"' EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# start PORT: sets $server and $port.
start() {
  coproc SERVER { exec "$backend" --port "$1" --data-dir "$work/data"; }
  server=$SERVER_PID
  read -r -t 30 line <&"${SERVER[0]}" || fail "the server printed nothing"
  [[ $line =~ ^Listening\ on\ http://127\.0\.0\.1:([1-9][0-9]*)$ ]] || fail "the server printed: $line"
  port=${BASH_REMATCH[1]}
}

stop() {
  kill "-$1" "$server"
  wait "$server" || fail "exit code $? after SIG$1"
  server=
}

# answers PATH PATTERN
answers() {
  local answer
  answer=$(exec 3<>"/dev/tcp/127.0.0.1/$port" && printf 'GET %s HTTP/1.1\r\n\r\n' "$1" >&3 && cat <&3)
  [[ $answer == $2 ]] || fail "$1 answered: $answer"
}

# refuses WORDS ARGUMENTS...
refuses() {
  local said
  said=$(timeout 30 "$backend" "${@:2}" 2>&1) && fail "accepted ${*:2}"
  [[ $said == corvessa-backend:*"$1"* && $said != *$'\n'* ]] || fail "${*:2} gave: $said"
}

start 0
answers /api/remote-config 'HTTP/1.1 200*{}'
echo '{"rate_us": true}' >"$work/data/remote_config.json"
answers /api/remote-config 'HTTP/1.1 200*{"rate_us":"true"}'
answers /remote_config.json 'HTTP/1.1 404*'
(exec 3<>"/dev/tcp/127.0.0.2/$port") 2>/dev/null && fail "the server listens beyond 127.0.0.1"

refuses "already in use" --port "$port" --data-dir "$work/other"
refuses --port --port 65536 --data-dir "$work/data"
refuses --data-dir --port 0
refuses "data folder" --port 0 --data-dir "$work/data/remote_config.json"
stop TERM

start "$port"
stop INT

[[ $(ldd "$backend") != *SDL* ]] || fail "the server links SDL"
[[ $(ldd "$1/bin/corvessa") != *httplib* ]] || fail "the game links the HTTP server"
