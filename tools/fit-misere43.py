#!/usr/bin/env python3
"""Fits the "Lose to win" judgement of 4 x 4 x 4 with lines of 3 to exactly valued positions.

    python3 tools/fit-misere43.py engine/data/misere43/labels.txt

The lines come from build/engine/cubilon-label (see its top comment). A logistic regression of
the mover's exact value on the features, with cross-validation on two halves, prints for each
feature set its log-loss and accuracy on the held-out half and its weights over the whole data,
scaled so that the reserve difference weighs 60 as in the engine. "judgement" and "plain" are the
two judgements as the labelling build had them.
"""
import math
import random
import sys


def features(v):
    open_, value, f = v[0], v[2], v[3:]
    ramp = max(0, min(96, 3 * (open_ - 30))) / 96.0  # the open-line weight's growth
    return value > 0, {
        "reserves": f[0] - f[1],
        "parity": 1 if f[2] % 2 else -1,
        "lines": (f[4] - f[5]) / 32.0,
        "lines ramped": ramp * (f[4] - f[5]) / 32.0,
        "free takes": f[6] - f[7],
        "costly reserves": f[9] - f[10],
        "sparing reserves": f[11] - f[12],
        "judgement": f[21] / 60.0,
        "plain": f[22] / 60.0,
    }


def solve(a, b):
    n = len(b)
    m = [a[i][:] + [b[i]] for i in range(n)]
    for c in range(n):
        p = max(range(c, n), key=lambda r: abs(m[r][c]))
        m[c], m[p] = m[p], m[c]
        if abs(m[c][c]) < 1e-12:
            continue
        for r in range(n):
            if r != c:
                k = m[r][c] / m[c][c]
                for j in range(c, n + 1):
                    m[r][j] -= k * m[c][j]
    return [m[i][n] / m[i][i] if abs(m[i][i]) > 1e-12 else 0 for i in range(n)]


def fit(data, names, rows, ridge=1.0):
    xs = [[1.0] + [data[i][1][n] for n in names] for i in rows]
    ys = [1.0 if data[i][0] else 0.0 for i in rows]
    k = len(names) + 1
    w = [0.0] * k
    for _ in range(30):  # Newton steps
        g = [0.0] * k
        h = [[0.0] * k for _ in range(k)]
        for x, t in zip(xs, ys):
            z = max(-30.0, min(30.0, sum(a * b for a, b in zip(w, x))))
            p = 1 / (1 + math.exp(-z))
            for a in range(k):
                g[a] += (p - t) * x[a]
                for b in range(k):
                    h[a][b] += p * (1 - p) * x[a] * x[b]
        for a in range(1, k):
            g[a] += ridge * w[a]
            h[a][a] += ridge
        w = [a - b for a, b in zip(w, solve(h, g))]
    return w


def score(data, names, w, rows):
    loss = hits = 0
    for i in rows:
        x = [1.0] + [data[i][1][n] for n in names]
        z = max(-30.0, min(30.0, sum(a * b for a, b in zip(w, x))))
        p = 1 / (1 + math.exp(-z))
        loss -= math.log(p if data[i][0] else 1 - p)
        hits += (p > 0.5) == data[i][0]
    return loss / len(rows), hits / len(rows)


def main():
    data = []
    for name in sys.argv[1:]:
        with open(name) as f:
            for line in f:
                t = line.split()
                if t and t[0] == "S":
                    data.append(features(list(map(int, t[1:]))))
    rows = list(range(len(data)))
    random.seed(1)
    random.shuffle(rows)
    one, two = rows[: len(rows) // 2], rows[len(rows) // 2 :]
    print(f"{len(data)} positions, the mover wins {sum(d[0] for d in data) / len(data):.3f}")
    for names in (["judgement"], ["plain"], ["reserves", "parity", "lines"],
                  ["reserves", "parity", "lines ramped", "costly reserves", "sparing reserves",
                   "free takes"],
                  ["reserves", "lines ramped", "costly reserves", "sparing reserves"]):
        held = [score(data, names, fit(data, names, a), b) for a, b in ((one, two), (two, one))]
        w = fit(data, names, rows)
        scaled = ", ".join(f"{n} {60 * x / w[1]:.0f}" for n, x in zip(names, w[1:]))
        print(f"{' + '.join(names)}: held-out log-loss {(held[0][0] + held[1][0]) / 2:.3f}, "
              f"accuracy {(held[0][1] + held[1][1]) / 2:.3f}; weights {scaled}")


if __name__ == "__main__":
    main()
