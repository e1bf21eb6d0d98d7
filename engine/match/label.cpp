// cubilon-label: positions of recorded 4 x 4 x 4 "Lose to win" games with lines of 3, each with
// its exact value from the ending search and the features the judgement there is fitted to.
//
//   cubilon-label MS SHARD SHARDS LOW HIGH SEED < games > labels
//
// games: game lines as cubilon-match writes them ("W-B 4.3.1: i,j,k ... -> R"). Every position
// of a game, and two more a few random safe moves on from it, with LOW to HIGH places open to
// either side, is solved by the ending search within MS milliseconds; positions are shuffled by
// SEED and this run takes every SHARDS-th from SHARD, so several runs share the work. One line
// per position:
//   S OPEN STONES VALUE rM rO common dead lineM lineO  (then the place classes, see Features)
// with VALUE 1 or -1 for the side to move, or "U OPEN" when the search did not settle in time.
// tools/fit-misere43.py fits the judgement's weights to such lines.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/misere.h"

using namespace cubilon::engine;

namespace {

// From the mover's side: the reserves (places only the other may take), the common and dead
// places, the open-line sums, the common and reserve places that bring a line of either colour
// to one short, the open lines by their stones, the live places, and the two judgements.
std::vector<int> Features(const Position& pos) {
  const int m = pos.ToMove(), o = 1 - m;
  const Geometry& g = pos.Geo();
  const Bits freeSet = pos.FreePlaces();
  const Bits cm = pos.Completing(m), co = pos.Completing(o);
  const Bits tm = pos.Threatening(m), to = pos.Threatening(o);
  const Bits common = freeSet & ~(cm | co);
  std::vector<int> f = {(co & ~cm).Count(),
                        (cm & ~co).Count(),
                        common.Count(),
                        (cm & co).Count(),
                        pos.LineScore(m),
                        pos.LineScore(o),
                        (common & to & ~tm).Count(),
                        (common & tm & ~to).Count(),
                        (common & tm & to).Count(),
                        (co & ~cm & tm).Count(),
                        (cm & ~co & to).Count(),
                        (co & ~cm & to).Count(),
                        (cm & ~co & tm).Count()};
  // Lines of one colour or none: empty; one stone of the mover's, of the other's; two of the
  // mover's, of the other's.
  int lines[5] = {0, 0, 0, 0, 0};
  Bits live;
  for (int l = 0; l < g.lineCount; ++l) {
    const int a = pos.LineCount(l, m), b = pos.LineCount(l, o);
    if (a && b) continue;
    if (!a && !b)
      ++lines[0];
    else if (a == 1)
      ++lines[1];
    else if (a == 2)
      ++lines[3];
    else if (b == 1)
      ++lines[2];
    else if (b == 2)
      ++lines[4];
    if (a + b > g.len - 2) continue;
    for (int q = 0; q < g.len; ++q) {
      const int p = g.linePlaces[l * g.len + q];
      if (pos.Owner(p) < 0) live.Set(p);
    }
  }
  f.insert(f.end(), lines, lines + 5);
  f.push_back((live & common).Count());
  f.push_back((live & co & ~cm).Count());
  f.push_back((live & cm & ~co).Count());
  f.push_back(misere::Evaluate(pos));
  f.push_back(misere::PlainEvaluate(pos));
  return f;
}

int Open(const Position& pos) {
  return (pos.FreePlaces() & ~(pos.Completing(0) & pos.Completing(1))).Count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 7) {
    std::fprintf(stderr, "usage: cubilon-label MS SHARD SHARDS LOW HIGH SEED < games\n");
    return 2;
  }
  const int ms = std::atoi(argv[1]);
  const int shard = std::atoi(argv[2]), shards = std::max(1, std::atoi(argv[3]));
  const int low = std::atoi(argv[4]), high = std::atoi(argv[5]);
  std::mt19937_64 rng(std::strtoull(argv[6], nullptr, 10));
  // Each task: a game's moves up to a ply, and the seed of its random continuation (0: none).
  std::vector<std::pair<std::vector<Place>, int>> tasks;
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream in(line);
    std::string who, set, token;
    in >> who >> set;
    std::vector<Place> moves;
    while (in >> token && token != "->") {
      Place p;
      if (std::sscanf(token.c_str(), "%d,%d,%d", &p.i, &p.j, &p.k) != 3) break;
      moves.push_back(p);
    }
    for (std::size_t ply = 2; ply < moves.size(); ++ply) {
      Position pos;
      std::string reason;
      const std::vector<Place> before(moves.begin(), moves.begin() + ply);
      if (!Position::FromMoves(4, 3, Rule::kLoseToWin, before, &pos, &reason)) break;
      const int open = Open(pos);
      if (open < low || open > high + 2) continue;
      for (int v = 0; v < 3; ++v)
        tasks.push_back({before, v == 0 ? 0 : static_cast<int>(rng() % 1000000) + 1});
    }
  }
  std::shuffle(tasks.begin(), tasks.end(), rng);
  misere::Ending ending(std::size_t{1} << 22);
  for (std::size_t t = static_cast<std::size_t>(std::max(0, shard)); t < tasks.size();
       t += static_cast<std::size_t>(shards)) {
    Position pos;
    std::string reason;
    Position::FromMoves(4, 3, Rule::kLoseToWin, tasks[t].first, &pos, &reason);
    if (tasks[t].second) {
      std::mt19937 step(static_cast<std::uint32_t>(tasks[t].second));
      const int steps = 1 + static_cast<int>(step() % 3);
      for (int s = 0; s < steps && !pos.Decided(); ++s) {
        const Bits safe = pos.FreePlaces() & ~pos.Completing(pos.ToMove());
        std::vector<int> choice;
        for (int p = 0; p < 64; ++p)
          if (safe.Test(p)) choice.push_back(p);
        if (choice.size() < 2) break;
        pos.PlayIndex(choice[step() % choice.size()]);
      }
      if (pos.Decided()) continue;
    }
    const int open = Open(pos);
    if (open < low || open > high) continue;
    if (!(pos.FreePlaces() & ~pos.Completing(pos.ToMove())).Any()) continue;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    ending.SetStop([end] { return std::chrono::steady_clock::now() >= end; });
    bool settled = false;
    int value = 0;
    ending.BestMove(pos, &settled, &value);
    if (!settled) {
      std::printf("U %d\n", open);
    } else {
      std::printf("S %d %d %d", open, pos.MoveCount(), value);
      for (const int x : Features(pos)) std::printf(" %d", x);
      std::printf("\n");
    }
    std::fflush(stdout);
  }
}
