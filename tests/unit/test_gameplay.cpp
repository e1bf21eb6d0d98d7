// The game interface of play code: snapshots, the operations, and the scene's news of every
// change of the game.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "scene/game.h"
#include "tests/unit/support.h"

namespace {

// A scene that records a snapshot at each news of a change.
class WatchedScene : public CCubes {
 public:
  void OnGameChanged() override { seen.push_back(CGame(*this).Snapshot()); }
  std::vector<GameSnapshot> seen;
};

class GamePlay : public ::testing::Test {
 protected:
  void SetUp() override {
    g_gameOver = 0;
    s.m_height = 400;
    s.Reset();
    s.RunCommands("ns3", 0);
  }
  void TearDown() override { g_gameOver = 0; }

  WatchedScene s;
  CGame game{s};
};

TEST(PlaceIndex, RoundTripsEveryStoragePlace) {
  for (int p = 0; p < 216; ++p) {
    const PlaceCoords at = PlaceAt(p);
    ASSERT_EQ(PlaceIndex(at.i, at.j, at.k), p);
  }
  EXPECT_EQ(PlaceIndex(1, 2, 3), 36 + 12 + 3);
}

// Each way the game changes tells the scene's hook once, after the board, the move list and
// the turn agree again; what changes nothing tells nothing.
TEST_F(GamePlay, EveryChangeIsToldOnceAndConsistent) {
  struct Case {
    const char* name;
    std::function<void()> act;
    int told;  // news expected
  } cases[] = {
      {"new game by command", [&] { s.RunCommands("ng1", 0); }, 1},
      {"new game by the interface", [&] { game.NewGame(); }, 1},
      {"move", [&] { EXPECT_TRUE(game.Play(1, 1, 1)); }, 1},
      {"taken place", [&] { EXPECT_FALSE(game.Play(1, 1, 1)); }, 0},
      {"outside the lattice", [&] { EXPECT_FALSE(game.Play(3, 0, 0)); }, 0},
      {"second move", [&] { EXPECT_TRUE(game.PlayPlace(PlaceIndex(0, 0, 0))); }, 1},
      {"undo", [&] { EXPECT_TRUE(game.Undo()); }, 1},
      {"redo", [&] { EXPECT_TRUE(game.Redo()); }, 1},
      {"nothing to redo", [&] { EXPECT_FALSE(game.Redo()); }, 0},
      {"Home key", [&] { s.HandleInput(nullptr, WM_KEYDOWN, VK_HOME, 0); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.seen.clear();
    c.act();
    ASSERT_EQ(static_cast<int>(s.seen.size()), c.told);
    if (c.told == 0) continue;
    const GameSnapshot& g = s.seen.back();
    EXPECT_TRUE(g.on);
    EXPECT_EQ(g.moveCount, s.m_moveCount);
    EXPECT_EQ(g.whiteToMove, g.moveCount % 2 == 0);
    for (int t = 0; t < g.moveCount; ++t) {
      EXPECT_EQ(s.m_cells[g.moves[t]].on, kSolid);
      EXPECT_EQ(s.m_cells[g.moves[t]].color, g.ByWhite(t) ? 0xFFFFFFu : 0x000000u);
    }
  }
}

TEST_F(GamePlay, RedoKeepsTheRestToReplayWhenItTells) {
  game.NewGame();
  for (int p : {0, 1, 13, 7}) ASSERT_TRUE(game.PlayPlace(p));
  for (int t = 0; t < 3; ++t) ASSERT_TRUE(game.Undo());
  s.seen.clear();
  ASSERT_TRUE(game.Redo());
  ASSERT_EQ(s.seen.size(), 1u);
  EXPECT_EQ(s.seen[0].moveCount, 2);
  EXPECT_EQ(s.seen[0].redoCount, 2) << "told with the moves still to replay";
}

// A decided game says who made the line and what it means under each rule; no move follows.
TEST_F(GamePlay, SnapshotOfADecidedGame) {
  for (bool loseToWin : {false, true}) {
    SCOPED_TRACE(loseToWin);
    s.m_loseToWin = loseToWin ? 1 : 0;
    game.NewGame();
    // White along (0, 0, k), Black on (1, 1, k): White's third stone makes the line.
    for (int p : {PlaceIndex(0, 0, 0), PlaceIndex(1, 1, 0), PlaceIndex(0, 0, 1),
                  PlaceIndex(1, 1, 1), PlaceIndex(0, 0, 2)})
      ASSERT_TRUE(game.PlayPlace(p));
    const GameSnapshot g = game.Snapshot();
    EXPECT_EQ(g.end, loseToWin ? GameEnd::kLineLoses : GameEnd::kLineWins);
    EXPECT_TRUE(g.lastByWhite);
    EXPECT_EQ(g.Winner(), loseToWin ? 0 : 1);
    EXPECT_FALSE(g.Open());
    EXPECT_FALSE(game.PlayPlace(PlaceIndex(2, 2, 2)));
    // Taking the line back opens the game again.
    ASSERT_TRUE(game.Undo());
    EXPECT_EQ(game.Snapshot().end, GameEnd::kOpen);
  }
}

TEST_F(GamePlay, SamePositionComparesRulesBoardAndTurnButNotTheRedoList) {
  game.NewGame();
  ASSERT_TRUE(game.PlayPlace(13));
  ASSERT_TRUE(game.PlayPlace(0));
  const GameSnapshot before = game.Snapshot();
  ASSERT_TRUE(game.Undo());
  ASSERT_TRUE(game.Redo());
  EXPECT_TRUE(game.Snapshot().SamePosition(before));
  ASSERT_TRUE(game.Undo());
  EXPECT_FALSE(game.Snapshot().SamePosition(before)) << "one move fewer";
  ASSERT_TRUE(game.Redo());
  s.m_lineAdjust = 1;
  EXPECT_FALSE(game.Snapshot().SamePosition(before)) << "another winning length";
  s.m_lineAdjust = 0;
  s.m_loseToWin = 1;
  EXPECT_FALSE(game.Snapshot().SamePosition(before)) << "another rule";
  s.m_loseToWin = 0;
  s.m_corners = 8 + 16 - (s.m_corners & 24);
  EXPECT_FALSE(game.Snapshot().SamePosition(before)) << "the other side to move";
}

// The public fields may hold anything: a snapshot of a list out of range describes no moves, and
// the hint and pick switches keep to the storage.
TEST_F(GamePlay, StrayFieldsGiveASafeSnapshot) {
  game.NewGame();
  for (int count : {-5, 217, 100000}) {
    s.m_moveCount = count;
    s.m_redoCount = count;
    const GameSnapshot g = game.Snapshot();
    EXPECT_EQ(g.moveCount, 0) << count;
    EXPECT_EQ(g.redoCount, 0) << count;
  }
  s.m_moveCount = s.m_redoCount = 0;
  s.m_hintPlace = -1;
  game.ShowHint(216);
  game.ShowHint(-1);
  EXPECT_EQ(s.m_hintPlace, -1);
  game.ShowHint(5);
  EXPECT_EQ(s.m_hintPlace, 5);
  EXPECT_EQ(s.m_hintColor, 0xFFFFFFu) << "White to move";
  game.AllowPicks(false);
  EXPECT_EQ(s.m_pickMoves, 0);
  game.AllowPicks(true);
  EXPECT_EQ(s.m_pickMoves, 1);
}

}  // namespace
