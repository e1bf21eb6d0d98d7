#!/usr/bin/env bash
# The level ladder at each level's own time, beside a baseline build, in one run.
#
#   bash bench/engine_ladder.sh NEW_MATCH BASE_MATCH OUT [JOBS]
#
# Each step (2 over 1, 3 over 2, 4 over 3) on each rule set plays OPENINGS random two-move
# openings a seed (seeds 1..SEEDS), both colours, for both builds, JOBS processes at a time.
# The table of each step's score goes to OUT/ladder.md.
#   SETS      the rule sets (default: 3.3.0 4.4.0 4.4.1 5.4.1 5.5.0 6.5.0)
#   SEEDS     seeds a set and step (default: 5)
#   OPENINGS  openings a seed (default: 4)
set -euo pipefail
new=$1
base=$2
out=$3
jobs=${4:-$(($(nproc) > 3 ? $(nproc) - 2 : 1))}
seeds=${SEEDS:-5}
openings=${OPENINGS:-4}
sets=${SETS:-"3.3.0 4.4.0 4.4.1 5.4.1 5.5.0 6.5.0"}
mkdir -p "$out/new" "$out/base"

for s in $sets; do
  for step in "2 1" "3 2" "4 3"; do
    for seed in $(seq 1 "$seeds"); do
      echo "new $new $s $seed $step"
      echo "base $base $s $seed $step"
    done
  done
done | xargs -P "$jobs" -L 1 sh -c \
  '"$1" "$4" "$5" --openings '"$openings"' --ms 0 --sets "$2" --seed "$3" \
     > "'"$out"'/$0/$2_$4v$5_$3.out"'

{
  echo "| set | 2 v 1 new / base | 3 v 2 new / base | 4 v 3 new / base |"
  echo "|---|---|---|---|"
  for s in $sets total; do
    row="| $s"
    for step in 2v1 3v2 4v3; do
      cell=""
      for b in new base; do
        if [ "$s" = total ]; then files=("$out/$b/"*_"${step}"_*.out); else files=("$out/$b/${s}_${step}"_*.out); fi
        cell="$cell$(cat "${files[@]}" | awk '$1 ~ /^[0-9]\.[0-9]\.[0-9]$/ {a += $2; g += $4}
          END {printf "%.1f", g ? 100 * a / g : 0}') / "
        games=$(cat "${files[@]}" | awk '$1 ~ /^[0-9]\.[0-9]\.[0-9]$/ {g += $4} END {print g}')
      done
      row="$row | ${cell% / } ($games)"
    done
    echo "$row |"
  done
} > "$out/ladder.md"
cat "$out/ladder.md"
