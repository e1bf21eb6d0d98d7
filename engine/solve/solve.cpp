// cubilon-solve: the offline solver. Settles the 3 x 3 x 3 game under both rules by exhaustive
// search over positions taken up to symmetry, and writes the winning side's strategy as a table
// of canonical keys and moves that the engine compiles in.
//
//   cubilon-solve cube3 > engine/data/cube3_misere.inc
//
// reports the value of every opening class under both rules on standard error and writes
// Black's winning answers under "Lose to win" after every opening outside the centre.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/book.h"
#include "engine/engine.h"

using namespace cubilon::engine;

namespace {

// Win-or-not for the side to move, by depth-first search with a table on canonical keys.
class Solver {
 public:
  explicit Solver(const Position& start) : m_pos(start) {}

  // True when the side to move can force a win (a draw is not a win).
  bool Wins() {
    ++m_nodes;
    Position& p = m_pos;
    const int m = p.ToMove(), o = 1 - m;
    const bool normal = p.GetRule() == Rule::kNormal;
    if (p.Decided()) return !normal;  // the opponent just made a line
    if (p.Full()) return false;
    if (!normal && m_fast) return m_fast->Wins(p);
    if (!normal && MirrorWins()) return true;
    // Positions near the root are taken up to symmetry; deeper ones, far more numerous, by
    // their plain key, which is cheaper to make.
    const std::uint64_t key =
        (p.MoveCount() <= 12 ? p.CanonicalKey() : p.Key() * 0x9E3779B97F4A7C15ull) | 1;
    std::uint64_t& slot = m_table[(key >> 1) & (m_table.size() - 1)];
    if ((slot | 1) == key) return (slot & 1) == 0;  // stored with the low bit clear for a win
    Bits moves = p.FreePlaces();
    if (normal) {
      if (p.Completing(m).Any()) return Store(slot, key, true);
      const int threats = p.Completing(o).Count();
      if (threats >= 2) return Store(slot, key, false);
      if (threats == 1) moves = p.Completing(o);
    } else {
      moves = moves & ~p.Completing(m);
      if (!moves.Any()) return Store(slot, key, false);
    }
    // Quiet places first: those adding least to lines of either colour, and none the
    // opponent may not take (they are the mover's reserve).
    int list[kMaxPlaces], value[kMaxPlaces], n = 0;
    for (int q = 0; q < p.Geo().places; ++q) {
      if (!moves.Test(q)) continue;
      int v = normal ? p.PlaceScore(m, q) + p.PlaceScore(o, q)
                     : -p.PlaceScore(m, q) - p.PlaceScore(o, q) / 2;
      if (!normal && p.Completing(o).Test(q)) v -= 2000;
      int b = n++;
      for (; b > 0 && value[b - 1] < v; --b) list[b] = list[b - 1], value[b] = value[b - 1];
      list[b] = q;
      value[b] = v;
    }
    for (int a = 0; a < n; ++a) {
      p.PlayIndex(list[a]);
      const bool opponentWins = Wins();
      p.Undo();
      if (!opponentWins) return Store(slot, key, true);
    }
    return Store(slot, key, false);
  }

  // A winning move for the side to move, -1 when there is none.
  int WinningMove() {
    Position& p = m_pos;
    for (int q = 0; q < p.Geo().places; ++q) {
      if (p.Owner(q) >= 0) continue;
      if (p.GetRule() == Rule::kLoseToWin && p.Completing(p.ToMove()).Test(q)) continue;
      p.PlayIndex(q);
      const bool opponentWins = Wins();
      p.Undo();
      if (!opponentWins) return q;
    }
    return -1;
  }

  // Follows the winner's strategy through every reply of the loser, recording the winner's
  // move at each of its positions once per symmetry class: canonical key -> move in the
  // canonical frame.
  bool Strategy(int winner, std::map<std::uint64_t, int>* out) {
    Position& p = m_pos;
    if (p.Decided() || p.Full())
      return p.Result() == (winner == kWhite ? Outcome::kWhiteWins : Outcome::kBlackWins);
    int map = 0;
    const std::uint64_t key = p.CanonicalKey(&map);
    if (p.ToMove() == winner) {
      if (out->count(key)) return true;
      if (p.MoveCount() > m_maxStones) return Wins();  // played by search from here on
      if (p.GetRule() == Rule::kLoseToWin && MirrorWins())
        return true;  // the engine mirrors from here
      const int q = WinningMove();
      if (q < 0) return false;
      (*out)[key] = p.Geo().symmetries[map][q];
      p.PlayIndex(q);
      const bool ok = Strategy(winner, out);
      p.Undo();
      return ok;
    }
    if (!m_visited.insert(key).second) return true;
    for (int q = 0; q < p.Geo().places; ++q) {
      if (p.Owner(q) >= 0) continue;
      p.PlayIndex(q);
      const bool ok = Strategy(winner, out);
      p.Undo();
      if (!ok) return false;
    }
    return true;
  }

  // Under "Lose to win" on an odd lattice with edge-to-edge lines, the player holding the
  // centre who answers every move by its point reflection never completes a line first; where
  // no full board is free of lines that player wins. True when the mover can take up that
  // strategy now: the rest of the board pairs each stone with a reflected stone of the other
  // colour, and either the centre is free (the mover takes it) or it is the mover's and the
  // opponent's last stone is the only one unanswered.
  bool MirrorWins() const {
    const Position& p = m_pos;
    const Geometry& g = p.Geo();
    if (g.n % 2 == 0 || g.len != g.n || !m_noDraws) return false;
    const int centre = g.places / 2, m = p.ToMove();
    int unpaired = -1;
    if (p.Owner(centre) >= 0) {
      if (p.Owner(centre) != m || p.MoveCount() == 0) return false;
      unpaired = g.Index(p.MoveAt(p.MoveCount() - 1));
      if (p.Owner(g.Reflect(unpaired)) >= 0) return false;
    }
    for (int q = 0; q < g.places; ++q) {
      if (q == centre || q == unpaired || p.Owner(q) < 0) continue;
      if (p.Owner(g.Reflect(q)) != 1 - p.Owner(q)) return false;
    }
    return true;
  }

  Position& At() { return m_pos; }
  void UseFast(Cube3Misere* fast) { m_fast = fast; }
  void StoreUpTo(int stones) { m_maxStones = stones; }
  std::uint64_t Nodes() const { return m_nodes; }

 private:
  bool Store(std::uint64_t& slot, std::uint64_t key, bool wins) {
    slot = wins ? key & ~std::uint64_t{1} : key;
    return wins;
  }

  Position m_pos;
  bool m_noDraws = true;
  Cube3Misere* m_fast = nullptr;
  int m_maxStones = kMaxPlaces;  // the table holds positions with at most this many stones
  std::vector<std::uint64_t> m_table = std::vector<std::uint64_t>(std::size_t{1} << 24);  // 128 MB
  std::set<std::uint64_t> m_visited;
  std::uint64_t m_nodes = 0;
};

int Cube3(int maxStones) {
  const auto started = std::chrono::steady_clock::now();
  std::map<std::uint64_t, int> table;
  bool ok = true;
  for (int rule = 0; rule < 2; ++rule) {
    Position empty;
    std::string reason;
    Position::FromMoves(3, 3, static_cast<Rule>(rule), {}, &empty, &reason);
    Solver solver(empty);
    std::vector<std::uint64_t> fastTable(std::size_t{1} << 25);  // 256 MB
    Cube3Misere fast(fastTable.data(), fastTable.size());
    if (rule == 1) solver.UseFast(&fast);
    solver.StoreUpTo(maxStones);
    std::fprintf(stderr, "3x3x3 %s\n", rule ? "lose to win" : "normal");
    // Every opening, one per symmetry class.
    std::set<std::uint64_t> classes;
    for (int q = 0; q < 27; ++q) {
      solver.At().PlayIndex(q);
      if (classes.insert(solver.At().CanonicalKey()).second) {
        const bool blackWins = solver.Wins();
        const Place at = empty.Geo().At(q);
        std::fprintf(
            stderr, "  opening %d,%d,%d: %s (%llu nodes so far, %.1f s)\n", at.i, at.j, at.k,
            blackWins ? "Black wins" : "White wins",
            static_cast<unsigned long long>(solver.Nodes() + fast.nodes),
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        if (rule == 1 && q != 13) {
          if (!blackWins || !solver.Strategy(kBlack, &table)) ok = false;
        }
      }
      solver.At().Undo();
    }
  }
  std::printf(
      "// Black's winning answers on the 3 x 3 x 3 lattice under \"Lose to win\" after any "
      "opening\n"
      "// outside the centre, for positions of at most %d stones (the engine searches the rest\n"
      "// exactly): canonical key, move in the canonical frame. Written by\n"
      "//   build/engine/cubilon-solve cube3 %d > engine/data/cube3_misere.inc\n",
      maxStones, maxStones);
  for (const auto& entry : table)
    std::printf("{0x%016llxull, %d},\n", static_cast<unsigned long long>(entry.first),
                entry.second);
  const double s =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::fprintf(stderr, "%zu positions in the table, %.1f s on one thread\n", table.size(), s);
  return ok ? 0 : 1;
}

}  // namespace

int Cube4(int argc, char** argv);  // solve/cube4.cpp

int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], "cube3") == 0)
    return Cube3(argc >= 3 ? std::atoi(argv[2]) : 5);
  if (argc >= 2 && std::strcmp(argv[1], "cube4") == 0) return Cube4(argc, argv);
  std::fprintf(stderr,
               "usage: cubilon-solve cube3 [MAX_STONES] > engine/data/cube3_misere.inc\n"
               "       cubilon-solve cube4 [THREADS SECONDS WIDTH PROVEN_FILE] "
               "> engine/data/cube4_white.inc\n");
  return 2;
}
