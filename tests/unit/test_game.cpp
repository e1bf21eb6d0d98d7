// The k-in-a-row game: new games, moves, turns, the line search and the decided game.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <vector>

#include "scene/cubes.h"
#include "tests/unit/support.h"

namespace {

struct Place {
  int i, j, k;
};

const COLORREF kWhite = 0xFFFFFF;
const COLORREF kBlack = 0x000000;

class Game : public DefaultSceneTest {
 protected:
  void SetUp() override {
    DefaultSceneTest::SetUp();
    s.m_bg[0] = 0x202020;
    s.m_fg[0] = 0x00A0A0;
  }

  void NewGame(int n, int adjust, int loseToWin = 0) {
    s.m_n = n;
    s.UpdateScale();
    s.m_lineAdjust = adjust;
    s.m_loseToWin = loseToWin;
    s.GameStep(0, 0, 0, 0);
  }

  // Lays taken places of one colour directly, without moves, to set up a position.
  void Lay(const std::vector<Place>& places, COLORREF color) {
    for (const Place& p : places) {
      s.Cell(p.i, p.j, p.k).on = 3;
      s.Cell(p.i, p.j, p.k).color = color;
    }
  }

  int Count(int on) {
    int n = 0;
    for (int i = 0; i < s.m_n; ++i)
      for (int j = 0; j < s.m_n; ++j)
        for (int k = 0; k < s.m_n; ++k) n += (s.Cell(i, j, k).on == on) ? 1 : 0;
    return n;
  }
};

}  // namespace

TEST_F(Game, NewGameFreesTheLatticeAndGivesWhiteTheMove) {
  s.RunCommands("c0*** ns4", 0);
  s.m_bg[1] = s.m_fg[1] = 0x123456;
  s.m_blink = 40;
  g_gameOver = 1;
  std::snprintf(s.m_result, sizeof s.m_result, "Black wins");
  s.GameStep(0, 9, 9, 9);

  EXPECT_EQ(Count(2), 64);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(s.Cell(i, i, i).layer, 0);
  EXPECT_EQ(s.Cell(1, 2, 3).color, RGB(51, 102, 153));  // colours unchanged
  EXPECT_EQ(s.Cell(4, 0, 0).layer, 2);                   // beyond N: untouched
  EXPECT_EQ(s.m_corners, 23);
  EXPECT_EQ(s.m_still, 1);
  EXPECT_EQ(s.m_pickDims, 2);
  EXPECT_EQ(s.m_bg[1], 0x202020u);
  EXPECT_EQ(s.m_fg[1], 0x00A0A0u);
  EXPECT_EQ(s.m_blink, 0);
  EXPECT_EQ(g_gameOver, 0);
  EXPECT_STREQ(s.m_result, "Black wins");
}

TEST_F(Game, NewGameRaisesALatticeOfOneToTwoAndFreesAllOfIt) {
  s.RunCommands("c0*** ns1", 0);
  s.GameStep(0, 0, 0, 0);
  EXPECT_EQ(s.m_n, 2);
  EXPECT_EQ(s.m_last, 1);
  EXPECT_EQ(Count(2), 8);
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j)
      for (int k = 0; k < 2; ++k) EXPECT_EQ(s.Cell(i, j, k).layer, 0) << i << j << k;
}

TEST_F(Game, TurnsAlternateAndTheFirstMoveClearsTheAxisMarkers) {
  NewGame(4, 0);
  s.GameStep(1, 1, 2, 3);
  EXPECT_EQ(s.Cell(1, 2, 3).on, 3);
  EXPECT_EQ(s.Cell(1, 2, 3).color, kWhite);
  EXPECT_EQ(s.m_corners, 8);
  s.GameStep(1, 0, 0, 0);
  EXPECT_EQ(s.Cell(0, 0, 0).color, kBlack);
  EXPECT_EQ(s.m_corners, 16);
  s.GameStep(1, 3, 3, 3);
  EXPECT_EQ(s.Cell(3, 3, 3).color, kWhite);
  EXPECT_EQ(s.m_corners, 8);
  EXPECT_EQ(g_gameOver, 0);
}

TEST_F(Game, MovesThatPickNoFreePlaceChangeNothing) {
  NewGame(4, 0);
  s.GameStep(1, 0, 0, 0);
  s.DoCommand("c0333");
  s.Cell(4, 0, 0).on = 2;  // free-looking, but beyond N
  const Place bad[] = {{0, 0, 0}, {3, 3, 3}, {-1, 0, 0}, {-5, 99, 99}, {4, 0, 0},
                       {0, 4, 0}, {0, 0, 4}, {0, -1, 0}, {0, 0, -1}, {5, 5, 5},
                       {INT_MAX, 0, 0}, {0, INT_MIN, 0}};
  const SceneBytes before(s);
  for (const Place& p : bad) {
    s.GameStep(1, p.i, p.j, p.k);
    EXPECT_EQ(before.FirstDifference(s), -1) << p.i << " " << p.j << " " << p.k;
  }
  s.GameStep(2, 1, 1, 1);
  s.GameStep(-1, 1, 1, 1);
  EXPECT_EQ(before.FirstDifference(s), -1);
  EXPECT_EQ(s.m_corners, 8);  // still Black to move
}

TEST_F(Game, AMoveClearsTheMarks) {
  NewGame(4, 0);
  s.MarkSlice(0, 1, 1, 1);
  s.m_sliceOffset = POINT{30, -4};
  s.GameStep(1, 2, 2, 2);
  for (const CubeCell& c : s.m_cells) EXPECT_NE(c.layer, 1);
  EXPECT_EQ(s.m_sliceOffset.x, 0);
  EXPECT_EQ(s.m_sliceOffset.y, 0);
}

TEST_F(Game, LinesAlongEveryDirectionDecideUpToTheLatticeEdge) {
  const int dirs[13][3] = {{1, 0, 0},  {0, 1, 0},  {0, 0, 1},   {1, 1, 0},  {1, -1, 0},
                           {1, 0, 1},  {1, 0, -1}, {0, 1, 1},   {0, 1, -1}, {1, 1, 1},
                           {1, 1, -1}, {1, -1, 1}, {1, -1, -1}};
  // A line of three in a 4-lattice, pushed against the far edge on every axis it moves along
  // (start at N - L for +1, at N - 1 for -1), completed by a move at either end or the middle.
  for (int d = 0; d < 13; ++d)
    for (int last = 0; last < 3; ++last) {
      NewGame(4, 1);
      Place line[3];
      for (int s3 = 0; s3 < 3; ++s3) {
        int p[3];
        for (int a = 0; a < 3; ++a)
          p[a] = (dirs[d][a] > 0 ? 1 : (dirs[d][a] < 0 ? 3 : 2)) + s3 * dirs[d][a];
        line[s3] = Place{p[0], p[1], p[2]};
      }
      std::vector<Place> others;
      for (int s3 = 0; s3 < 3; ++s3)
        if (s3 != last) others.push_back(line[s3]);
      Lay(others, kWhite);
      s.GameStep(1, line[last].i, line[last].j, line[last].k);
      EXPECT_EQ(g_gameOver, 1) << "direction " << d << " move " << last;
      EXPECT_STREQ(s.m_result, "White wins");
    }
}

TEST_F(Game, WinningLengthFollowsNAndTheAdjustment) {
  const struct {
    const char* name;
    int n, adjust;
    std::vector<Place> white;
    Place move;
    bool decided;
  } cases[] = {
      {"edge to edge, L 6", 6, 0, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}},
       {0, 0, 0}, true},
      {"five of six", 6, 0, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}, {0, 0, 0}, false},
      {"space diagonal, L 6", 6, 0,
       {{0, 5, 5}, {1, 4, 4}, {2, 3, 3}, {4, 1, 1}, {5, 0, 0}}, {3, 2, 2}, true},
      {"neighbours in space, L 2", 6, 4, {{2, 2, 2}}, {3, 3, 3}, true},
      {"neighbours down a diagonal, L 2", 6, 4, {{3, 1, 1}}, {2, 2, 2}, true},
      {"apart, L 2", 6, 4, {{2, 2, 2}}, {4, 4, 4}, false},
      {"L is 2, not 1", 2, 1, {}, {0, 0, 0}, false},
      {"L is 2, a space-diagonal pair", 2, 1, {{1, 1, 0}}, {0, 0, 1}, true},
      {"L is 2, an edge pair", 2, 1, {{1, 0, 0}}, {0, 0, 0}, true},
      {"direction 11 in three", 3, 0, {{0, 2, 0}, {2, 0, 2}}, {1, 1, 1}, true},
      {"four in a row, L 3", 6, 3, {{0, 1, 1}, {1, 1, 1}, {3, 1, 1}}, {2, 1, 1}, true},
      {"gap, L 3", 6, 3, {{0, 1, 1}, {1, 1, 1}, {3, 1, 1}}, {4, 1, 1}, false},
      {"direction 4 in five, L 3", 5, 2, {{1, 4, 2}, {2, 3, 2}}, {3, 2, 2}, true},
      // Places that would follow in storage order past an edge are not on a line.
      {"no wrap past the far edge", 6, 3, {{0, 0, 4}, {0, 0, 5}}, {0, 1, 0}, false},
      {"no wrap past the near edge", 6, 3, {{1, 1, 0}, {2, 5, 0}}, {2, 0, 0}, false},
      {"huge adjustment: L 2", 6, INT_MAX, {{0, 0, 0}}, {0, 0, 1}, true},
      {"huge negative adjustment: no line", 6, INT_MIN,
       {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}}, {0, 0, 0}, false},
  };
  for (const auto& c : cases) {
    NewGame(c.n, c.adjust);
    Lay(c.white, kWhite);
    s.GameStep(1, c.move.i, c.move.j, c.move.k);
    EXPECT_EQ(g_gameOver, c.decided ? 1 : 0) << c.name;
    EXPECT_EQ(s.m_corners, c.decided ? 23 : 8) << c.name;
  }
}

TEST_F(Game, ALineOfEitherColourDecidesAndTheResultNamesTheMover) {
  NewGame(3, 0);
  Lay({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}, kBlack);
  s.GameStep(1, 2, 2, 2);
  EXPECT_EQ(g_gameOver, 1);
  EXPECT_STREQ(s.m_result, "White wins");
}

TEST_F(Game, OutcomeTextColoursAndBlinkOfADecidedGame) {
  const struct {
    bool blackMoves;
    int lose;
    const char* text;
    COLORREF winner;
  } cases[] = {{false, 0, "White wins", kWhite},
               {true, 0, "Black wins", kBlack},
               {false, 1, "White loses", kBlack},
               {true, 1, "Black loses", kWhite}};
  for (const auto& c : cases) {
    NewGame(3, 0, c.lose);
    if (c.blackMoves) s.GameStep(1, 2, 2, 2);  // White's opening, far from the line
    const COLORREF mine = c.blackMoves ? kBlack : kWhite;
    Lay({{0, 0, 1}, {1, 0, 1}}, mine);
    const int corners = s.m_corners;
    s.GameStep(1, 2, 0, 1);
    EXPECT_EQ(g_gameOver, 1);
    EXPECT_STREQ(s.m_result, c.text);
    EXPECT_STREQ(s.m_scratch, c.text);
    EXPECT_EQ(s.m_bg[1], c.winner) << c.text;
    EXPECT_EQ(s.m_fg[1], c.winner) << c.text;
    EXPECT_EQ(s.m_bg[0], 0x202020u);
    EXPECT_EQ(s.m_blink, 100);
    EXPECT_EQ(s.m_corners, corners);  // still shows the mover's marker
  }
}

TEST_F(Game, ADecidedGameIgnoresMovesUntilTheNextNewGame) {
  NewGame(3, 0);
  const Place moves[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 2, 0}};
  const int corners[] = {8, 16, 8, 16, 16};
  for (int n = 0; n < 5; ++n) {
    s.GameStep(1, moves[n].i, moves[n].j, moves[n].k);
    EXPECT_EQ(s.m_corners, corners[n]) << n;
  }
  EXPECT_STREQ(s.m_result, "White wins");
  s.m_blink = 37;  // as a few frames of blinking would leave it

  const SceneBytes decided(s);
  s.GameStep(1, 2, 2, 2);
  EXPECT_EQ(decided.FirstDifference(s), -1);

  s.DoCommand("ng1");
  EXPECT_EQ(g_gameOver, 0);
  EXPECT_STREQ(s.m_result, "White wins");
  EXPECT_EQ(s.m_blink, 0);
  EXPECT_EQ(s.m_bg[1], 0x202020u);
  EXPECT_EQ(s.m_fg[1], 0x00A0A0u);
  EXPECT_EQ(s.m_corners, 23);
  EXPECT_EQ(Count(2), 27);
}

TEST_F(Game, TheGameOverFlagIsSharedByEveryScene) {
  CCubes other;
  other.m_height = 400;
  other.Reset();
  other.GameStep(0, 0, 0, 0);

  NewGame(2, 0);
  s.GameStep(1, 0, 0, 0);
  s.GameStep(1, 1, 1, 1);
  s.GameStep(1, 1, 0, 0);  // White: (0, 0, 0) and (1, 0, 0) in a row
  ASSERT_EQ(g_gameOver, 1);

  other.GameStep(1, 1, 1, 1);
  EXPECT_EQ(other.Cell(1, 1, 1).on, 2);
  EXPECT_EQ(other.m_corners, 23);
}

TEST_F(Game, NoMoveDecidesWhenTheLineIsLongerThanTheLattice) {
  NewGame(2, 0);
  s.DoCommand("ns1");  // N lowered during a game: L is 2, the lattice one place
  s.GameStep(1, 0, 0, 0);
  EXPECT_EQ(s.Cell(0, 0, 0).on, 3);
  EXPECT_EQ(g_gameOver, 0);
  EXPECT_EQ(s.m_corners, 8);
  s.GameStep(1, 1, 0, 0);  // beyond the lowered N
  EXPECT_EQ(s.Cell(1, 0, 0).on, 2);
}
