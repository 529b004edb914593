# shellcheck shell=bash
# For scripts that play the real game in a window. Sourcing this starts the script again on a display
# of its own with a window manager, and sets `build` and an empty folder `work`.

build=$(realpath "$(dirname "$0")/../build")

if [[ ${1:-} != --on-display ]]; then
  exec xvfb-run --auto-servernum --server-args="-screen 0 800x1280x24" "$0" --on-display
fi
unset WAYLAND_DISPLAY

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "${0##*/}: $1" >&2; exit 1; }

openbox --sm-disable &>/dev/null &
timeout 20 bash -c 'until wmctrl -m &>/dev/null; do sleep 0.1; done' || fail "no window manager"

# Runs the driver on a data folder, with one command for each further argument.
drive() { printf '%s\n' "${@:2}" | "$build/orbitune-drive" --data-dir "$1"; }

# The driver says where the three controls on the way lie. The window has two pixels to the unit.
mapfile -t clicks < <(
  drive "$work/scout" "frames 300" ui "press play" "frames 90" ui "press level.1" "frames 90" ui |
    jq -r '.controls[]? | select(.name == "play" or .name == "level.1")
           | "\(.x * 2 | round) \(.y * 2 | round)"')
((${#clicks[@]} == 3)) || fail "expected play, level.1 and play, but found ${#clicks[@]} controls"

find_window() {
  timeout 30 xdotool search --sync --onlyvisible --name '^Orbitune$' || fail "no window"
}

# Plays a new profile at 640x1136 for so many seconds. Each click does nothing on the other screens
# and jumps in a run, so going round them needs no knowledge of how fast this machine is.
click_for() {
  local window click until
  window=$(find_window)
  until=$((SECONDS + $1))
  while ((SECONDS < until)); do
    for click in "${clicks[@]}"; do
      # shellcheck disable=SC2086
      xdotool mousemove --window "$window" $click click 1 sleep 0.2
    done
  done
}
