#!/usr/bin/env python3
"""Plays the main road in the game's real window on a virtual X display, with the real mouse.

A new player taps play, wins level 1 with three aimed shots, sees the level-complete screen and comes home at
level 2. A second new player then shoots level 1 straight up until the moves run out, plays on, runs out again,
closes the offer, retries until no life is left and comes home to the lives countdown. Where each button lies is
read first from the playtest driver, which lays the same screens out the same way; the window itself is only seen
through screenshots, which stay in the output folder (and the README's pictures come from them).

It needs xvfb, xdotool and imagemagick, which the rest of the build does not.

    tools/scripts/play_road_in_window.py [BUILD_FOLDER] [OUTPUT_FOLDER]     defaults: build/release build/window-road
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

SIZE = (540, 960)
# The first balls of level 1 are red, blue, red: each clears the group it is aimed at, lowest row first.
WINNING_TARGETS = [(1, 2), (4, 2), (7, 2)]
# Seconds a ball takes to fly, land and let the next one in.
SHOT_SECONDS = 1.6


class Driver:
    """The playtest driver, spoken to one request at a time."""

    def __init__(self, build):
        self.process = subprocess.Popen([os.path.join(build, "popcomb-playtest"), "--size", "%dx%d" % SIZE],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                        text=True)

    def ask(self, **request):
        self.process.stdin.write(json.dumps(request) + "\n")
        self.process.stdin.flush()
        reply = json.loads(self.process.stdout.readline())
        if not reply.get("ok"):
            sys.exit("The driver refused %s: %s" % (request, reply.get("error")))
        return reply

    def centre(self, name):
        for node in self.ask(do="ui")["nodes"]:
            if node["name"] == name and node["pressable"]:
                x, y, w, h = node["rect"]
                return round(x + w / 2), round(y + h / 2)
        sys.exit("No pressable node named " + name)

    def tap(self, name, seconds=1.0):
        x, y = self.centre(name)
        for phase in ("down", "up"):
            self.ask(do="touch", phase=phase, x=x, y=y)
            self.ask(do="step", frames=1)
        self.ask(do="step", seconds=seconds)

    def close(self):
        self.process.stdin.close()
        self.process.wait()


def learn_places(build):
    """Where the road's buttons and level 1's targets lie, played through once in the driver."""
    places = {}
    driver = Driver(build)
    driver.ask(do="step", seconds=2)
    places["play"] = driver.centre("PlayLevel")
    driver.tap("PlayLevel", seconds=6)
    level = driver.ask(do="level")
    places["barrel"] = tuple(round(v) for v in level["barrel"])
    cells = {(cell["c"], cell["r"]): (round(cell["x"]), round(cell["y"])) for cell in level["cells"]}
    places["targets"] = [cells[target] for target in WINNING_TARGETS]
    for x, y in places["targets"]:
        driver.ask(do="touch", phase="down", x=x, y=y)
        driver.ask(do="step", frames=1)
        driver.ask(do="touch", phase="move", x=x, y=y + 1)
        driver.ask(do="step", frames=6)
        driver.ask(do="touch", phase="up", x=x, y=y + 1)
        driver.ask(do="step", seconds=2.5)
    if driver.ask(do="level")["state"] != "Win":
        sys.exit("The three aimed shots no longer win level 1")
    driver.ask(do="step", seconds=12)
    places["next"] = driver.centre("Next")
    driver.close()

    # The loss road's buttons: a level run out of moves by straight shots.
    driver = Driver(build)
    driver.ask(do="step", seconds=2)
    driver.tap("PlayLevel", seconds=6)
    barrel = driver.ask(do="level")["barrel"]

    def run_out():
        for _ in range(200):
            if "MoreMovesPopup" in driver.ask(do="ui")["screens"]:
                driver.ask(do="step", seconds=1)
                return
            level = driver.ask(do="level")
            if level["ready"] and level["moves"] > 0:
                for phase in ("down", "move", "up"):
                    driver.ask(do="touch", phase=phase, x=barrel[0], y=barrel[1] - 300)
                    driver.ask(do="step", frames=2)
            driver.ask(do="step", seconds=0.5)
        sys.exit("The straight shots no longer run level 1 out of moves")

    run_out()
    places["playOn"] = driver.centre("Play On")
    places["offerClose"] = driver.centre("Close")
    driver.tap("Close")
    places["tryAgain"] = driver.centre("Try Again")
    places["failClose"] = driver.centre("Close")
    while True:
        driver.tap("Try Again", seconds=6)
        if "MoreLivesNavBarScreen" in driver.ask(do="ui")["screens"]:
            break
        run_out()
        driver.tap("Close")
    places["livesClose"] = driver.centre("Close")
    driver.close()
    return places


class Window:
    """The game on its own virtual display, played with xdotool and seen through screenshots."""

    def __init__(self, build, out, data):
        self.out = out
        read, write = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "%dx%dx24" % SIZE,
                                      "-nolisten", "tcp"], pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as display:
            self.env = dict(os.environ, DISPLAY=":" + display.readline().strip())
        for name in ("SDL_VIDEODRIVER", "WAYLAND_DISPLAY"):
            self.env.pop(name, None)
        self.game = subprocess.Popen([os.path.join(build, "popcomb"), "--data-dir", data, "--size", "%dx%d" % SIZE],
                                     env=self.env, stderr=open(os.path.join(out, "game.log"), "a"))
        self.window = self.run("xdotool", "search", "--sync", "--name", "^Popcomb$").split()[0]
        time.sleep(3)

    def run(self, *command):
        return subprocess.run(command, env=self.env, check=True, capture_output=True, text=True).stdout

    def move(self, at):
        self.run("xdotool", "mousemove", "--window", self.window, str(at[0]), str(at[1]))

    def click(self, at, after=1.0):
        self.move(at)
        time.sleep(0.2)
        self.run("xdotool", "mousedown", "1")
        time.sleep(0.1)
        self.run("xdotool", "mouseup", "1")
        time.sleep(after)

    def shoot(self, at, shot=None):
        """Holds the mouse on the point, moves it a pixel so that the barrel follows, and lets go."""
        self.move(at)
        self.run("xdotool", "mousedown", "1")
        self.run("xdotool", "mousemove", "--window", self.window, str(at[0]), str(at[1] + 1))
        time.sleep(0.3)
        if shot:
            self.screenshot(shot)
        self.run("xdotool", "mouseup", "1")
        time.sleep(SHOT_SECONDS)

    def screenshot(self, name):
        path = os.path.join(self.out, name + ".png")
        self.run("import", "-window", "root", path)
        return path

    def pixel(self, at):
        path = self.screenshot("probe")
        text = self.run("convert", path, "-format", "%%[pixel:p{%d,%d}]" % at, "info:")
        values = text[text.index("(") + 1:text.index(")")].split(",")
        return [float(v.rstrip("%")) * (2.55 if v.endswith("%") else 1) for v in values[:3]]

    def is_green_button(self, at):
        """Whether a green button shows there; the point is moved left off its label."""
        red, green, blue = self.pixel((at[0] - 120, at[1]))
        return green > 150 and red < 170 and blue < 120

    def close(self):
        self.game.terminate()
        code = self.game.wait()
        self.xvfb.terminate()
        self.xvfb.wait()
        return code


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build/release"
    out = sys.argv[2] if len(sys.argv) > 2 else "build/window-road"
    for tool in ("Xvfb", "xdotool", "import", "convert"):
        if not shutil.which(tool):
            sys.exit(tool + " is missing: install the Debian packages xvfb, xdotool and imagemagick")
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    places = learn_places(build)
    print("Places:", places)
    failed = False

    with tempfile.TemporaryDirectory() as data:
        window = Window(build, out, data)
        window.screenshot("home")
        window.click(places["play"], after=6)
        targets = places["targets"]
        window.shoot(targets[0], shot="aim")
        for target in targets[1:]:
            window.shoot(target)
        time.sleep(12)
        window.screenshot("level_complete")
        window.click(places["next"], after=4)
        window.screenshot("home_level_2")
        failed |= window.close() != 0

    with tempfile.TemporaryDirectory() as data:
        window = Window(build, out, data)
        window.click(places["play"], after=6)
        barrel = places["barrel"]
        straight = (barrel[0], barrel[1] - 300)

        def run_out(screenshot=None):
            for _ in range(40):
                if window.is_green_button(places["playOn"]):
                    if screenshot:
                        window.screenshot(screenshot)
                    return True
                window.shoot(straight)
            return False

        for attempt in range(5):
            if not run_out("out_of_moves" if attempt == 0 else None):
                print("The moves never ran out on try %d" % (attempt + 1), file=sys.stderr)
                failed = True
                break
            if attempt == 0:
                window.click(places["playOn"], after=2)
                if not run_out():
                    failed = True
                    break
            window.click(places["offerClose"], after=2)
            window.screenshot("level_failed" if attempt == 0 else "level_failed_%d" % (attempt + 1))
            window.click(places["tryAgain"], after=6)
        window.screenshot("out_of_lives")
        # Out of lives: close the lives popup and the fail popup, and watch the countdown go.
        window.click(places["livesClose"], after=1)
        window.click(places["failClose"], after=4)
        window.screenshot("home_countdown")
        time.sleep(3)
        window.screenshot("home_countdown_later")
        failed |= window.close() != 0

    os.remove(os.path.join(out, "probe.png"))
    print("Pictures in " + out)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
