# corvessa-backend serves its folder, refuses bad input in one line, and stops cleanly.
source "$(dirname "$0")/support.sh"
backend=$bin/corvessa-backend
data=$scratch/data

# start PORT [OPTION...]: sets $server and $port.
start() {
  coproc SERVER { exec "$backend" --port "$1" --data-dir "$data" "${@:2}"; }
  server=$SERVER_PID
  read -r -t 30 line <&"${SERVER[0]}" || fail "the server printed nothing"
  [[ $line =~ ^Listening\ on\ http://127\.0\.0\.1:([1-9][0-9]*)$ ]] || fail "the server printed: $line"
  port=${BASH_REMATCH[1]}
}

stop() {
  kill "-$1" "$server"
  wait "$server" || fail "exit status $? after SIG$1"
}

# answers PATH PATTERN
answers() {
  local answer
  answer=$(exec 3<>"/dev/tcp/127.0.0.1/$port" && printf 'GET %s HTTP/1.1\r\n\r\n' "$1" >&3 && cat <&3)
  [[ $answer == $2 ]] || fail "$1 answered: $answer"
}

start 0
answers /api/remote-config 'HTTP/1.1 200*{}'
echo '{"rate_us": true}' >"$data/remote_config.json"
answers /api/remote-config 'HTTP/1.1 200*{"rate_us":"true"}'
answers /remote_config.json 'HTTP/1.1 404*'
(exec 3<>"/dev/tcp/127.0.0.2/$port") 2>/dev/null && fail "the server listens beyond 127.0.0.1"

refuses "already in use" "$backend" --port "$port" --data-dir "$scratch/other"
refuses --port "$backend" --port 65536 --data-dir "$data"
refuses --data-dir "$backend" --port 0
refuses "data folder" "$backend" --data-dir "$data/remote_config.json"
stop TERM

start "$port"
stop INT

# The creatives come from a folder of their own; without campaigns.json there are none.
mkdir "$scratch/creatives"
printf 'picture' >"$scratch/creatives/tide_icon.png"
start 0 --creatives "$scratch/creatives"
answers /creatives/tide_icon.png $'HTTP/1.1 200*Content-Type: image/png*picture'
answers /creatives/%2e%2e%2fdata%2fremote_config.json 'HTTP/1.1 404*'
answers '/api/camp/get?appId=hotel-corvessa&os=1' 'HTTP/1.1 200*{"code":0,"result":[]}'
stop TERM

[[ $(ldd "$backend") != *SDL* ]] || fail "the server links SDL"
[[ $(ldd "$bin/corvessa") != *httplib* ]] || fail "the game links the HTTP server"
