#!/usr/bin/env python3
"""Level 4's answer times through the line protocol, timed from outside, beside a baseline.

    python3 bench/engine_times.py NEW_ENGINE BASE_ENGINE [POSITIONS]

For every rule set (N 3..6, L 2..N, both rules) it deals POSITIONS positions (default 4) by
random play that completes no line, 2 to about half the lattice's places in, and asks both
cubilon-engine binaries for a level 4 move at the level's own time (MS 0, what the window
uses) and at the protocol's 1000 ms, one request line at a time, the two builds in turn. It
prints, per rule set and build, the median and largest time from writing the line to reading
the answer, and the overall median and largest of each setting.
"""
import itertools
import random
import statistics
import subprocess
import sys
import time


def lines_of(n, length):
    dirs = [d for d in itertools.product((-1, 0, 1), repeat=3)
            if d != (0, 0, 0) and [x for x in d if x][0] > 0]
    out = []
    for p in itertools.product(range(n), repeat=3):
        for d in dirs:
            pts = [tuple(p[a] + d[a] * t for a in range(3)) for t in range(length)]
            if all(0 <= c < n for q in pts for c in q):
                out.append(pts)
    return out


def deal(n, length, plies, rng):
    """Moves of random play in which no move completes a line of the mover's."""
    lines = lines_of(n, length)
    owner = {}
    moves = []
    for ply in range(plies):
        colour = ply % 2
        free = [p for p in itertools.product(range(n), repeat=3) if p not in owner]
        rng.shuffle(free)
        for p in free:
            owner[p] = colour
            if not any(p in l and all(owner.get(q) == colour for q in l) for l in lines):
                moves.append(p)
                break
            del owner[p]
        else:
            break
    return moves


def main():
    builds = sys.argv[1:3]
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 4
    rng = random.Random(2026)
    procs = [subprocess.Popen([b], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                              bufsize=1) for b in builds]
    # The first answer of a process pays for its tables; ask once before timing.
    for p in procs:
        p.stdin.write("3 3 0 4 0 1\n")
        p.stdout.readline()
    times = {}
    print("| set | MS | new median / max ms | base median / max ms |")
    print("|---|---|---|---|")
    for n in range(3, 7):
        for length in range(2, n + 1):
            for rule in (0, 1):
                positions = [deal(n, length, rng.randint(2, n ** 3 // 2), rng) for _ in range(count)]
                for ms in (0, 1000):
                    row = []
                    for b, p in enumerate(procs):
                        took = []
                        for k, moves in enumerate(positions):
                            line = "%d %d %d 4 %d %d %s\n" % (
                                n, length, rule, ms, k + 1,
                                " ".join("%d,%d,%d" % m for m in moves))
                            start = time.perf_counter()
                            p.stdin.write(line)
                            p.stdout.readline()
                            took.append(1000 * (time.perf_counter() - start))
                        times.setdefault((b, ms), []).extend(took)
                        row.append("%.0f / %.0f" % (statistics.median(took), max(took)))
                    print("| %d.%d.%d | %d | %s | %s |" % (n, length, rule, ms, row[0], row[1]),
                          flush=True)
    print()
    for ms in (0, 1000):
        for b, name in enumerate(("new", "base")):
            t = times[(b, ms)]
            print("%s at MS %d: %d answers, median %.1f ms, largest %.1f ms"
                  % (name, ms, len(t), statistics.median(t), max(t)))
    for p in procs:
        p.stdin.close()
        p.wait()


if __name__ == "__main__":
    main()
