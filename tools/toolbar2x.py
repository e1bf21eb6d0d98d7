#!/usr/bin/env python3
"""Writes the 2x toolbar images res/toolbar/NAME@2x.xpm from the 16 x 15 ones.

Each pixel becomes four by the EPX rule (Scale2x): a corner of the four takes the colour of its
two outer neighbours when they agree and the other two differ, so diagonal edges and round
shapes come out as smooth steps of the finer grid instead of doubled blocks, and no colour is
ever blended. Run it after editing a 1x image: python3 tools/toolbar2x.py
"""
import glob
import os
import re

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "res", "toolbar")


def scale2x(rows):
    h, w = len(rows), len(rows[0])

    def at(x, y):
        return rows[min(max(y, 0), h - 1)][min(max(x, 0), w - 1)]

    out = [[None] * (2 * w) for _ in range(2 * h)]
    for y in range(h):
        for x in range(w):
            p = at(x, y)
            a, b, c, d = at(x, y - 1), at(x + 1, y), at(x - 1, y), at(x, y + 1)
            e = [p, p, p, p]
            if c == a and c != d and a != b:
                e[0] = a
            if a == b and a != c and b != d:
                e[1] = b
            if d == c and d != b and c != a:
                e[2] = c
            if b == d and b != a and d != c:
                e[3] = d
            out[2 * y][2 * x], out[2 * y][2 * x + 1] = e[0], e[1]
            out[2 * y + 1][2 * x], out[2 * y + 1][2 * x + 1] = e[2], e[3]
    return ["".join(r) for r in out]


for path in sorted(glob.glob(os.path.join(here, "*.xpm"))):
    if path.endswith("@2x.xpm"):
        continue
    text = open(path).read()
    strings = re.findall(r'"((?:[^"\\]|\\.)*)"', text)
    w, h, ncolors, cpp = map(int, strings[0].split())
    assert cpp == 1, path
    colours = strings[1 : 1 + ncolors]
    rows = strings[1 + ncolors : 1 + ncolors + h]
    big = scale2x(rows)
    name = os.path.basename(path)[:-4]
    comment = re.search(r"/\* XPM \*/\n(/\*.*?\*/)", text)
    lines = ["/* XPM */"]
    if comment:
        lines.append(comment.group(1)[:-3].rstrip() + " (2x, made by tools/toolbar2x.py) */")
    lines.append("static const char* const %s_2x_xpm[] = {" % re.sub(r"\W", "_", name))
    body = ['"%d %d %d 1"' % (2 * w, 2 * h, ncolors)] + ['"%s"' % c for c in colours] + ['"%s"' % r for r in big]
    lines.append(",\n".join(body) + "};")
    open(os.path.join(here, name + "@2x.xpm"), "w").write("\n".join(lines) + "\n")
