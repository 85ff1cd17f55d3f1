#!/usr/bin/env bash
# Plays the game's real window on a virtual X display: finds a button's place through the playtest driver, presses
# it with the mouse and checks in screenshots that it dips, then closes the game as a player would.
# It needs xvfb, xdotool and imagemagick, which the rest of the build does not; the pictures stay in the folder
# it names for a person to look at.
#
#   tools/scripts/check_window.sh [BUILD_FOLDER] [BUTTON]      defaults: build/release Settings
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${1:-build/release}
button=${2:-Settings}
size=540x960
out=build/window-check
# The kit sheet's popup springs in; the press waits until everything stands still.
settleSeconds=2

for tool in Xvfb xdotool import compare python3; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is missing: install the Debian packages xvfb, xdotool and imagemagick" >&2
    exit 2
  fi
done
for program in popcomb popcomb-playtest; do
  [ -x "$build/$program" ] || { echo "Build $build/$program first (make build)" >&2; exit 2; }
done

rm -rf "$out"
mkdir -p "$out"
xvfb=
game=
cleanUp() {
  [ -z "$game" ] || kill "$game" 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
}
trap cleanUp EXIT

# Where the button lies at this size, in window pixels: the driver lays out the same scene the same way.
rect=$(printf '%s\n' '{"do":"step","seconds":2}' '{"do":"ui"}' | "$build/popcomb-playtest" --size "$size" 2>/dev/null |
  python3 -c '
import json, sys
name = sys.argv[1]
for line in sys.stdin:
    reply = json.loads(line)
    for node in reply.get("nodes", []):
        if node["name"] == name and node["pressable"]:
            print(" ".join(str(round(v)) for v in node["rect"]))
            sys.exit(0)
sys.exit("No pressable node named " + name)
' "$button")
read -r x y w h <<<"$rect"
centreX=$((x + w / 2))
centreY=$((y + h / 2))
region="${w}x${h}+${x}+${y}"
echo "$button lies at $region"

displayFile="$out/display"
Xvfb -displayfd 4 -screen 0 "${size}x24" -nolisten tcp 4>"$displayFile" 2>"$out/xvfb.log" &
xvfb=$!
for _ in $(seq 50); do [ -s "$displayFile" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$displayFile")"
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

"$build/popcomb" --data-dir "$out/data" --size "$size" 2>"$out/game.log" &
game=$!
window=$(xdotool search --sync --name '^Popcomb$' | head -1)
sleep "$settleSeconds"

shot() { import -window root "$out/$1.png"; convert "$out/$1.png" -crop "$region" +repage "$out/$1-button.png"; }
differs() { [ "$(compare -metric AE "$out/$1-button.png" "$out/$2-button.png" null: 2>&1 || true)" != 0 ]; }

shot before
xdotool mousemove --window "$window" "$centreX" "$centreY"
sleep 0.3
xdotool mousedown 1
sleep 0.5
shot pressed
xdotool mouseup 1
sleep 0.5
shot released

failed=0
if differs before pressed; then echo "$button dips under the mouse"; else echo "$button did not react to the mouse" >&2; failed=1; fi
# A click may open something over the button, so what follows it is told rather than judged.
if differs before released; then echo "The click changed what shows at $button"; else echo "$button comes back"; fi

kill -TERM "$game"
if wait "$game"; then echo "The game closed cleanly"; else echo "The game did not close cleanly" >&2; failed=1; fi
game=
echo "Pictures in $out"
exit $failed
