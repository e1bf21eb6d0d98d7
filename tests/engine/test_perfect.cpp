// Perfect play where the game is solved: on the 3 x 3 x 3 lattice the engine, at full strength,
// wins every game as White, and as Black after every opening outside the centre, under both
// rules. Each test walks every reply of the opponent against the engine's choices.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/book.h"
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
  // Every answer must come from a proof (a won search, the stored table, the mirror strategy),
  // so that a walk fails at once instead of searching a huge tree.
  bool needProof = false;
  long games = 0;
  std::string failure;

  bool Walk(Position& p) {
    if (p.Decided() || p.Full()) {
      ++games;
      const bool won = p.Result() == (side == kWhite ? Outcome::kWhiteWins : Outcome::kBlackWins);
      if (!won) {
        for (int ply = 0; ply < p.MoveCount(); ++ply) {
          const Place m = p.MoveAt(ply);
          failure +=
              std::to_string(m.i) + "," + std::to_string(m.j) + "," + std::to_string(m.k) + " ";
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
      if (needProof && !r.proven && std::string(r.how) != "mirror" &&
          std::string(r.how) != "only") {
        failure = std::string("unproven answer (") + r.how + ")";
        p.Undo();
        return false;
      }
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

TEST(Perfect, BlackWinsEveryGameAfterAnOpeningOutsideTheCentre) {
  Walker w;
  w.side = kBlack;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) {
        if (i == 1 && j == 1 && k == 1) continue;
        Position p;
        std::string reason;
        ASSERT_TRUE(Position::FromMoves(3, 3, Rule::kNormal, {{i, j, k}}, &p, &reason));
        EXPECT_TRUE(w.Walk(p)) << "lost or drawn: " << w.failure;
      }
  EXPECT_GT(w.games, 0);
}

INSTANTIATE_TEST_SUITE_P(BothRules, Perfect, ::testing::Values(Rule::kNormal, Rule::kLoseToWin),
                         [](const ::testing::TestParamInfo<Rule>& info) {
                           return info.param == Rule::kNormal ? std::string("Normal")
                                                              : std::string("LoseToWin");
                         });

// Two and three in a row are first-player wins on every lattice of 4 or more (two in a row on
// every lattice): as White the engine wins every game against every defence.
TEST(Perfect, WhiteWinsShortLinesOnEveryLattice) {
  struct Set {
    int n, len;
  };
  const Set sets[] = {{2, 2}, {3, 2}, {4, 2}, {6, 2}, {4, 3}, {5, 3}, {6, 3}};
  for (const Set& s : sets) {
    Walker w;
    w.side = kWhite;
    Position p;
    std::string reason;
    ASSERT_TRUE(Position::FromMoves(s.n, s.len, Rule::kNormal, {}, &p, &reason));
    EXPECT_TRUE(w.Walk(p)) << s.n << " L" << s.len << " lost or drawn: " << w.failure;
    std::printf("N %d L %d: %ld games, %zu positions\n", s.n, s.len, w.games, w.seen.size());
  }
}

// Under "Lose to win" Black wins after every opening outside the centre. Black's strategy is
// stored up to Cube3MisereBookDepth() stones: every White reply up to there is walked, and each of
// Black's answers must come from the table or be the only safe place, and no game may be lost on
// the way. Past that depth the engine searches to the end; random games from every opening play
// those answers out, and Black must win each with a proof behind every answer.
TEST(Perfect, BlackLoseToWinStoredAnswersAndPlayedGames) {
  if (Cube3MisereBookSize() == 0)
    GTEST_SKIP() << "no stored table: run build/engine/cubilon-solve cube3";
  const int depth = Cube3MisereBookDepth();
  Engine engine;
  SearchOptions o;
  o.level = 4;
  std::set<std::uint64_t> seen;
  long stored = 0, forced = 0, frontier = 0;
  std::string failure;
  std::function<bool(Position&)> walk = [&](Position& p) -> bool {
    if (p.Decided()) {
      if (p.Result() == Outcome::kBlackWins) return true;
      failure = "lost:";
      for (int ply = 0; ply < p.MoveCount(); ++ply) {
        const Place m = p.MoveAt(ply);
        failure +=
            " " + std::to_string(m.i) + "," + std::to_string(m.j) + "," + std::to_string(m.k);
      }
      return false;
    }
    if (p.ToMove() == kBlack && p.MoveCount() > depth) return ++frontier, true;
    if (!seen.insert(p.CanonicalKey()).second) return true;
    if (p.ToMove() == kBlack) {
      const SearchResult r = engine.Choose(p, o);
      const std::string how = r.how;
      if (!r.hasMove || !((how == "book" && r.proven) || how == "only"))
        return failure =
                   "no stored answer after " + std::to_string(p.MoveCount()) + " stones: " + how,
               false;
      ++(how == "book" ? stored : forced);
      p.Play(r.move);
      const bool ok = walk(p);
      p.Undo();
      return ok;
    }
    for (const Place& m : p.LegalMoves()) {
      p.Play(m);
      const bool ok = walk(p);
      p.Undo();
      if (!ok) return false;
    }
    return true;
  };
  std::mt19937 rng(9);
  int games = 0;
  for (int q = 0; q < 27; ++q) {
    if (q == 13) continue;
    Position p;
    std::string reason;
    ASSERT_TRUE(
        Position::FromMoves(3, 3, Rule::kLoseToWin, {Place{q / 9, q / 3 % 3, q % 3}}, &p, &reason));
    ASSERT_TRUE(walk(p)) << failure;
    for (int game = 0; game < 8; ++game) {
      Position g = p;
      while (!g.Decided() && !g.Full()) {
        if (g.ToMove() == kBlack) {
          const SearchResult r = engine.Choose(g, o);
          ASSERT_TRUE(r.hasMove);
          // A proof behind every answer: stored, searched to the end, the mirror, or forced.
          const std::string how = r.how;
          ASSERT_TRUE(r.proven || how == "only" || how == "mirror")
              << how << " " << r.score << " after " << g.MoveCount() << " stones, " << r.ms
              << " ms";
          g.Play(r.move);
        } else {
          // White plays at random, but never completes its own line while it can avoid it.
          std::vector<Place> safe, any;
          for (const Place& m : g.LegalMoves()) {
            any.push_back(m);
            if (!g.Completing(kWhite).Test(g.Geo().Index(m))) safe.push_back(m);
          }
          const std::vector<Place>& pool = safe.empty() ? any : safe;
          g.Play(pool[rng() % pool.size()]);
        }
      }
      EXPECT_EQ(g.Result(), Outcome::kBlackWins);
      ++games;
    }
  }
  std::printf(
      "up to %d stones: %ld stored answers, %ld single safe places, %ld positions past "
      "the table; %d games played\n",
      depth, stored, forced, frontier, games);
}

// The table keeps no keys, so it must be read only inside Black's strategy: after the centre
// opening, and once Black has left the strategy's answers, the engine finds its move otherwise.
TEST(Perfect, BlackLoseToWinTableOnlyInsideTheStrategy) {
  if (Cube3MisereBookSize() == 0)
    GTEST_SKIP() << "no stored table: run build/engine/cubilon-solve cube3";
  Engine engine;
  SearchOptions o;
  o.level = 4;
  o.moveTimeMs = 50;
  Position centre;
  std::string reason;
  ASSERT_TRUE(Position::FromMoves(3, 3, Rule::kLoseToWin, {{1, 1, 1}}, &centre, &reason));
  EXPECT_STRNE(engine.Choose(centre, o).how, "book");

  Position p;
  ASSERT_TRUE(Position::FromMoves(3, 3, Rule::kLoseToWin, {{0, 0, 0}}, &p, &reason));
  const SearchResult stored = engine.Choose(p, o);
  ASSERT_STREQ(stored.how, "book");
  Position answered = p;
  answered.Play(stored.move);
  int offStrategy = 0;
  for (const Place& m : p.LegalMoves()) {
    Position other = p;
    other.Play(m);
    if (other.CanonicalKey() == answered.CanonicalKey()) continue;
    other.Play(other.LegalMoves().front());  // any White reply
    EXPECT_STRNE(engine.Choose(other, o).how, "book") << m.i << "," << m.j << "," << m.k;
    ++offStrategy;
  }
  EXPECT_GT(offStrategy, 0);
}
