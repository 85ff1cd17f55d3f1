#!/usr/bin/env python3
"""Plays one level by the bot with the game's sound mixed into a WAV file, and prints how loud the mix got.

    tools/scripts/level_sound.py 1 build/level_1.wav

The playtest driver starts a fresh player at the level, mixes everything from the home tab on (its music, the
play button, the level, the level-complete screen) and writes the mix after the limiter; the figures say how far
the raw sum of the voices went past full scale and how deep the limiter had to turn it down.
"""

import json
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
DRIVER = ROOT / "build/release/popcomb-playtest"
# The daily gift and the race's offer would take the first tap on the home tab.
REMOTE = {
    "Platform": {"startDelay": 0, "showAds": False},
    "DailyGiftConfig": {"dailyGiftEnabled": False},
    "EpisodeRaceConfig": {"EpisodeRace": False},
}


def store_for(level: int) -> dict:
    record = {
        "playerData": {"NameIntroductionPanelShown": True},
        "currentlevel": level,
        "currentlevelIndexInFolder": level - 1,
        "currentLoadedLevelFolder": "LV5",
        "currentLives": 5,
    }
    store = {"GameData": json.dumps(record), "SessionRemoveAdsCounter": 0}
    for slot in range(1, 6):
        store[f"Booster{slot}Tutorial"] = 1
    return store


def requests(wav: pathlib.Path) -> list:
    return [
        {"do": "mixdown", "start": True},
        {"do": "step", "seconds": 3},
        {"do": "ui"},
        {"do": "touch", "phase": "down", "x": 270, "y": 752},
        {"do": "touch", "phase": "up", "x": 270, "y": 752},
        {"do": "step", "seconds": 6},
        {"do": "autoplay"},
        {"do": "step", "seconds": 8},
        {"do": "mixdown", "save": str(wav)},
    ]


def main() -> int:
    if len(sys.argv) != 3 or not sys.argv[1].isdigit() or int(sys.argv[1]) < 1:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    level = int(sys.argv[1])
    wav = pathlib.Path(sys.argv[2]).resolve()
    with tempfile.TemporaryDirectory() as folder:
        remote = pathlib.Path(folder, "remote.json")
        store = pathlib.Path(folder, "store.json")
        remote.write_text(json.dumps(REMOTE))
        store.write_text(json.dumps(store_for(level)))
        lines = "".join(json.dumps(request) + "\n" for request in requests(wav))
        run = subprocess.run(
            [DRIVER, "--remote", remote, "--store", store, "--now", "2030-01-07T12:00:00", "--seed", "1"],
            input=lines, capture_output=True, text=True, check=False)
    replies = [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]
    failed = [reply for reply in replies if not reply.get("ok")]
    if run.returncode != 0 or len(replies) != len(requests(wav)) or failed:
        print(run.stderr[-2000:], file=sys.stderr)
        print(failed or f"the driver stopped after {len(replies)} replies", file=sys.stderr)
        return 1
    autoplay, mix = replies[6], replies[-1]
    print(f"level {level}: {autoplay['result']} in {autoplay['shots']} shots; {mix['seconds']:.1f} s written to {wav}")
    print(f"raw peak {mix['rawPeak']:.2f} of full scale, {mix['rawClippedSamples']} raw samples past it; "
          f"after the limiter peak {mix['peak']:.3f}, deepest gain {mix['lowestGain']:.2f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
