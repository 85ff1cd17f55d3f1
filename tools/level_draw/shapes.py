#!/usr/bin/env python3
"""A small shape language for level pictures: a silhouette, a colour pattern laid over it and the specials placed
on it, all mirror-symmetric, written as pictures for draw_levels.py.

    tools/level_draw/shapes.py plan.txt > pictures.txt

Each plan line is one level:

    LV5/61 shape=heart w=9 h=10 colours=rbgy pattern=blocks specials=lock:ring,ice:low shots=30 [record fields]

Shapes, patterns and placements are the functions below; `specials` is a comma list of what:where. `pattern=mosaic`
colours the silhouette in groups of one or two bubbles, `pattern=mosaic:rings` does so after a pattern where it can,
`group=3` allows groups of three and `seed=...` varies the choice. Record fields (gameMode=1, isMutationLevel=true,
random=r,b,g, ...) pass through to the picture's head line.
"""
import math
import random
import sys

LETTER = {"lock": str.upper}
SUFFIX = {"ice": "~", "cloud": "@", "web": "#", "bird": "^", "bat": "%", "fairy": "&", "anchor": "!"}
REPLACE = {"bomb": "M", "clone": "X", "burst": "L", "arrow": "F", "stone": "U", "random": "?", "pivot": "O"}
PAIRS = ["ry", "bg", "rg", "by", "bc", "yg", "rc", "yc", "gc", "br", "rk", "kb", "kg", "ky", "kc"]
LOCKABLE_PAIRS = {"rk", "bc", "yg", "bg", "by", "ry", "rg", "yc", "rc", "br"}


def x_of(r, c, w):
    """The cell's distance from the grid's middle, in cells; odd rows sit half a cell to the right."""
    return c + 0.5 * (r % 2) - (w - 1) / 2


# Silhouettes: (x, y, w, h) -> filled. y runs 0 at the top to h - 1; every shape keeps its top row wide enough to
# hold what hangs below it.
def s_block(x, y, w, h):
    return True


def s_funnel(x, y, w, h):
    return abs(x) <= (w - 1) / 2 - y * (w - 3) / (2 * max(1, h - 1)) + 0.01


def s_diamond(x, y, w, h):
    mid = (h - 1) / 2
    half = (w - 1) / 2 * (1 - abs(y - mid) / (mid + 1)) + 0.6
    return y == 0 and abs(x) <= 1.5 or abs(x) <= half


def s_heart(x, y, w, h):
    u = abs(x) / ((w - 1) / 2 + 0.5)
    v = y / max(1, h - 1)
    if v < 0.35:
        lobe = (u - 0.5) ** 2 + ((v - 0.2) / 0.35) ** 2
        return lobe <= 0.36 or (u < 0.15 and v > 0.1)
    return u <= (1 - v) * 1.25


def s_arch(x, y, w, h):
    return y < 3 or abs(x) >= (w - 1) / 2 - 2.4 + 0.01


def s_comb(x, y, w, h):
    return y < 2 or int(abs(x) + 0.5) % 3 != 1


def s_hourglass(x, y, w, h):
    mid = (h - 1) / 2
    return abs(x) <= 1.2 + ((w - 1) / 2 - 1.2) * abs(y - mid) / max(1, mid)


def s_ring(x, y, w, h):
    cy = (h - 1) / 2
    d = math.hypot(x / ((w - 1) / 2 + 0.5), (y - cy) / (cy + 0.5))
    return y == 0 or 0.5 <= d <= 1.0


def s_crown(x, y, w, h):
    return y >= 2 and (y < h - 1 or abs(x) < (w - 1) / 2 - 0.5) or int(abs(x) + 0.5) % 2 == 0


def s_tree(x, y, w, h):
    tier = y % 3
    return abs(x) <= 0.6 + tier * (w - 1) / 6 + y * 0.15 if y < h - 2 else abs(x) < 1


def s_cross(x, y, w, h):
    return abs(x) <= 1.1 or abs(y - (h - 1) / 2) <= 1.0 or y == 0


def s_wave(x, y, w, h):
    return y < h - 3 or y < h - 3 + 3 * (0.5 + 0.5 * math.cos(abs(x) * 1.3))


def s_mushroom(x, y, w, h):
    cap = max(3, h // 2)
    return y < cap and abs(x) <= (w - 1) / 2 - max(0, cap - 2 - y) * 0.0 or abs(x) <= 1.1


def s_bells(x, y, w, h):
    side = (w - 1) / 4
    return y < 2 or abs(abs(x) - side) <= 0.6 + y * 0.25


def s_stairs(x, y, w, h):
    return abs(x) <= (w - 1) / 2 - max(0, (y - 1)) // 2 * 1.0 + 0.01


SHAPES = {name[2:]: fn for name, fn in globals().items() if name.startswith("s_")}


# Colour patterns: (x, y, colours) -> a colour letter; symmetric since they read |x|.
def p_blocks(x, y, n):
    return (int(abs(x) / 1.6) + y // 2) % n


def p_bands(x, y, n):
    return y // 2 % n


def p_rings(x, y, n):
    return int(math.hypot(x, y * 0.9) / 1.4) % n


def p_chevron(x, y, n):
    return int((abs(x) + y) / 1.7) % n


def p_stripes(x, y, n):
    return (int(abs(x) / 1.1) + y // 3) % n


def p_diagonal(x, y, n):
    return int((abs(x) * 0.8 - y) / 1.5 + 100) % n


def p_checker(x, y, n):
    return (int(abs(x) + 0.5) // 2 + y // 2 * 2 + (y % 2)) % n


def p_pairs(x, y, n):
    return (int(abs(x) / 2.2) * 2 + y // 2 + y % 2 * 3) % n


PATTERNS = {name[2:]: fn for name, fn in globals().items() if name.startswith("p_")}
# Not a cell function: `mosaic` or `mosaic:PATTERN` colours the whole silhouette at once (see mosaic below).
MOSAIC = "mosaic"


# Where a special goes: (x, y, w, h) -> placed.
def at_ring(x, y, w, h):
    return (int(abs(x) + 0.5) + y) % 4 == 2


def at_low(x, y, w, h):
    return y >= h - 2


def at_middle(x, y, w, h):
    return abs(x) < 0.7 and y in (h // 2, h // 2 + 1)


def at_centre(x, y, w, h):
    """The middle cell of the middle row, or of the row above it where the middle row is odd and has no middle."""
    return abs(x) < 0.2 and y == h // 2 - h // 2 % 2


def at_edges(x, y, w, h):
    return abs(x) >= (w - 1) / 2 - 0.6 and y % 3 == 2


def at_row(x, y, w, h):
    return y == h // 2 and abs(abs(x) - 2) < 0.6


def at_top(x, y, w, h):
    return y == 1 and int(abs(x) + 0.5) % 3 == 1


def at_scatter(x, y, w, h):
    return (int(abs(x) * 2) * 7 + y * 5) % 11 == 3


def at_column(x, y, w, h):
    return abs(x) < 0.7 and y >= 2


def at_pillars(x, y, w, h):
    return abs(abs(x) - (w - 1) / 4) < 0.6 and y in (h - 3, h - 2)


def at_bottom(x, y, w, h):
    return y == h - 1


def at_all(x, y, w, h):
    return True


def at_inner(x, y, w, h):
    return y >= 1 and abs(x) < (w - 1) / 2 - 0.6


def at_hub(x, y, w, h):
    """The six cells around the middle one (a turning grid's anchors about its pivot)."""
    return 0.4 < math.hypot(x, y - (h // 2 - h // 2 % 2)) < 1.2


PLACES = {name[3:]: fn for name, fn in globals().items() if name.startswith("at_")}


def neighbours(r, c, rows):
    """The cells beside (r, c) that lie on the grid; odd rows sit half a cell to the right."""
    for dr, dce, dco in ((-1, -1, 0), (-1, 0, 1), (1, -1, 0), (1, 0, 1), (0, -1, -1), (0, 1, 1)):
        nr, nc = r + dr, c + (dce if r % 2 == 0 else dco)
        if 0 <= nr < len(rows) and 0 <= nc < len(rows[nr]):
            yield nr, nc


def mosaic(rows, w, colours, seed, base=None, most=2):
    """Colours the filled cells ("x") so that no group of one colour holds more than `most` bubbles (two unless the
    plan says `group=3`): every pop takes a shot of its own and the picture comes down piece by piece. Mirror cells
    share a colour; a cell takes the colour of the base pattern where it fits, and the seed picks among the others,
    so that two levels on one silhouette still differ."""
    pick = random.Random(seed)

    def mirror(r, c):
        return r, len(rows[r]) - 1 - c

    def group(r, c):
        seen = {(r, c)}
        todo = [(r, c)]
        while todo:
            cr, cc = todo.pop()
            for nr, nc in neighbours(cr, cc, rows):
                if (nr, nc) not in seen and rows[nr][nc] == rows[r][c]:
                    seen.add((nr, nc))
                    todo.append((nr, nc))
        return seen

    for r, row in enumerate(rows):
        for c in range((len(row) + 1) // 2):
            if row[c] != "x":
                continue
            mr, mc = mirror(r, c)
            fits = []
            for colour in colours:
                row[c] = rows[mr][mc] = colour
                if len(group(r, c)) <= most:
                    fits.append(colour)
            # A cell beside a lone bubble of a fitting colour makes it a pair half of the time.
            lone = [rows[nr][nc] for nr, nc in neighbours(r, c, rows) if rows[nr][nc] in fits]
            wanted = colours[PATTERNS[base](x_of(r, c, w), r, len(colours))] if base else None
            if wanted in fits and pick.random() < 0.8:
                choice = wanted
            elif lone and pick.random() < 0.5:
                choice = pick.choice(lone)
            else:
                choice = pick.choice(fits or list(colours))
            row[c] = rows[mr][mc] = choice


def plan_grid(shape, w, h, colours, pattern, specials, seed="", most=2):
    rows = []
    # A silhouette with a narrow top hangs from a beam, so that no single shot at its neck drops it all.
    top = sum(1 for c in range(w) if SHAPES[shape](x_of(0, c, w), 0, w, h))
    beam = 2 if top < 0.7 * w else 0
    for y in range(h):
        cells = []
        for c in range(w - (y % 2)):
            x = x_of(y, c, w)
            if y >= beam and not SHAPES[shape](x, y, w, h):
                cells.append(".")
                continue
            cells.append("x" if pattern.startswith(MOSAIC) else colours[PATTERNS[pattern](x, y, len(colours))])
        rows.append(cells)
    if pattern.startswith(MOSAIC):
        mosaic(rows, w, colours, seed, pattern.partition(":")[2] or None, most)
    for y, cells in enumerate(rows):
        for c, token in enumerate(cells):
            if token == ".":
                continue
            x = x_of(y, c, w)
            for what, where in specials:
                if not PLACES[where](x, y, w, h):
                    continue
                if what == "lock" and (len(token) == 1 or token in LOCKABLE_PAIRS):
                    token = token.upper()
                elif what == "pair":
                    token = next((p for p in PAIRS if token in p and all(ch in colours for ch in p)), token)
                elif what in REPLACE:
                    token = REPLACE[what]
                elif what in SUFFIX and token.lower() in "rbgykc" or len(token) == 2:
                    token = token + SUFFIX.get(what, "")
            cells[c] = token
    hang(rows, w)
    return rows


def hang(rows, w):
    """Empties what would hang from nothing, so that a silhouette never leaves a loose bubble."""
    held = [[False] * len(row) for row in rows]
    todo = [(0, c) for c, t in enumerate(rows[0]) if t != "."]
    for r, c in todo:
        held[r][c] = True
    while todo:
        r, c = todo.pop()
        for dr, dce, dco in ((-1, -1, 1), (-1, 0, 0), (1, -1, 1), (1, 0, 0), (0, -1, -1), (0, 1, 1)):
            nr, nc = r + dr, c + (dce if r % 2 == 0 else dco)
            if 0 <= nr < len(rows) and 0 <= nc < len(rows[nr]) and not held[nr][nc] and rows[nr][nc] != ".":
                held[nr][nc] = True
                todo.append((nr, nc))
    for r, row in enumerate(rows):
        for c in range(len(row)):
            if not held[r][c]:
                row[c] = "."


def main():
    for raw in open(sys.argv[1]).read().splitlines():
        line = raw.split(";")[0].strip()
        if not line:
            continue
        if line.startswith("--") or line.startswith("=="):
            print(line)
            continue
        words = line.split()
        name, fields = words[0], dict(word.partition("=")[::2] for word in words[1:])
        shape = fields.pop("shape", "block")
        w = int(fields.pop("w", "9"))
        h = int(fields.pop("h", "8"))
        colours = fields.pop("colours", "rby")
        pattern = fields.pop("pattern", "blocks")
        specials = [tuple(s.split(":")) for s in fields.pop("specials", "").split(",") if s]
        seed = fields.pop("seed", name)
        most = int(fields.pop("group", "2"))
        head = "==" if not name.startswith("-") else "--"
        extra = " ".join(f"{k}={v}" for k, v in fields.items())
        if w != 9:
            extra += f" Grid_Width={w}"
        print(f"{head} {name.lstrip('-')} {extra}".rstrip())
        rows = plan_grid(shape, w, h, colours, pattern, specials, seed, most)
        if fields.get("gameMode") == "1" and not any("^" in token for row in rows for token in row):
            # A bird level needs a bird: the lowest bubble of the middle takes one.
            for row in reversed(rows):
                middle = (len(row) - 1) // 2
                if row[middle] != "." and row[middle][0] in "rbgykcRBGYKC":
                    row[middle] += "^"
                    break
        for cells in rows:
            print(" ".join(cells))


if __name__ == "__main__":
    main()
