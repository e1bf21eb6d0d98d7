#!/usr/bin/env bash
# Engine strength at a full second a move, beside a baseline build, in one run.
#
#   bash bench/engine_matches.sh NEW_MATCH BASE_MATCH OUT [JOBS]
#
# NEW_MATCH and BASE_MATCH are two cubilon-match binaries (this build and the one to compare
# with). Each plays level 4 against the yardstick (ref) at 1000 ms a move on every "Lose to win"
# rule set of N 4..6, L 2..N: eight random two-move openings a set (seeds 1..8), each played
# with both colours, so 16 games a set and build. The games of both builds run interleaved in
# JOBS processes at a time (default: the cores less two), so load falls on both alike. Every
# game's moves go to OUT/<build>/<set>_<seed>.err, and the table to OUT/table.md.
#   SETS   the rule sets (default: every N.L.1 above)
#   SEEDS  the openings a set (default: 8)
#   MS     the time a move (default: 1000)
set -euo pipefail
new=$1
base=$2
out=$3
jobs=${4:-$(($(nproc) > 3 ? $(nproc) - 2 : 1))}
ms=${MS:-1000}
seeds=${SEEDS:-8}
sets=${SETS:-"6.6.1 6.5.1 6.4.1 6.3.1 5.5.1 5.4.1 5.3.1 4.4.1 6.2.1 4.3.1 5.2.1 4.2.1"}
mkdir -p "$out/new" "$out/base"

# The longest games first, so the last to finish are short ones.
for s in $sets; do
  for seed in $(seq 1 "$seeds"); do
    echo "new $new $s $seed"
    echo "base $base $s $seed"
  done
done | xargs -P "$jobs" -L 1 sh -c \
  'CUBILON_MATCH_VERBOSE=1 "$1" 4 ref --openings 1 --ms '"$ms"' --sets "$2" --seed "$3" \
     > "'"$out"'/$0/$2_$3.out" 2> "'"$out"'/$0/$2_$3.err"'

# Per set and build: level 4's score, as White and as Black, the draws, and level 4's answer
# times from the match tool's summary lines: the middle of the games' medians, and the largest.
{
  echo "| set | new: score | as White | as Black | draws | base: score | as White | as Black | draws |"
  echo "|---|---|---|---|---|---|---|---|---|"
  for s in $sets; do
    row="| $s"
    for b in new base; do
      row="$row | $(cat "$out/$b/${s}"_*.out | awk -v s="$s" '$1 == s {a += $2; g += $4; w += $5; k += $6}
        END {printf "%.1f / %d (%.0f %%) | %.1f | %.1f", a, g, g ? 100 * a / g : 0, w, k}')"
      row="$row | $(awk '{print $NF}' "$out/$b/${s}"_*.err | grep -c '^3$' || true)"
    done
    echo "$row |"
  done
  echo
  echo "| set | new: level 4 answer, median of the games' medians / largest, ms | base |"
  echo "|---|---|---|"
  for s in $sets; do
    row="| $s"
    for b in new base; do
      row="$row | $(cat "$out/$b/${s}"_*.out | awk '$1 == "4:" {gsub(",", ""); print $5, $11}' |
        sort -n | awk '{m[NR] = $1; if ($2 > x) x = $2} END {printf "%.0f / %.0f", m[int((NR + 1) / 2)], x}')"
    done
    echo "$row |"
  done
} > "$out/table.md"
cat "$out/table.md"
