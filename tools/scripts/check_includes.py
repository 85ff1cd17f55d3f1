#!/usr/bin/env python3
"""Checks that a folder of src/ includes only from its own tier or a lower one,
and that each library is included only by the folder that wraps it."""

import pathlib
import re
import sys

TIERS = {
    "engine": 1,
    "framework": 2, "kit": 2,
    "ports": 3, "platform": 3, "services": 3,
    "levels": 4, "economy": 4,
    "grid": 5, "shooting": 5, "play": 5,
    "home": 6, "rewards": 6, "collections": 6, "events": 6,
    "minigames": 7,
    "debug": 8,
    "app": 9,
}

LIBRARIES = {
    r"SDL": "engine/window",
    r"GLES3/|EGL/": "engine/render",
    r"box2d/": "engine/physics2d",
    r"bullet/|Bullet|LinearMath/|btBullet": "engine/physics3d",
    r"ft2build|freetype/|hb[.-]|harfbuzz/": "engine/text",
    r"AL/": "engine/audio",
    r"sqlite3": "engine/store",
    r"nlohmann/": "engine/json",
    r"curl/": "engine/http",
    r"stb/": "engine/assets",
    r"spdlog/": "engine/core",
    r"CLI/": "engine/options",
}

INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')


def problem(path, bracket, included):
    if bracket == "<":
        for pattern, folder in LIBRARIES.items():
            if re.match(pattern, included) and not path.startswith(folder + "/"):
                return f"only {folder}/ may include <{included}>"
        return None
    own, other = path.split("/")[0], included.split("/")[0]
    if other not in TIERS:
        return f'"{included}" must be named by its path under src/'
    if TIERS[other] > TIERS[own]:
        return f'{own}/ (tier {TIERS[own]}) may not include "{included}" (tier {TIERS[other]})'
    return None


def main():
    source = pathlib.Path(__file__).resolve().parents[2] / "src"
    failed = False
    for file in sorted([*source.rglob("*.h"), *source.rglob("*.cpp")]):
        path = file.relative_to(source).as_posix()
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            message = match and problem(path, *match.groups())
            if message:
                print(f"src/{path}:{number}: {message}")
                failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
