#!/usr/bin/env bash
# The match tool's game lines: CUBILON_MATCH_VERBOSE=2 annotates exactly the chosen moves and,
# stripped of its annotations, is the VERBOSE=1 line; and cubilon-threats finds a known threat
# sequence and proves there is none where the mover has no threat; cubilon-label values the
# positions of a recorded game and passes over lines that are not games.
# Usage: bash match_records.sh <cubilon-match> <cubilon-threats> <cubilon-label> <games.txt>
set -euo pipefail
usage="usage: match_records.sh <cubilon-match> <cubilon-threats> <cubilon-label> <games.txt>"
match=${1:?$usage}
threats=${2:?$usage}
label=${3:?$usage}
games=${4:?$usage}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

for plies in 2 0; do
  args=(4 ref --sets 4.4.0,5.5.0,4.3.0 --nodes 2000 --ms 100000 --openings 1 --plies "$plies")
  CUBILON_MATCH_VERBOSE=1 "$match" "${args[@]}" 2>"$out/plain" >/dev/null
  CUBILON_MATCH_VERBOSE=2 "$match" "${args[@]}" 2>"$out/sources" >/dev/null
  [ -s "$out/plain" ] || fail "no game lines"
  sed -E 's/ ([0-9]+,[0-9]+,[0-9]+):[a-z]+:-?[0-9]+:[0-9]+/ \1/g' "$out/sources" >"$out/stripped"
  cmp -s "$out/plain" "$out/stripped" || fail "VERBOSE=2 is not VERBOSE=1 annotated (plies $plies)"
  # Every game: the first $plies moves bare, each later one with a known source.
  awk -v given="$plies" '{
      for (f = 3; f <= NF - 2; ++f) {
        bare = $f ~ /^[0-9]+,[0-9]+,[0-9]+$/
        marked = $f ~ /^[0-9]+,[0-9]+,[0-9]+:(win|block|lost|opening|table|default|threats|search|only|ending|mirror|book|solved):-?[0-9]+:[0-9]+$/
        if ((f - 3 < given) ? !bare : !marked) { print "token " f - 2 ": " $f; exit 1 }
      }
    }' "$out/sources" || fail "a move is not annotated as expected (plies $plies)"
done

# White 1,1,1, Black 0,0,0: White wins by a threat at 0,0,1 (or another) and a double after the
# block; Black to move after White's centre has no threat at all.
answers=$(printf '3 3 0 4 2000 0 1,1,1 0,0,0\n3 3 0 4 2000 0 1,1,1\n3 3 1 4 10 0\n' | "$threats")
[[ $(sed -n 1p <<<"$answers") =~ ^[0-2],[0-2],[0-2]\ threats\ length\ [12]\  ]] ||
  fail "no threat sequence found: $answers"
[[ $(sed -n 2p <<<"$answers") == "none exhausted "* ]] || fail "threats without a threat: $answers"
[[ $(sed -n 3p <<<"$answers") == error* ]] || fail "Lose to win accepted: $answers"
# Two recorded games and lines that are none: every position of 20 to 24 open places is valued
# (1 or -1 for the mover) with its 23 features, and nothing else is written.
{ head -2 "$games"; printf 'x\n4-ref 4.3.1: 9,9,9 -> 1\n4-ref 4.3.1: 0,0,0 0,0,0 -> 1\n\n'; } |
  "$label" 5000 0 1 20 24 1 >"$out/labels"
[ -s "$out/labels" ] || fail "no positions valued"
awk '$1 != "S" || NF != 27 || ($4 != 1 && $4 != -1) || $2 < 20 || $2 > 24 { print; exit 1 }' \
  "$out/labels" || fail "a valued position is not as expected"
echo "ok"
