// Full-strength play under "Lose to win": the exact ending search against a plain search of
// every line of play, and the tactic it exists for.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/misere.h"

using namespace cubilon::engine;

namespace {

// The value for the side to move, by every place it may take, every reply, to the end: 1 a win,
// 0 a draw (the board filled with no line), -1 a loss.
int ValueByHand(Position& p) {
  const int m = p.ToMove();
  const Bits freeSet = p.FreePlaces();
  const Bits safe = freeSet & ~p.Completing(m);
  if (!safe.Any()) return freeSet.Any() ? -1 : 0;
  int best = -1;
  for (int q = 0; q < p.Geo().places && best < 1; ++q) {
    if (!safe.Test(q)) continue;
    p.PlayIndex(q);
    best = std::max(best, -ValueByHand(p));
    p.Undo();
  }
  return best;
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

// The ending search and the plain one agree on the value (a draw on a full board is no win),
// and the place it names keeps that value.
TEST(MisereEnding, AgreesWithTheWholeTree) {
  struct Case {
    int n, len, open, positions;
  };
  const Case cases[] = {{3, 3, 11, 60}, {4, 3, 10, 60}, {4, 4, 10, 40},
                        {5, 3, 9, 40},  {5, 5, 11, 20}, {6, 4, 10, 20},
                        {4, 2, 10, 20}, {6, 6, 9, 20},  {6, 5, 9, 20}};
  std::mt19937 rng(17);
  misere::Ending ending(std::size_t{1} << 16);
  int seen[3] = {0, 0, 0};
  for (const Case& c : cases)
    for (int k = 0; k < c.positions; ++k) {
      Position p = Ending(c.n, c.len, c.open, rng);
      bool settled = false;
      int value = 2;
      Bits lost;
      const int move = ending.BestMove(p, &settled, &value, &lost);
      ASSERT_TRUE(settled);
      const int truth = ValueByHand(p);
      ASSERT_EQ(value, truth) << c.n << "." << c.len << " at " << p.MoveCount() << " stones";
      ASSERT_EQ(move >= 0, truth >= 0);
      ++seen[truth + 1];
      // The places named lost on the way are lost, and after a loss they are every safe one.
      const Bits safe = p.FreePlaces() & ~p.Completing(p.ToMove());
      if (truth < 0) {
        EXPECT_EQ(lost.Count(), safe.Count());
      }
      for (int q = 0; q < p.Geo().places; ++q) {
        if (!lost.Test(q)) continue;
        ASSERT_TRUE(safe.Test(q));
        p.PlayIndex(q);
        EXPECT_EQ(ValueByHand(p), 1) << c.n << "." << c.len << " at " << p.MoveCount();
        p.Undo();
      }
      if (move >= 0) {
        ASSERT_FALSE(p.Completing(p.ToMove()).Test(move));
        p.PlayIndex(move);
        EXPECT_EQ(ValueByHand(p), -truth);
      }
    }
  // Every value occurs, so none is given blindly.
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
  EXPECT_GT(seen[2], 0);
}

// On 4 x 4 x 4 with lines of 3 the judgement is fitted to exact values: from the mover's side
// it names the winner of most positions the ending search settles (one from the wrong side, or
// with the reserves counted for the wrong colour, names the loser of most of them).
TEST(MisereJudgement, NamesTheWinnerOfMostSettledPositions) {
  std::mt19937 rng(29);
  misere::Ending ending(std::size_t{1} << 18);
  struct Case {
    int open, positions;
  };
  for (const Case c : {Case{20, 60}, Case{24, 60}}) {
    int judged = 0, agreed = 0;
    for (int k = 0; k < c.positions; ++k) {
      Position p = Ending(4, 3, c.open, rng);
      if (!(p.FreePlaces() & ~p.Completing(p.ToMove())).Any()) continue;
      bool settled = false;
      int value = 0;
      ending.BestMove(p, &settled, &value);
      ASSERT_TRUE(settled);
      const int v = misere::Evaluate(p);
      if (v == 0) continue;
      ++judged;
      agreed += (v > 0) == (value > 0);
    }
    EXPECT_GE(judged, c.positions * 9 / 10) << c.open;
    EXPECT_GE(agreed * 4, judged * 3) << c.open << " places open: " << agreed << " of " << judged;
  }
}

// With lines of 2 every stone shuts the places next to it to its own side, so the judgement
// counts the stones each side could still lay rather than the places open to it: it names the
// winner of nine in ten settled positions of 5 x 5 x 5 in the middle of the game (counting
// places names it of at most five in six).
TEST(MisereJudgement, CountsTheStonesEachSideCanStillLayOnLinesOfTwo) {
  std::mt19937 rng(29);
  misere::Ending ending(std::size_t{1} << 20);
  for (const int open : {40, 44}) {
    int judged = 0, agreed = 0;
    for (int k = 0; k < 60; ++k) {
      Position p = Ending(5, 2, open, rng);
      if (!(p.FreePlaces() & ~p.Completing(p.ToMove())).Any()) continue;
      bool settled = false;
      int value = 0;
      ending.BestMove(p, &settled, &value);
      ASSERT_TRUE(settled);
      ++judged;
      agreed += (misere::Evaluate(p) > 0) == (value > 0);
    }
    EXPECT_GE(judged, 50) << open;
    EXPECT_GE(agreed * 10, judged * 9) << open << " places open: " << agreed << " of " << judged;
  }
}

// On 5 x 5 x 5 with lines of 5, from the mover's side: a line of four of the other's, whose last
// place only the mover may take, counts for more than a line of three of the other's; and a line
// of the mover's that the other has broken counts for neither, so the other's stone on it leaves
// the mover better off than the same stone on places of the same kind elsewhere.
TEST(MisereJudgement, FiveByFiveCountsLinesOfOneColour) {
  const auto judged = [](const std::vector<Place>& moves) {
    Position p;
    std::string reason;
    EXPECT_TRUE(Position::FromMoves(5, 5, Rule::kLoseToWin, moves, &p, &reason)) << reason;
    return misere::Evaluate(p);
  };
  // White's line runs from 0,0,0 along the last coordinate; Black's stones keep off it.
  const std::vector<Place> start = {{0, 0, 0}, {4, 2, 1}, {0, 0, 1},
                                    {4, 1, 3}, {0, 0, 2}, {3, 4, 0}};
  const auto with = [&start](std::vector<Place> more) {
    std::vector<Place> moves = start;
    moves.insert(moves.end(), more.begin(), more.end());
    return moves;
  };
  // Black to move; White's fourth stone at the line's fourth place or on a place of the same
  // kind off it.
  EXPECT_GT(judged(with({{0, 0, 3}})), judged(with({{0, 4, 3}})));
  // White to move; Black's fourth stone breaks White's line of three, or goes to a corner off it.
  const int broken = judged(with({{4, 4, 3}, {0, 0, 4}}));
  for (const Place corner : {Place{4, 0, 4}, Place{4, 4, 0}, Place{0, 4, 4}})
    EXPECT_GT(broken, judged(with({{4, 4, 3}, corner})));
}
