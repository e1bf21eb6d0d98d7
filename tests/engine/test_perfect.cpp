// Perfect play where the game is solved: on the 3 x 3 x 3 lattice the engine, at full strength,
// wins every game as White, and as Black after every opening outside the centre, under both
// rules. Each test walks every reply of the opponent against the engine's choices.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "engine/engine.h"

using namespace cubilon::engine;

namespace {

struct Walker {
  Engine engine;
  Color side;
  std::set<std::uint64_t> seen;  // positions already walked from
  // Count positions the same up to symmetry once. Sound only where the engine's answer turns
  // with the board (the mirror strategy reflects; nothing there depends on place order).
  bool bySymmetry = false;
  long games = 0;
  std::string failure;

  bool Walk(Position& p) {
    if (p.Decided() || p.Full()) {
      ++games;
      const bool won = p.Result() == (side == kWhite ? Outcome::kWhiteWins : Outcome::kBlackWins);
      if (!won) {
        for (int ply = 0; ply < p.MoveCount(); ++ply) {
          const Place m = p.MoveAt(ply);
          failure += std::to_string(m.i) + "," + std::to_string(m.j) + "," + std::to_string(m.k) + " ";
        }
      }
      return won;
    }
    if (!seen.insert(bySymmetry ? p.CanonicalKey() : p.Key()).second) return true;
    if (p.ToMove() == side) {
      SearchOptions o;
      o.level = 4;
      const SearchResult r = engine.Choose(p, o);
      if (!r.hasMove || !p.Play(r.move)) return false;
      const bool ok = Walk(p);
      p.Undo();
      return ok;
    }
    for (const Place& m : p.LegalMoves()) {
      p.Play(m);
      const bool ok = Walk(p);
      p.Undo();
      if (!ok) return false;
    }
    return true;
  }
};

class Perfect : public ::testing::TestWithParam<Rule> {};

}  // namespace

TEST_P(Perfect, WhiteWinsEveryGame) {
  Walker w;
  w.side = kWhite;
  w.bySymmetry = GetParam() == Rule::kLoseToWin;
  Position p;
  std::string reason;
  ASSERT_TRUE(Position::FromMoves(3, 3, GetParam(), {}, &p, &reason));
  EXPECT_TRUE(w.Walk(p)) << "lost or drawn: " << w.failure;
  EXPECT_GT(w.games, 0);
  std::printf("%ld games, %zu positions\n", w.games, w.seen.size());
}

TEST_P(Perfect, BlackWinsEveryGameAfterAnOpeningOutsideTheCentre) {
  Walker w;
  w.side = kBlack;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) {
        if (i == 1 && j == 1 && k == 1) continue;
        Position p;
        std::string reason;
        ASSERT_TRUE(Position::FromMoves(3, 3, GetParam(), {{i, j, k}}, &p, &reason));
        EXPECT_TRUE(w.Walk(p)) << "lost or drawn: " << w.failure;
      }
  EXPECT_GT(w.games, 0);
}

INSTANTIATE_TEST_SUITE_P(BothRules, Perfect, ::testing::Values(Rule::kNormal, Rule::kLoseToWin),
                         [](const ::testing::TestParamInfo<Rule>& info) {
                           return info.param == Rule::kNormal ? std::string("Normal") : std::string("LoseToWin");
                         });
