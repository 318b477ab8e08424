# Shared by the tests of the programs. Their one argument is the build folder.
set -euo pipefail
build=$1
bin=$build/bin
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# refuses TEXT COMMAND...: the command fails, with one line on standard error that holds TEXT.
refuses() {
  local text=$1 status=0
  shift
  timeout 20 "$@" </dev/null >/dev/null 2>"$scratch/stderr" || status=$?
  ((status == 1 || status == 2)) || fail "exit status $status of: $*"
  [ "$(wc -l <"$scratch/stderr")" = 1 ] && grep -qF -- "$text" "$scratch/stderr" ||
    fail "wanted one line with '$text' from: $*; got: $(cat "$scratch/stderr")"
}

# eventually WHAT COMMAND...: the command succeeds within a minute.
eventually() {
  local what=$1 deadline=$((SECONDS + 60))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || fail "gave up waiting until $what"
    sleep 0.2
  done
}
