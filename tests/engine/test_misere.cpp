// Full-strength play under "Lose to win": the exact ending search against a plain search of
// every line of play, and the tactic it exists for.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/misere.h"

using namespace cubilon::engine;

namespace {

// Does the side to move force a win? Every place it may take, every reply, to the end.
bool WinsByHand(Position& p) {
  const int m = p.ToMove();
  const Bits safe = p.FreePlaces() & ~p.Completing(m);
  for (int q = 0; q < p.Geo().places; ++q) {
    if (!safe.Test(q)) continue;
    p.PlayIndex(q);
    const bool won = !WinsByHand(p);
    p.Undo();
    if (won) return true;
  }
  return false;
}

// Random play that completes no line while it can, until at most `open` places are left that
// either side may take.
Position Ending(int n, int len, int open, std::mt19937& rng) {
  for (;;) {
    Position p;
    std::string reason;
    EXPECT_TRUE(Position::FromMoves(n, len, Rule::kLoseToWin, {}, &p, &reason));
    for (;;) {
      const Bits freeSet = p.FreePlaces();
      const Bits closed = p.Completing(kWhite) & p.Completing(kBlack);
      if ((freeSet & ~closed).Count() <= open) return p;
      std::vector<int> safe;
      for (int q = 0; q < p.Geo().places; ++q)
        if (freeSet.Test(q) && !p.Completing(p.ToMove()).Test(q)) safe.push_back(q);
      if (safe.empty()) break;  // this game ended early; deal again
      p.PlayIndex(safe[rng() % safe.size()]);
    }
  }
}

}  // namespace

// The ending search and the plain one agree on who wins, and the place it names wins.
TEST(MisereEnding, AgreesWithTheWholeTree) {
  struct Case {
    int n, len, open, positions;
  };
  const Case cases[] = {{3, 3, 11, 60}, {4, 3, 10, 60}, {4, 4, 10, 40},
                        {5, 3, 9, 40},  {5, 5, 11, 20}, {6, 4, 10, 20}};
  std::mt19937 rng(17);
  misere::Ending ending(std::size_t{1} << 16);
  int won = 0, others = 0;
  for (const Case& c : cases)
    for (int k = 0; k < c.positions; ++k) {
      Position p = Ending(c.n, c.len, c.open, rng);
      bool settled = false;
      const int move = ending.WinningMove(p, &settled);
      ASSERT_TRUE(settled);
      const bool wins = WinsByHand(p);
      ASSERT_EQ(move >= 0, wins) << c.n << "." << c.len << " at " << p.MoveCount() << " stones";
      if (move >= 0) {
        ASSERT_FALSE(p.Completing(p.ToMove()).Test(move));
        p.PlayIndex(move);
        EXPECT_FALSE(WinsByHand(p));
        ++won;
      } else {
        ++others;
      }
    }
  // Both answers occur, so neither is given blindly.
  EXPECT_GT(won, 0);
  EXPECT_GT(others, 0);
}
