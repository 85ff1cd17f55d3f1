#!/usr/bin/env python3
"""Draws level files from pictures: one grid row to a line, a token to a cell.

    tools/level_draw/draw_levels.py pictures.txt content/levels

A picture file holds any number of levels. Each starts with a head line naming its file under the output folder and
its settings; `--` lines start a zone or a puzzle phase of the level above, with settings of their own:

    == LV5/26 shots=24 avg=14 start=r,b
    r r r . b
     r R . b |
    -- phase shots=20

Settings are key=value: `shots`, `avg`, `start` and `random` (colour letters: the starting balls and the colours that
random tiles draw) and any other record field, written as JSON
(`gameMode=1`, `isZoningLevel=true`, `myLevelImage="modes/zone_2"`). Tokens:

    .            empty
    r b g y k c  red, blue, green, yellow, black, cyan; upper case is the locked bubble of that colour
    rk, bc, ...  a two-colour bubble, its colours in the order of the kind's name; RK, BC, ... locked
    U M X L F O ? unbreakable, mini bomb, clone, line burst, fire arrow, pivot, a random colour
    suffixes     ~ iced, @ cloud, # spider web, ^ bird, % bat, & fairies, ! anchor (turning grids)

A row ending in `|` is mirrored about the grid's middle: give its left half (with the middle cell on even rows of an
odd width). Odd rows hold one cell fewer and get their closing DUMMY here.
"""
import json
import pathlib
import re
import sys

COLOURS = {"r": 1, "b": 2, "g": 3, "y": 4, "k": 5, "c": 6}
LOCKS = {"R": 11, "B": 12, "G": 13, "Y": 14, "K": 15, "C": 16}
PAIRS = {"rk": 17, "bc": 19, "yg": 21, "bg": 23, "by": 25, "ry": 27, "rg": 29, "yc": 31, "rc": 33, "br": 35,
         "kb": 39, "kg": 40, "ky": 41, "kc": 42, "gc": 43}
# The two-colour kinds that come locked too, written in upper case.
PAIR_LOCKS = {pair.upper(): kind + 1 for pair, kind in PAIRS.items() if kind <= 35}
SPECIALS = {"U": 37, "M": 44, "X": 45, "L": 46, "F": 47, "O": 38, "?": 53}
FLAGS = {"~": "isIced", "@": "isCloud", "#": "isSpiderWeb", "^": "isBirds", "%": "isBat", "&": "isFairies",
         "!": "isAirCeil"}
DUMMY = 7


def tile(token, where):
    flags = {}
    while token and token[-1] in FLAGS:
        flags[FLAGS[token[-1]]] = True
        token = token[:-1]
    kinds = {".": 0, **COLOURS, **LOCKS, **PAIRS, **PAIR_LOCKS, **SPECIALS}
    if token not in kinds:
        raise SystemExit(f"{where}: no kind is written {token!r}")
    kind = kinds[token]
    if not flags:
        return kind
    return {"BubbleType": kind, **flags}


def row_tiles(line, cells, where):
    tokens = line.split()
    if tokens and tokens[-1] == "|":
        half = tokens[:-1]
        if 2 * len(half) == cells:
            tokens = half + half[::-1]
        elif 2 * len(half) - 1 == cells:
            tokens = half + half[-2::-1]
        else:
            raise SystemExit(f"{where}: half a row of {cells} cells is {(cells + 1) // 2} tokens")
    if len(tokens) != cells:
        raise SystemExit(f"{where}: the row holds {len(tokens)} cells, not {cells}")
    return [tile(token, where) for token in tokens]


def settings(words, where):
    record = {}
    for word in words:
        key, _, value = word.partition("=")
        if key == "shots":
            record["shotsCount"] = int(value)
        elif key == "avg":
            record["avgMovesUsed"] = int(value)
        elif key == "start":
            record["startingBubbles"] = [COLOURS[letter] for letter in value.split(",")]
        elif key == "random":
            record["randomColorList"] = [COLOURS[letter] for letter in value.split(",")]
        else:
            try:
                record[key] = json.loads(value)
            except json.JSONDecodeError:
                raise SystemExit(f"{where}: {key} wants a JSON value, not {value}")
    return record


def grid(record, rows, where):
    width = record.get("Grid_Width", 9)
    record["Grid_Width"] = width
    record["Grid_Height"] = len(rows)
    tiles = []
    for r, (line, at) in enumerate(rows):
        cells = width - (r % 2)
        tiles.append(row_tiles(line, cells, f"{where} line {at}") + ([DUMMY] if r % 2 else []))
    return tiles


def write_grid(head, tiles, indent):
    rows = [", ".join(json.dumps(t, separators=(", ", ": ")) for t in row) for row in tiles]
    pad = " " * (indent + len('"Tiles": [ '))
    return head + '"Tiles": [ ' + (",\n" + pad).join(rows) + " ]"


def write_fields(record, skip):
    parts = []
    for key, value in record.items():
        if key in skip:
            continue
        parts.append(f'"{key}": {json.dumps(value, separators=(", ", ": "))}')
    return ", ".join(parts)


def write_level(record, tiles, phases):
    order = ["shotsCount", "avgMovesUsed", "Grid_Width", "Grid_Height"]
    ordered = {key: record[key] for key in order if key in record}
    ordered.update({key: value for key, value in record.items() if key not in order})
    text = "{ " + write_fields(ordered, set()) + ",\n"
    text += write_grid("  ", tiles, 2)
    if phases:
        text += ',\n  "levelPhases": [\n'
        written = []
        for phase, phaseTiles in phases:
            head = {key: phase[key] for key in order if key in phase}
            head.update({key: value for key, value in phase.items() if key not in order})
            written.append("    { " + write_fields(head, set()) + ",\n" + write_grid("      ", phaseTiles, 6) + " }")
        text += ",\n".join(written) + "\n  ]"
    return text + " }\n"


def main():
    if len(sys.argv) != 3:
        raise SystemExit("usage: draw_levels.py PICTURES OUTPUT_FOLDER")
    source = pathlib.Path(sys.argv[1])
    out = pathlib.Path(sys.argv[2])
    levels = []
    for at, raw in enumerate(source.read_text().splitlines(), 1):
        line = raw.split(";")[0].rstrip()
        if not line.strip():
            continue
        if line.startswith("=="):
            words = line[2:].split()
            levels.append({"name": words[0], "record": settings(words[1:], f"line {at}"), "rows": [], "phases": []})
        elif line.startswith("--"):
            words = line[2:].split()
            levels[-1]["phases"].append({"record": settings(words[1:], f"line {at}"), "rows": []})
        else:
            target = levels[-1]["phases"][-1] if levels[-1]["phases"] else levels[-1]
            target["rows"].append((line, at))
    for level in levels:
        record = level["record"]
        where = level["name"]
        phases = []
        for phase in level["phases"]:
            merged = {"shotsCount": record.get("shotsCount", 50), "Grid_Width": record.get("Grid_Width", 9)}
            merged.update(phase["record"])
            phases.append((merged, grid(merged, phase["rows"], where)))
        if record.get("isPuzzleLevel") and not level["rows"]:
            # A puzzle level starts on its first phase.
            first, firstTiles = phases[0]
            record.setdefault("Grid_Width", first["Grid_Width"])
            record["Grid_Height"] = first["Grid_Height"]
            tiles = firstTiles
        else:
            tiles = grid(record, level["rows"], where)
        path = out / f"{level['name']}.json"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(write_level(record, tiles, phases))
        print(path)


if __name__ == "__main__":
    main()
