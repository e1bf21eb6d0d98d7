// Engine positions: the line table, the symmetry maps, building positions, the counters kept
// through play and undo, and the decision test checked against the game itself.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "scene/cubes.h"
#include "tests/unit/support.h"

using namespace cubilon::engine;

namespace {

// Lines of L places along one direction: on each axis it moves along, n - L + 1 starts.
int ExpectedLines(int n, int len) {
  const int along = n - len + 1;
  return 3 * along * n * n + 6 * along * along * n + 4 * along * along * along;
}

std::vector<Place> RandomGame(std::mt19937& rng, int n) {
  std::vector<Place> all;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      for (int k = 0; k < n; ++k) all.push_back(Place{i, j, k});
  std::shuffle(all.begin(), all.end(), rng);
  return all;
}

}  // namespace

TEST(EngineGeometry, LineTablesAndSymmetriesOfEverySize) {
  for (int n = kMinN; n <= kMaxN; ++n)
    for (int len = 2; len <= n; ++len) {
      const Geometry* g = Geometry::Get(n, len);
      ASSERT_NE(g, nullptr);
      EXPECT_EQ(g->lineCount, ExpectedLines(n, len)) << n << " " << len;
      // Every place of a line steps evenly from the first; every line is listed at its places.
      for (int l = 0; l < g->lineCount; ++l)
        for (int q = 0; q < len; ++q) {
          const int p = g->linePlaces[l * len + q];
          bool listed = false;
          for (int x = g->placeFirst[p]; x < g->placeFirst[p + 1]; ++x)
            listed = listed || g->placeLines[x] == l;
          EXPECT_TRUE(listed);
        }
      // Edge-to-edge lines also survive any permutation of the layers that commutes with
      // reversing them: 1, 1, 4, 4, 24 such (up to reversal) for N 2 .. 6.
      const std::size_t layerMaps[kMaxN + 1] = {0, 0, 1, 1, 4, 4, 24};
      const std::size_t maps = 48 * (len == n ? layerMaps[n] : 1);
      EXPECT_EQ(g->symmetries.size(), maps) << n << " " << len;
      for (int p = 0; p < g->places; ++p) EXPECT_EQ(g->symmetries[0][p], p);
    }
  EXPECT_EQ(Geometry::Get(1, 2), nullptr);
  EXPECT_EQ(Geometry::Get(7, 3), nullptr);
  EXPECT_EQ(Geometry::Get(4, 5), nullptr);
  EXPECT_EQ(Geometry::Get(4, 1), nullptr);
}

TEST(EnginePosition, BadMoveListsAreRefusedWithAReason) {
  struct Case {
    int n, len;
    std::vector<Place> moves;
    const char* reason;
  };
  const Case cases[] = {
      {1, 2, {}, "N must be 2 to 6"},
      {7, 3, {}, "N must be 2 to 6"},
      {4, 5, {}, "L must be 2 to N"},
      {3, 3, {{0, 0, 3}}, "move 1 out of range"},
      {3, 3, {{0, 0, 0}, {-1, 0, 0}}, "move 2 out of range"},
      {3, 3, {{1, 1, 1}, {0, 0, 0}, {1, 1, 1}}, "move 3 on a taken place"},
      {2, 2, {{0, 0, 0}, {1, 1, 0}, {0, 0, 1}, {1, 1, 1}}, "move 4 after the game was decided"},
  };
  for (const Case& c : cases) {
    Position p;
    std::string reason;
    EXPECT_FALSE(Position::FromMoves(c.n, c.len, Rule::kNormal, c.moves, &p, &reason));
    EXPECT_EQ(reason, c.reason);
  }
}

// Random games with random take-backs: after every step the incrementally kept counters equal
// those of the same stones laid afresh.
TEST(EnginePosition, CountersSurvivePlayAndUndo) {
  std::mt19937 rng(7);
  for (int n = kMinN; n <= kMaxN; ++n)
    for (int len = 2; len <= n; ++len) {
      Position p;
      std::string reason;
      ASSERT_TRUE(Position::FromMoves(n, len, Rule::kNormal, {}, &p, &reason));
      const std::vector<Place> order = RandomGame(rng, n);
      std::vector<Place> played;
      std::size_t next = 0;
      for (int step = 0; step < 60 && next < order.size(); ++step) {
        if (!played.empty() && rng() % 3 == 0) {
          p.Undo();
          --next;
          played.pop_back();
        } else {
          if (p.Decided()) break;
          ASSERT_TRUE(p.Play(order[next]));
          played.push_back(order[next++]);
        }
        Position fresh;
        ASSERT_TRUE(Position::FromMoves(n, len, Rule::kNormal, played, &fresh, &reason)) << reason;
        ASSERT_EQ(p.Key(), fresh.Key());
        ASSERT_EQ(p.Decided(), fresh.Decided());
        for (int c = 0; c < 2; ++c) {
          ASSERT_EQ(p.LineScore(c), fresh.LineScore(c));
          for (int w = 0; w < 4; ++w) {
            ASSERT_EQ(p.Completing(c).w[w], fresh.Completing(c).w[w]);
            ASSERT_EQ(p.Threatening(c).w[w], fresh.Threatening(c).w[w]);
          }
          for (int q = 0; q < n * n * n; ++q) ASSERT_EQ(p.PlaceScore(c, q), fresh.PlaceScore(c, q));
        }
      }
    }
}

// The scene at its defaults, as the scene's own tests have it.
using EngineAgainstGame = DefaultSceneTest;

// The engine's decision test is the game's: random games on every size, winning length and
// rule, each move played in both; after every move both agree on whether the game is decided,
// and the outcome matches the scene's result text.
TEST_F(EngineAgainstGame, DecisionsAgreeOnRandomGames) {
  std::mt19937 rng(11);
  int decided = 0, games = 0;
  for (int n = kMinN; n <= kMaxN; ++n)
    for (int adjust = 0; adjust <= n - 2; ++adjust)
      for (int rule = 0; rule < 2; ++rule)
        for (int round = 0; round < 12; ++round) {
          const int len = n - adjust;
          s.m_n = n;
          s.UpdateScale();
          s.m_lineAdjust = adjust;
          s.m_loseToWin = rule;
          s.GameStep(0, 0, 0, 0);
          Position p;
          std::string reason;
          ASSERT_TRUE(Position::FromMoves(n, len, static_cast<Rule>(rule), {}, &p, &reason));
          ++games;
          for (const Place& m : RandomGame(rng, n)) {
            s.GameStep(1, m.i, m.j, m.k);
            ASSERT_TRUE(p.Play(m));
            // The game ends with a line or, without one, on the full board as a draw.
            ASSERT_EQ(g_gameOver == 1, p.Result() != Outcome::kOpen)
                << n << " L" << len << " move " << p.MoveCount();
            if (p.Decided()) break;
          }
          if (!p.Decided()) {
            EXPECT_EQ(p.Result(), Outcome::kDraw);
            EXPECT_STREQ(s.m_result, "Draw");
            EXPECT_TRUE(p.LegalMoves().empty());
            continue;
          }
          ++decided;
          EXPECT_TRUE(p.LegalMoves().empty());
          const bool whiteWins = p.Result() == Outcome::kWhiteWins;
          const std::string text = s.m_result;
          EXPECT_EQ(text == "White wins" || text == "Black loses", whiteWins) << text;
        }
  EXPECT_GT(decided, games / 2);
}
