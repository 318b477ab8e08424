# Two devices sign in to one account on corvessa-backend: each reaches the same node, nobody else's, and the node
# outlasts a restart of the server.
source "$(dirname "$0")/support.sh"
data=$scratch/data

start() {
  coproc SERVER { exec "$bin/corvessa-backend" --port 0 --data-dir "$data"; }
  server=$SERVER_PID
  read -r -t 30 line <&"${SERVER[0]}" || fail "the server printed nothing"
  [[ $line =~ ^Listening\ on\ http://127\.0\.0\.1:([1-9][0-9]*)$ ]] || fail "the server printed: $line"
  port=${BASH_REMATCH[1]}
}

stop() {
  kill -TERM "$server"
  wait "$server" || fail "exit status $? after SIGTERM"
}

# request METHOD PATH [BODY] [TOKEN]: sets $status and $body.
request() {
  local answer sent=${3:-} authorization=
  [ -z "${4:-}" ] || authorization="Authorization: Bearer $4"$'\r\n'
  answer=$(exec 3<>"/dev/tcp/127.0.0.1/$port" &&
    printf '%s %s HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Type: application/json\r\n%sContent-Length: %d\r\n\r\n%s' \
      "$1" "$2" "$authorization" "${#sent}" "$sent" >&3 && cat <&3)
  status=$(head -n1 <<<"$answer" | cut -d' ' -f2)
  body=${answer#*$'\r\n\r\n'}
}

# member NAME: the text member of $body.
member() {
  sed -n "s/.*\"$1\":\"\\([^\"]*\\)\".*/\\1/p" <<<"$body"
}

# sign_in NAME: sets $user and $token, as a device does: the platform's log-in, then the backend's sign-in.
sign_in() {
  request POST /api/sign-in/platform "{\"name\":\"$1\"}"
  [ "$status" = 200 ] || fail "the platform's log-in of $1 answered $status: $body"
  local platform
  platform=$(member accessToken)
  request POST /api/auth/sign-in '{"provider":"facebook"}' "$platform"
  [ "$status" = 200 ] || fail "the sign-in of $1 answered $status: $body"
  user=$(member userId)
  token=$(member idToken)
}

start
sign_in alice
phone_user=$user phone_token=$token
request GET "/api/database/$phone_user" "" "$phone_token"
[ "$status $body" = "200 null" ] || fail "a new account's node held: $status $body"
request PUT "/api/database/$phone_user" '{"gem":20,"levels":[{"chapterId":1,"id":1,"level":1}]}' "$phone_token"
[ "$status" = 200 ] || fail "the phone's upload answered $status: $body"

sign_in Alice
[ "$user" = "$phone_user" ] || fail "the same account signed in as another user on the tablet"
request GET "/api/database/$user" "" "$token"
[[ $status == 200 && $body == *'"gem":20'* ]] || fail "the tablet read: $status $body"

sign_in mallory
request GET "/api/database/$phone_user" "" "$token"
[ "$status" = 403 ] || fail "another user read alice's node: $status"
request PUT "/api/database/$phone_user" '{"gem":0}' "$token"
[ "$status" = 403 ] || fail "another user wrote alice's node: $status"
request GET "/api/database/$phone_user"
[ "$status" = 401 ] || fail "a request without a token answered $status"
grep -q '"gem":20' "$data/accounts/$phone_user.json" || fail "the node is not kept in its file"
stop

# The tokens and the node outlast the server.
start
request GET "/api/database/$phone_user" "" "$phone_token"
[[ $status == 200 && $body == *'"gem":20'* ]] || fail "after a restart the phone read: $status $body"
request DELETE "/api/database/$phone_user" "" "$phone_token"
[ "$status" = 200 ] || fail "the deletion answered $status"
request GET "/api/database/$phone_user" "" "$phone_token"
[ "$body" = null ] || fail "a deleted node still held: $body"
[ ! -e "$data/accounts/$phone_user.json" ] || fail "the deleted node's file stayed"
stop
