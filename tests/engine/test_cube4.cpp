// White's strategy on the 4 x 4 x 4 lattice, L 4: walked through every Black reply, every game
// must end in White's line, with each White move coming from an immediate win, a forced block,
// a threat sequence or the stored table (a position with none of these counts as missing).
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <unordered_set>

#include "engine/cube4.h"
#include "engine/engine.h"

using namespace cubilon::engine;

namespace {

struct Walker {
  bool useTable = true;
  std::unordered_set<std::uint64_t> seen;
  long positions = 0;
  std::string failure;

  bool Walk(Position& p) {
    if (p.Decided() || p.Full()) {
      if (p.Result() == Outcome::kWhiteWins) return true;
      failure = (p.Full() && !p.Decided()) ? "drawn: " : "lost: ";
      return Fail(p);
    }
    if (!seen.insert(p.Key()).second) return true;
    ++positions;
    if (p.ToMove() == kBlack) {
      // With a White line one short and none of Black's, every Black move but the block lets
      // White complete it next (White's first rule): only the blocks need walking.
      const Bits whiteWins = p.Completing(kWhite);
      const bool onlyBlocks = whiteWins.Any() && !p.Completing(kBlack).Any();
      for (int q = 0; q < 64; ++q) {
        if (p.Owner(q) >= 0 || (onlyBlocks && !whiteWins.Test(q))) continue;
        p.PlayIndex(q);
        const bool ok = Walk(p);
        p.Undo();
        if (!ok) return false;
      }
      return true;
    }
    const int move = useTable ? cube4::WhiteMove(p) : cube4::ForcedMove(p);
    if (move < 0 || p.Owner(move) >= 0) {
      failure = "missing: ";
      return Fail(p);
    }
    p.PlayIndex(move);
    const bool ok = Walk(p);
    p.Undo();
    return ok;
  }
  bool Fail(const Position& p) {
    for (int ply = 0; ply < p.MoveCount(); ++ply) {
      const Place m = p.MoveAt(ply);
      failure += std::to_string(m.i) + "," + std::to_string(m.j) + "," + std::to_string(m.k) + " ";
    }
    return false;
  }
};

}  // namespace

// Every proven class of Black's first reply to 0,0,0; the classes not proven are named and
// skipped.
TEST(Cube4, WhiteWinsEveryGameOfTheProvenClasses) {
  int count = 0;
  const int* proven = cube4::ProvenReplies(&count);
  const std::set<int> provenSet(proven, proven + count);
  const Geometry* g = Geometry::Get(4, 4);
  std::set<std::uint64_t> classes;
  int walked = 0;
#ifdef __SANITIZE_ADDRESS__
  // The sanitizers slow the walk some fourfold (all twelve classes, over twenty million
  // positions, would take five minutes there): there one class is walked, the plain build walks
  // them all.
  const int walkAtMost = 1;
#else
  const int walkAtMost = 12;
#endif
  for (int q = 1; q < 64; ++q) {
    if (!classes.insert(cube4::CanonicalKey(1, std::uint64_t{1} << q)).second) continue;
    const Place at = g->At(q);
    if (!provenSet.count(q)) {
      std::printf("skipped: Black's reply %d,%d,%d is not proven\n", at.i, at.j, at.k);
      continue;
    }
    if (walked == walkAtMost) {
      std::printf("skipped under the sanitizers: Black's reply %d,%d,%d\n", at.i, at.j, at.k);
      continue;
    }
    Position p;
    std::string reason;
    ASSERT_TRUE(Position::FromMoves(4, 4, Rule::kNormal, {Place{0, 0, 0}, at}, &p, &reason));
    Walker w;
    EXPECT_TRUE(w.Walk(p)) << "reply " << at.i << "," << at.j << "," << at.k << ": " << w.failure;
    std::printf("reply %d,%d,%d: %ld positions walked\n", at.i, at.j, at.k, w.positions);
    ++walked;
  }
  EXPECT_EQ(classes.size(), 12u);
  if (walked == 0) GTEST_SKIP() << "no class of Black's reply is proven yet";
}

// The word-parallel line scans agree with a plain count over the lattice's 76 lines, on random
// stones of both colours at every density.
TEST(Cube4, LineScansMatchACountOverEveryLine) {
  const Geometry* g = Geometry::Get(4, 4);
  ASSERT_EQ(g->lineCount, 76);
  std::mt19937_64 rng(11);
  for (int trial = 0; trial < 20000; ++trial) {
    std::uint64_t taken = rng();
    if (trial % 3 == 1) taken &= rng();
    if (trial % 3 == 2) taken |= rng();
    const std::uint64_t me = taken & rng(), other = taken & ~me;
    std::uint64_t completing = 0, threatening = 0;
    for (int l = 0; l < g->lineCount; ++l) {
      std::uint64_t line = 0;
      for (int q = 0; q < 4; ++q) line |= std::uint64_t{1} << g->linePlaces[l * 4 + q];
      if (line & other) continue;
      const int mine = __builtin_popcountll(line & me);
      if (mine == 3) completing |= line & ~me;
      if (mine == 2) threatening |= line & ~me;
    }
    ASSERT_EQ(cube4::Completing(me, other), completing) << std::hex << me << " " << other;
    ASSERT_EQ(cube4::Threatening(me, other), threatening) << std::hex << me << " " << other;
  }
}

// Where the threat-sequence search reports a win, it is one: every Black defence loses to the
// forced moves alone. Positions from random play, kept when White has such a win.
TEST(Cube4, ThreatSequencesWinAgainstEveryDefence) {
  std::mt19937 rng(7);
  int checked = 0;
  for (int trial = 0; trial < 4000 && checked < 40; ++trial) {
    Position p;
    std::string reason;
    ASSERT_TRUE(Position::FromMoves(4, 4, Rule::kNormal, {}, &p, &reason));
    const int stones = 8 + 2 * static_cast<int>(rng() % 8);
    for (int m = 0; m < stones && !p.Decided(); ++m) {
      std::vector<Place> moves = p.LegalMoves();
      p.Play(moves[rng() % moves.size()]);
    }
    if (p.Decided() || p.ToMove() != kWhite) continue;
    std::uint64_t w, b;
    cube4::Masks(p, &w, &b);
    if (cube4::Completing(w, b) || cube4::Completing(b, w)) continue;
    if (cube4::ThreatWin(w, b, cube4::kMaxThreats, cube4::kBudget) < 0) continue;
    Walker walker;
    walker.useTable = false;
    EXPECT_TRUE(walker.Walk(p)) << walker.failure;
    ++checked;
  }
  EXPECT_GE(checked, 10);
}

// The default move is the strategy's only in games that followed it: one White move off the
// strategy and the position counts as off it, so the engine searches instead.
TEST(Cube4, TheDefaultMoveOnlyFollowsTheStrategy) {
  int count = 0;
  const int* proven = cube4::ProvenReplies(&count);
  ASSERT_GT(count, 0);
  Position start;
  std::string reason;
  const Geometry* g = Geometry::Get(4, 4);
  ASSERT_TRUE(Position::FromMoves(4, 4, Rule::kNormal, {Place{0, 0, 0}, g->At(proven[0])}, &start,
                                  &reason));
  const int strategy = cube4::WhiteMove(start);
  ASSERT_GE(strategy, 0);
  for (const bool follow : {true, false}) {
    Position p = start;
    int white = strategy;
    for (int q = 0; !follow && q < 64; ++q)
      if (p.Owner(q) < 0 && q != strategy) white = q, q = 64;
    p.PlayIndex(white);
    for (int q = 0; q < 64; ++q)
      if (p.Owner(q) < 0) {
        p.PlayIndex(q);
        break;
      }
    EXPECT_EQ(cube4::OnStrategy(p), follow);
    MoveSource source = MoveSource::kNone;
    const int move = cube4::WhiteMove(p, &source);
    EXPECT_TRUE(follow ? move >= 0 : move < 0 || source != MoveSource::kDefault)
        << MoveSourceName(source);
  }
}

// The engine at full strength as White plays that strategy: it opens in the corner, and against
// random defences whose first reply lies in a proven class it wins every game, move by move
// through Engine::Choose as the window and cubilon-engine call it.
TEST(Cube4, TheEngineAtFullStrengthWinsTheProvenClasses) {
  int count = 0;
  const int* proven = cube4::ProvenReplies(&count);
  ASSERT_GT(count, 0);
  Engine engine;
  SearchOptions options;
  options.level = 4;
  std::mt19937 random(5);
  Position empty;
  std::string reason;
  ASSERT_TRUE(Position::FromMoves(4, 4, Rule::kNormal, {}, &empty, &reason));
  const SearchResult opening = engine.Choose(empty, options);
  ASSERT_TRUE(opening.hasMove);
  EXPECT_EQ(opening.move, (Place{0, 0, 0}));
  for (int c = 0; c < count; ++c) {
    for (int game = 0; game < 4; ++game) {
      Position p = empty;
      ASSERT_TRUE(p.Play(Place{0, 0, 0}));
      ASSERT_TRUE(p.Play(p.Geo().At(proven[c])));
      while (p.Result() == Outcome::kOpen) {
        if (p.ToMove() == kWhite) {
          const SearchResult r = engine.Choose(p, options);
          ASSERT_TRUE(r.hasMove);
          ASSERT_NE(std::string(MoveSourceName(r.source)), "search")
              << "off the strategy after reply " << proven[c];
          ASSERT_TRUE(p.Play(r.move));
        } else {
          const std::vector<Place> moves = p.LegalMoves();
          ASSERT_TRUE(p.Play(moves[random() % moves.size()]));
        }
      }
      EXPECT_EQ(p.Result(), Outcome::kWhiteWins) << "reply " << proven[c] << " game " << game;
    }
  }
}
