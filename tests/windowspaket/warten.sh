# Waits of the desktop tests, sourced by sitzung.sh and installation.sh: each polls for its event
# with a bound.

# The window of a program started in the background, by its exact caption (a regular expression).
warte_auf_fenster() {
  local titel=$1 id
  for _ in $(seq 1 300); do
    id=$(xdotool search --onlyvisible --name "^${titel}\$" 2>/dev/null | head -n1) || true
    [[ -n $id ]] && {
      echo "$id"
      return 0
    }
    sleep 0.2
  done
  return 1
}

# The end of a background child of the calling shell; after 60 s it is ended and the wait fails.
warte_auf_ende() {
  local pid=$1
  for _ in $(seq 1 300); do
    kill -0 "$pid" 2>/dev/null || {
      wait "$pid" 2>/dev/null || true
      return 0
    }
    sleep 0.2
  done
  kill "$pid" 2>/dev/null || true
  return 1
}
