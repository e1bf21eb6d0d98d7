#!/usr/bin/env python3
"""Reads cubilon-match game lines (CUBILON_MATCH_VERBOSE=2) and tells, per game, where the lines
died and how hard each side pressed; writes the positions worth a longer look.

  tools/normal-ln.py games FILE...                 one table row per game
  tools/normal-ln.py summary FILE...               the same by set, pairing and opening
  tools/normal-ln.py curve FILE...                 lines still open for each side, by ply
  tools/normal-ln.py depth FILE...                 the searches' depths while lines were open
  tools/normal-ln.py pressing FILE...              threats and proven scores by player
  tools/normal-ln.py positions MS FILE... > REQ    cubilon-engine requests: the critical positions
  tools/normal-ln.py decided MS FILE... > REQ      the same for the decided games only
  tools/normal-ln.py everywhere MS FILE... > REQ   every position whose mover still has a line
  tools/normal-ln.py verdicts REQ ANSWERS          the answers to REQ, by game and side
  tools/normal-ln.py review REQ ANSWERS            cubilon-engine's answers to the critical
                                                   positions beside the game's own 1 s move

A line is open for a colour while it holds no stone of the other. A threat is a move that brings
an open line of the mover's to one short of L. A line dies for a colour at the ply of the other's
first stone in it; "dead" is the ply (1-based move number) after which no line is open for that
colour. The critical positions are chosen by critical() below.
"""
import sys
from collections import Counter

WIN = 30000
PROVEN = WIN - 1000
DIRS = [(1, 0, 0), (0, 1, 0), (0, 0, 1), (1, 1, 0), (1, -1, 0), (1, 0, 1), (1, 0, -1),
        (0, 1, 1), (0, 1, -1), (1, 1, 1), (1, 1, -1), (1, -1, 1), (1, -1, -1)]
COLOUR = ("White", "Black")  # by ply parity: White moves first


def lines_of(n, length):
    out = []
    for i in range(n):
        for j in range(n):
            for k in range(n):
                for d in DIRS:
                    end = (i + d[0] * (length - 1), j + d[1] * (length - 1), k + d[2] * (length - 1))
                    if all(0 <= c < n for c in end):
                        out.append([(i + d[0] * s, j + d[1] * s, k + d[2] * s)
                                    for s in range(length)])
    return out


def parse(line):
    """(white, black, n, len, rule, moves, result); each move ((i,j,k), source, score, depth)
    with source None for the opening's given moves."""
    head, rest = line.split(":", 1)
    players, setname = head.split(" ")
    white, black = players.split("-")
    n, length, rule = (int(x) for x in setname.split("."))
    body, result = rest.rsplit("->", 1)
    moves = []
    for tok in body.split():
        parts = tok.split(":")
        place = tuple(int(c) for c in parts[0].split(","))
        if len(parts) == 1:
            moves.append((place, None, 0, 0))
        else:
            moves.append((place, parts[1], int(parts[2]), int(parts[3])))
    return white, black, n, length, rule, moves, int(result)


def read(files):
    games = []
    for name in files:
        with open(name) as f:
            for number, line in enumerate(f, 1):
                if "->" in line:
                    games.append((f"{name}:{number}",) + parse(line.strip()))
    return games


def analyse(game):
    tag, white, black, n, length, rule, moves, result = game
    lines = lines_of(n, length)
    through = {}
    for li, line in enumerate(lines):
        for p in line:
            through.setdefault(p, []).append(li)
    count = [[0, 0] for _ in lines]
    open_for = [len(lines), len(lines)]
    dead = [None, None]
    threats = [0, 0]
    doubles = [0, 0]  # moves after which the mover could complete lines at two places
    best = [0, 0]  # most stones in a line still open for the colour
    taken = set()
    curve = [tuple(open_for)]  # lines open for White, for Black, after each ply
    for ply, (place, _, _, _) in enumerate(moves, 1):
        c = (ply - 1) % 2
        taken.add(place)
        made = 0
        for li in through[place]:
            if count[li][c] == 0:
                open_for[1 - c] -= 1
            count[li][c] += 1
            if count[li][1 - c] == 0:
                best[c] = max(best[c], count[li][c])
                if count[li][c] == length - 1:
                    made += 1
        if made:
            threats[c] += 1
            completing = {p for li, line in enumerate(lines)
                          if count[li][1 - c] == 0 and count[li][c] == length - 1
                          for p in line if p not in taken}
            if len(completing) >= 2:
                doubles[c] += 1
        for s in (0, 1):
            if open_for[s] == 0 and dead[s] is None:
                dead[s] = ply
        curve.append(tuple(open_for))
    sources = [Counter(), Counter()]
    proven = [None, None]  # first ply with a proven score, by the mover
    for ply, (_, source, score, _) in enumerate(moves, 1):
        c = (ply - 1) % 2
        if source is None:
            continue
        sources[c][source] += 1
        if abs(score) > PROVEN and proven[c] is None:
            proven[c] = (ply, score)
    return dict(tag=tag, white=white, black=black, n=n, len=length, plies=len(moves),
                opening=sum(1 for m in moves if m[1] is None), curve=curve,
                result=result, dead=dead, threats=threats, doubles=doubles, best=best,
                sources=sources, proven=proven, moves=moves)


RESULT = {1: "White", 2: "Black", 3: "draw"}


def games_table(files):
    rows = [analyse(g) for g in read(files)]
    print("| game | White | Black | result | plies | White's lines dead | Black's lines dead "
          "| threats W/B | double W/B | most in an open line W/B | \"threats\" moves W/B "
          "| first proven score W / B |")
    print("|---|---|---|---|---|---|---|---|---|---|---|---|")
    for r in rows:
        def pv(p):
            return "-" if p is None else f"{p[1]} @{p[0]}"
        print(f"| {r['tag'].split('/')[-1]} | {r['white']} | {r['black']} | {RESULT[r['result']]} "
              f"| {r['plies']} | {r['dead'][0] or '-'} | {r['dead'][1] or '-'} "
              f"| {r['threats'][0]}/{r['threats'][1]} | {r['doubles'][0]}/{r['doubles'][1]} "
              f"| {r['best'][0]}/{r['best'][1]} "
              f"| {r['sources'][0]['threats']}/{r['sources'][1]['threats']} "
              f"| {pv(r['proven'][0])} / {pv(r['proven'][1])} |")
    return rows


def group(r):
    players = f"{r['white']}-{r['black']}"
    return f"{r['n']}.{r['len']}.0", players, r["opening"]


def spread(values):
    values = [v for v in values if v is not None]
    if not values:
        return "-"
    return f"{sum(values) / len(values):.1f} ({min(values)}..{max(values)})"


def summary_table(files):
    groups = {}
    for g in read(files):
        r = analyse(g)
        groups.setdefault(group(r), []).append(r)
    print("| set | White-Black | opening plies | games | White / Black / drawn | White's lines dead "
          "| Black's lines dead | threats per game W/B | games with a double | \"threats\" moves "
          "| games with a proven score |")
    print("|---|---|---|---|---|---|---|---|---|---|---|")
    for (setname, players, opening), rs in sorted(groups.items()):
        res = Counter(r["result"] for r in rs)
        tw = sum(r["threats"][0] for r in rs) / len(rs)
        tb = sum(r["threats"][1] for r in rs) / len(rs)
        dbl = sum(1 for r in rs if sum(r["doubles"]))
        tm = sum(r["sources"][0]["threats"] + r["sources"][1]["threats"] for r in rs)
        pv = sum(1 for r in rs if r["proven"][0] or r["proven"][1])
        print(f"| {setname} | {players} | {opening} | {len(rs)} | {res[1]} / {res[2]} / {res[3]} "
              f"| {spread([r['dead'][0] for r in rs])} | {spread([r['dead'][1] for r in rs])} "
              f"| {tw:.2f}/{tb:.2f} | {dbl} | {tm} | {pv} |")


def curve_table(files, step=10):
    groups = {}
    for g in read(files):
        r = analyse(g)
        groups.setdefault(r["n"], []).append(r)
    for n, rs in sorted(groups.items()):
        total = len(lines_of(n, rs[0]["len"]))
        longest = max(r["plies"] for r in rs)
        print(f"\n{n}.{rs[0]['len']}.0, {len(rs)} games, {total} lines: the mean number of lines "
              "still open for each side after the ply (games already decided left out)\n")
        print("| ply | games | open for White | open for Black | games with none open for either |")
        print("|---|---|---|---|---|")
        for ply in range(0, longest + 1, step):
            live = [r for r in rs if len(r["curve"]) > ply]
            if not live:
                continue
            w = sum(r["curve"][ply][0] for r in live) / len(live)
            b = sum(r["curve"][ply][1] for r in live) / len(live)
            none = sum(1 for r in live if r["curve"][ply] == (0, 0))
            print(f"| {ply} | {len(live)} | {w:.1f} | {b:.1f} | {none} |")
            if none == len(live):
                break


def depth_table(files):
    """Median and range of the finished depth of "search" moves made while the mover still had
    an open line, by set and player; and the move sources over the whole games."""
    depths, sources = {}, {}
    for g in read(files):
        r = analyse(g)
        for ply, (_, source, _, depth) in enumerate(r["moves"], 1):
            c = (ply - 1) % 2
            if source is None:
                continue
            who = (f"{r['n']}.{r['len']}.0", (r["white"], r["black"])[c])
            sources.setdefault(who, Counter())[source] += 1
            if source == "search" and (r["dead"][c] is None or ply < r["dead"][c]):
                depths.setdefault(who, []).append(depth)
    print("| set | player | search moves | median depth | depth range | move sources |")
    print("|---|---|---|---|---|---|")
    for who, d in sorted(depths.items()):
        d.sort()
        src = ", ".join(f"{k} {v}" for k, v in sources[who].most_common())
        print(f"| {who[0]} | {who[1]} | {len(d)} | {d[len(d) // 2]} | {d[0]}..{d[-1]} | {src} |")


def pressing_table(files):
    """By set and player: the games it played, its threats in drawn and in decided games, the
    games in which it made one, its double threats, "threats" moves and proven scores."""
    rows = {}
    for g in read(files):
        r = analyse(g)
        for c in (0, 1):
            who = (f"{r['n']}.{r['len']}.0", (r["white"], r["black"])[c])
            row = rows.setdefault(who, Counter())
            row["game sides"] += 1
            row["drawn threats" if r["result"] == 3 else "decided threats"] += r["threats"][c]
            row["sides with a threat"] += r["threats"][c] > 0
            row["doubles"] += r["doubles"][c]
            row["threats moves"] += r["sources"][c]["threats"]
            for ply, (_, source, score, _) in enumerate(r["moves"], 1):
                if (ply - 1) % 2 == c and source is not None and abs(score) > PROVEN:
                    row["proven wins" if score > 0 else "proven losses"] += 1
    keys = ["game sides", "drawn threats", "decided threats", "sides with a threat", "doubles",
            "threats moves", "proven wins", "proven losses"]
    print("| set | player | " + " | ".join(keys) + " |")
    print("|---|---|" + "---|" * len(keys))
    for who, row in sorted(rows.items()):
        print(f"| {who[0]} | {who[1]} | " + " | ".join(str(row[k]) for k in keys) + " |")


def critical(r, few=10):
    """[(side, stones)] positions with that side to move worth a longer look: in a drawn game the
    last before the side's last open line died and the first with at most `few` lines left open
    for it; in a decided game the winner's last three before its first proven score and the
    loser's last two before that."""
    out = []
    if r["result"] == 3:
        for s in (0, 1):
            if r["dead"][s] is not None:
                out.append((s, r["dead"][s] - 2))
            out += [(s, k) for k in range(s, len(r["curve"]), 2) if r["curve"][k][s] <= few][:1]
    else:
        w = 0 if r["result"] == 1 else 1
        p = r["proven"][w][0] - 1 if r["proven"][w] else r["plies"] - 1  # stones, w to move
        out += [(w, p - 2), (w, p - 4), (w, p - 6), (1 - w, p - 1), (1 - w, p - 3)]
    return sorted({(s, k) for s, k in out if k >= 0 and k % 2 == s})


def review_table(req, answers):
    with open(req) as f:
        tags = [l[2:].split() for l in f if l.startswith("# ")]
    with open(answers) as f:
        replies = [l.split() for l in f]
    cache = {}
    rows = {}
    print("| game | mover | stones | kind | in the game: player move source score depth "
          "| long: move source score depth | same move |")
    print("|---|---|---|---|---|---|---|")
    for (tag, side, stones), a in zip(tags, replies):
        name, number = tag.rsplit(":", 1)
        if name not in cache:
            cache[name] = read([name])
        g = next(x for x in cache[name] if x[0] == tag)
        r = analyse(g)
        k = int(stones)
        s = COLOUR.index(side)
        if r["result"] == 3:
            kind = "last live line" if r["dead"][s] is not None and k == r["dead"][s] - 2 \
                else "few open lines"
        else:
            kind = "winner" if (r["result"] == 1) == (s == 0) else "loser"
        place, source, score, depth = r["moves"][k]
        played = ",".join(str(c) for c in place)
        same = "yes" if a[0] == played else "no"
        # the long search's score, source and depth
        lscore, ldepth = int(a[3]), int(a[5])
        player = (r["white"], r["black"])[s]
        print(f"| {tag.split('/')[-1]} | {side} | {k} | {kind} "
              f"| {player} {played} {source} {score} {depth} "
              f"| {a[0]} {a[1]} {lscore} {ldepth} | {same} |")
        key = (f"{r['n']}.{r['len']}.0", kind, player)
        row = rows.setdefault(key, dict(n=0, win=0, loss=0, same=0, d1=[], dl=[], won1=0))
        row["n"] += 1
        row["win"] += lscore > PROVEN
        row["loss"] += lscore < -PROVEN
        row["won1"] += score > PROVEN
        row["same"] += same == "yes"
        row["d1"].append(depth)
        row["dl"].append(ldepth)
    print("\n| set | positions | mover in the game | count | proven win in the game "
          "| proven win, long | proven loss, long | same move | median depth in the game "
          "| median depth long |")
    print("|---|---|---|---|---|---|---|---|---|---|")
    for (setname, kind, player), row in sorted(rows.items()):
        d1, dl = sorted(row["d1"]), sorted(row["dl"])
        print(f"| {setname} | {kind} | {player} | {row['n']} | {row['won1']} | {row['win']} "
              f"| {row['loss']} "
              f"| {row['same']} | {d1[len(d1) // 2]} | {dl[len(dl) // 2]} |")


def request(r, stones, ms):
    moves = " ".join(",".join(str(c) for c in m[0]) for m in r["moves"][:stones])
    return f"{r['n']} {r['len']} 0 4 {ms} 0 {moves}".rstrip()


def main():
    mode = sys.argv[1]
    if mode == "games":
        games_table(sys.argv[2:])
    elif mode == "summary":
        summary_table(sys.argv[2:])
    elif mode == "curve":
        curve_table(sys.argv[2:])
    elif mode == "depth":
        depth_table(sys.argv[2:])
    elif mode == "pressing":
        pressing_table(sys.argv[2:])
    elif mode in ("positions", "decided", "everywhere"):
        ms = int(sys.argv[2])
        for g in read(sys.argv[3:]):
            r = analyse(g)
            if mode == "decided" and r["result"] == 3:
                continue
            if mode in ("positions", "decided"):
                wanted = critical(r)
            else:
                wanted = [((k % 2), k) for k in range(len(r["moves"]))
                          if r["dead"][k % 2] is None or k < r["dead"][k % 2]]
            for s, k in wanted:
                print(f"# {r['tag']} {COLOUR[s]} {k}")
                print(request(r, k, ms))
    elif mode == "verdicts":
        with open(sys.argv[2]) as f:
            tags = [l[2:].strip() for l in f if l.startswith("# ")]
        with open(sys.argv[3]) as f:
            answers = [l.strip() for l in f]
        for t, a in zip(tags, answers):
            print(f"{t}\t{a}")
    elif mode == "review":
        review_table(sys.argv[2], sys.argv[3])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
