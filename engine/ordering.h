// The order in which the search tries places (inside the library only).
// By their look in the position, the transposition table's move, the killer moves of each ply
// and the history of cut-offs.
#pragma once

#include "engine/engine.h"
#include "engine/random.h"

namespace cubilon {
namespace engine {

constexpr int kMaxPly = kMaxPlaces + 8;

// Which judgement of places and positions the search uses: the normal rule's, "Lose to win" in
// its plain form (the weaker levels, the reference and 3 x 3 x 3), or level 4's own under "Lose
// to win" from 4 x 4 x 4 up (misere.h).
enum class Judgement { kNormal, kLoseToWin, kLoseToWinFull };

class MoveOrder {
 public:
  // Values from the tables' bonuses up are not quiet: the table's move and the killers.
  static constexpr int kTableMove = 1 << 29;
  static constexpr int kFirstKiller = 1 << 24;
  static constexpr int kSecondKiller = 1 << 23;
  static bool Quiet(int value) { return value < kSecondKiller; }

  // How promising the free place p looks for the mover m, by the position alone, higher first.
  static int Value(const Position& pos, Judgement judgement, int p, int m);

  void Clear();  // forgets the killers and the history: a new choice begins
  // The places of moves (mover m at ply) best first into list, their values into value; the
  // table's move (ttMove, -1 for none) first of all. Returns their number.
  int Sort(const Position& pos, Judgement judgement, const Bits& moves, int m, int ttMove, int ply,
           int list[kMaxPlaces], int value[kMaxPlaces]) const;
  // The root's places of allowed by value, each with a random 0..63 added when noise is on.
  static int SortRoot(const Position& pos, Judgement judgement, const Bits& allowed, bool noise,
                      Rng& rng, int list[kMaxPlaces], int value[kMaxPlaces]);
  // Place p of mover m cut the search off at ply with depth left.
  void CutOff(int ply, int m, int p, int depth);

 private:
  int m_killers[kMaxPly][2];
  int m_history[2][kMaxPlaces];
};

}  // namespace engine
}  // namespace cubilon
