// Choosing moves: the tactics every level above the first must get right, proofs reported as
// such, stopping from another thread, and the mirroring seat under "Lose to win".
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/engine.h"

using namespace cubilon::engine;

namespace {

Position Make(int n, int len, Rule rule, const std::vector<Place>& moves) {
  Position p;
  std::string reason;
  EXPECT_TRUE(Position::FromMoves(n, len, rule, moves, &p, &reason)) << reason;
  return p;
}

SearchResult Choose(Engine& e, const Position& p, int level, int ms = 0, std::uint64_t nodes = 0) {
  SearchOptions o;
  o.level = level;
  o.moveTimeMs = ms;
  o.nodeLimit = nodes;
  return e.Choose(p, o);
}

constexpr Rule kNormal = Rule::kNormal;
constexpr Rule kMisere = Rule::kLoseToWin;

}  // namespace

TEST(EngineTactics, LevelsTwoToFourSeeWhatMatters) {
  struct Case {
    const char* what;
    int n, len;
    Rule rule;
    std::vector<Place> moves;
    std::vector<Place> good;  // any of these is right
    int sign;                 // +1 a proven win, -1 a proven loss, 0 no claim
  };
  const Case cases[] = {
      {"its own win before blocking",
       4,
       4,
       kNormal,
       {{0, 0, 0}, {3, 3, 3}, {0, 0, 1}, {3, 3, 2}, {0, 0, 2}, {3, 3, 1}},
       {{0, 0, 3}},
       +1},
      {"the one threat blocked",
       4,
       4,
       kNormal,
       {{0, 1, 2}, {3, 3, 3}, {2, 0, 1}, {3, 3, 2}, {1, 2, 0}, {3, 3, 1}},
       {{3, 3, 0}},
       0},
      {"an open three on a space diagonal: one end taken, the game lost",
       5,
       4,
       kNormal,
       {{0, 4, 0}, {1, 1, 1}, {4, 0, 4}, {2, 2, 2}, {0, 4, 4}, {3, 3, 3}},
       {{0, 0, 0}, {4, 4, 4}},
       -1},
      {"a double threat made",
       4,
       4,
       kNormal,
       {{0, 0, 0}, {3, 3, 3}, {0, 0, 1}, {3, 1, 1}, {1, 0, 3}, {1, 3, 1}, {2, 0, 3}, {2, 2, 0}},
       {},
       +1},
      {"a double threat against it seen as lost",
       4,
       4,
       kNormal,
       {{0, 0, 0},
        {3, 3, 3},
        {0, 0, 1},
        {3, 1, 1},
        {1, 0, 3},
        {1, 3, 1},
        {2, 0, 3},
        {2, 2, 0},
        {0, 0, 3}},
       {},
       -1},
      {"L 3 on 4 x 4 x 4 won from the first moves", 4, 3, kNormal, {{1, 1, 1}, {0, 0, 0}}, {}, +1},
  };
  for (const Case& c : cases)
    for (int level = 2; level <= 4; ++level) {
      Engine engine;
      const Position p = Make(c.n, c.len, c.rule, c.moves);
      const SearchResult r = Choose(engine, p, level);
      ASSERT_TRUE(r.hasMove) << c.what;
      EXPECT_TRUE(p.IsFree(r.move)) << c.what;
      if (!c.good.empty()) {
        bool ok = false;
        for (const Place& g : c.good) ok = ok || g == r.move;
        EXPECT_TRUE(ok) << c.what << " level " << level << ": " << r.move.i << r.move.j << r.move.k;
      }
      if (level == 4 && c.sign != 0) {
        EXPECT_TRUE(r.proven) << c.what << " (" << MoveSourceName(r.source) << " " << r.score
                              << ")";
        EXPECT_EQ(r.score > 0 ? 1 : -1, c.sign) << c.what;
      }
    }
}

// Under "Lose to win" a place that completes the mover's own line is poisoned: every level but
// the first leaves it alone while another place is free, however central it is.
TEST(EngineTactics, PoisonedPlacesAreAvoided) {
  const std::vector<Place> moves = {{1, 1, 0}, {0, 0, 0}, {1, 1, 2},
                                    {0, 3, 3}, {1, 1, 3}, {3, 0, 3}};
  const Position p = Make(4, 4, kMisere, moves);
  ASSERT_TRUE(p.Completing(kWhite).Test(p.Geo().Index({1, 1, 1})));
  for (int level = 2; level <= 4; ++level)
    for (std::uint64_t seed = 0; seed < 4; ++seed) {
      Engine engine;
      SearchOptions o;
      o.level = level;
      o.seed = seed;
      const SearchResult r = engine.Choose(p, o);
      ASSERT_TRUE(r.hasMove);
      EXPECT_NE(r.move, (Place{1, 1, 1})) << "level " << level;
    }
  // With nothing else left, the poisoned place is the only move and it is taken.
  const Position last = Make(2, 2, kMisere, {{0, 0, 0}, {1, 1, 1}});
  Engine engine;
  const SearchResult r = Choose(engine, last, 4);
  ASSERT_TRUE(r.hasMove);
  EXPECT_TRUE(r.proven);
  EXPECT_LT(r.score, 0);
}

TEST(EngineSearch, DecidedAndFullPositionsHaveNoMove) {
  Engine engine;
  EXPECT_FALSE(Choose(engine, Make(2, 2, kNormal, {{0, 0, 0}, {1, 1, 1}, {0, 0, 1}}), 4).hasMove);
  EXPECT_FALSE(Choose(engine,
                      Make(3, 3, kMisere, {{0, 0, 0}, {1, 1, 1}, {0, 0, 1}, {2, 2, 2}, {0, 0, 2}}),
                      4)
                   .hasMove);
}

// The caller's stop flag, raised from another thread, ends a long search early with a legal
// move: the best so far.
TEST(EngineSearch, StopFlagFromAnotherThreadEndsTheSearch) {
  Engine engine;
  const Position p = Make(6, 6, kNormal, {{2, 2, 2}, {3, 3, 3}});
  for (int trial = 0; trial < 3; ++trial) {
    std::atomic<bool> stop{false}, begun{false};
    SearchOptions o;
    o.level = 4;
    o.moveTimeMs = 60000;
    o.stop = &stop;
    SearchResult r;
    const auto start = std::chrono::steady_clock::now();
    std::thread worker([&] {
      begun = true;
      r = engine.Choose(p, o);
    });
    while (!begun) std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    stop = true;
    worker.join();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(ms, 5000);  // far below the minute the search was given
    ASSERT_TRUE(r.hasMove);
    EXPECT_TRUE(p.IsFree(r.move));
    EXPECT_EQ(r.source, MoveSource::kSearch);
  }
}

// The same request with seed 0 gives the same move; other seeds vary the play.
TEST(EngineSearch, SeedsVaryThePlayAndZeroRepeatsIt) {
  Engine engine;
  const Position p = Make(5, 4, kNormal, {});
  const SearchResult first = Choose(engine, p, 2);
  EXPECT_EQ(Choose(engine, p, 2).move, first.move);
  std::vector<Place> seen;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    SearchOptions o;
    o.level = 1;
    o.seed = seed;
    const Place m = engine.Choose(p, o).move;
    if (std::find(seen.begin(), seen.end(), m) == seen.end()) seen.push_back(m);
  }
  EXPECT_GT(seen.size(), 1u);
}

// In the mirroring seat under "Lose to win" (Black on even N, White on odd N with L = N) the
// engine never loses, whatever the opponent does.
TEST(EngineMirror, TheMirroringSeatNeverLoses) {
  struct Seat {
    int n, len;
    Color engine;
  };
  const Seat seats[] = {{2, 2, kBlack}, {4, 2, kBlack}, {4, 3, kBlack}, {4, 4, kBlack},
                        {6, 5, kBlack}, {5, 5, kWhite}, {3, 3, kWhite}};
  std::mt19937 rng(5);
  Engine engine;
  for (const Seat& s : seats)
    for (int game = 0; game < 4; ++game) {
      Position p = Make(s.n, s.len, kMisere, {});
      while (!p.Decided() && !p.Full()) {
        if (p.ToMove() == s.engine) {
          const SearchResult r = Choose(engine, p, 4, 50, 3000);
          ASSERT_TRUE(r.hasMove);
          ASSERT_TRUE(p.Play(r.move));
        } else {
          // A random opponent that avoids its own poisoned places when it can.
          std::vector<Place> moves, safe;
          for (const Place& m : p.LegalMoves()) {
            moves.push_back(m);
            if (!p.Completing(p.ToMove()).Test(p.Geo().Index(m))) safe.push_back(m);
          }
          const std::vector<Place>& pool = safe.empty() ? moves : safe;
          ASSERT_TRUE(p.Play(pool[rng() % pool.size()]));
        }
      }
      const Outcome lost = s.engine == kWhite ? Outcome::kBlackWins : Outcome::kWhiteWins;
      EXPECT_NE(p.Result(), lost) << s.n << " L" << s.len << " game " << game;
    }
}

// Where no full board is free of lines, Black on an even lattice may answer through any map
// that is its own inverse and moves every place, not only point reflection, and from any
// position where one White stone alone lacks its image. From then on it wins every game.
TEST(EngineMirror, BlackAnswersThroughAnySymmetryWhereNoBoardIsDrawn) {
  struct Case {
    const char* what;
    int n, len;
    std::vector<Place> moves;
  };
  const Case cases[] = {
      {"the last stone through a middle plane", 4, 3, {{0, 0, 0}, {3, 0, 0}, {1, 2, 3}}},
      {"an earlier stone, the last one answered already", 4, 3, {{0, 0, 0}, {1, 2, 0}, {1, 2, 3}}},
      {"a half turn on lines of 2", 4, 2, {{1, 1, 1}, {2, 2, 1}, {0, 3, 1}}},
      {"the large lattice", 6, 3, {{0, 0, 0}, {0, 5, 0}, {2, 3, 4}}},
  };
  std::mt19937 rng(11);
  Engine engine;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Position p = Make(c.n, c.len, kMisere, c.moves);
    const Geometry& g = p.Geo();
    ASSERT_LT(p.Owner(g.Reflect(g.Index(c.moves.back()))), 0);
    const SearchResult first = Choose(engine, p, 4, 20, 3000);
    ASSERT_TRUE(first.hasMove);
    EXPECT_STREQ(MoveSourceName(first.source), "mirror");
    ASSERT_TRUE(p.Play(first.move));
    // The board is now symmetric, colours swapped, under some map of the lattice.
    bool symmetric = false;
    for (const std::vector<std::uint8_t>& map : g.symmetries) {
      bool same = true;
      for (int q = 0; q < g.places && same; ++q)
        same = p.Owner(q) < 0 ? p.Owner(map[q]) < 0 : p.Owner(map[q]) == 1 - p.Owner(q);
      symmetric = symmetric || same;
    }
    EXPECT_TRUE(symmetric);
    while (!p.Decided() && !p.Full()) {
      if (p.ToMove() == kBlack) {
        const SearchResult r = Choose(engine, p, 4, 20, 3000);
        ASSERT_TRUE(r.hasMove);
        ASSERT_TRUE(p.Play(r.move));
        continue;
      }
      std::vector<Place> safe, any;
      for (const Place& m : p.LegalMoves()) {
        any.push_back(m);
        if (!p.Completing(kWhite).Test(g.Index(m))) safe.push_back(m);
      }
      const std::vector<Place>& pool = safe.empty() ? any : safe;
      ASSERT_TRUE(p.Play(pool[rng() % pool.size()]));
    }
    EXPECT_EQ(p.Result(), Outcome::kBlackWins);
  }
}
