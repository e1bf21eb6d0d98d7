// The k-in-a-row game: new games, moves, turns, the line search and the decided game.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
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
  EXPECT_EQ(s.Cell(4, 0, 0).layer, 2);                  // beyond N: untouched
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
  const Place bad[] = {{0, 0, 0},  {3, 3, 3}, {-1, 0, 0},      {-5, 99, 99},
                       {4, 0, 0},  {0, 4, 0}, {0, 0, 4},       {0, -1, 0},
                       {0, 0, -1}, {5, 5, 5}, {INT_MAX, 0, 0}, {0, INT_MIN, 0}};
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
  const int dirs[13][3] = {{1, 0, 0},  {0, 1, 0},  {0, 0, 1},  {1, 1, 0},  {1, -1, 0},
                           {1, 0, 1},  {1, 0, -1}, {0, 1, 1},  {0, 1, -1}, {1, 1, 1},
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
      {"edge to edge, L 6",
       6,
       0,
       {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}},
       {0, 0, 0},
       true},
      {"five of six", 6, 0, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}, {0, 0, 0}, false},
      {"space diagonal, L 6",
       6,
       0,
       {{0, 5, 5}, {1, 4, 4}, {2, 3, 3}, {4, 1, 1}, {5, 0, 0}},
       {3, 2, 2},
       true},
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
      {"huge negative adjustment: no line",
       6,
       INT_MIN,
       {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}},
       {0, 0, 0},
       false},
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
  // The one place filled makes no line: the full board is a draw, not a win.
  EXPECT_EQ(s.GameStep(1, 0, 0, 0), 2);
  EXPECT_EQ(s.Cell(0, 0, 0).on, 3);
  EXPECT_STREQ(s.m_result, "Draw");
  EXPECT_EQ(s.m_winLength, 0);
  EXPECT_EQ(s.m_blink, 0);
  s.GameStep(1, 1, 0, 0);  // beyond the lowered N
  EXPECT_EQ(s.Cell(1, 0, 0).on, 2);
}

namespace {

// A full 4 x 4 x 4 board without a line of four: place i * 16 + j * 4 + k is White's where the
// pattern has '1'. Played alternately, no position on the way has a line either.
const char kDrawnBoard[] = "0001011010000001110110110101001010100010011011011010110111000111";

// The moves of the drawn board, White's and Black's places taken in turn.
std::vector<Place> DrawnGameMoves() {
  std::vector<Place> white, black, moves;
  for (int p = 0; p < 64; ++p)
    (kDrawnBoard[p] == '1' ? white : black).push_back(Place{p / 16, p / 4 % 4, p % 4});
  for (std::size_t t = 0; t < white.size(); ++t) {
    moves.push_back(white[t]);
    moves.push_back(black[t]);
  }
  return moves;
}

}  // namespace

// The last free place filled without a line ends the game as a draw: no flash, no line, the
// turn marker left as it was, and no click counts until a new game.
TEST_F(Game, FullBoardWithoutALineIsADraw) {
  for (int loseToWin : {0, 1}) {
    SCOPED_TRACE(loseToWin);
    NewGame(4, 0, loseToWin);
    std::snprintf(s.m_result, sizeof s.m_result, "White wins");
    const std::vector<Place> moves = DrawnGameMoves();
    for (std::size_t t = 0; t + 1 < moves.size(); ++t)
      ASSERT_EQ(s.GameStep(1, moves[t].i, moves[t].j, moves[t].k), 0) << t;
    EXPECT_EQ(g_gameOver, 0);
    EXPECT_STREQ(s.m_result, "White wins");
    const int corners = s.m_corners;
    EXPECT_EQ(s.GameStep(1, moves.back().i, moves.back().j, moves.back().k), 2);
    EXPECT_EQ(g_gameOver, 1);
    EXPECT_STREQ(s.m_result, "Draw");
    EXPECT_EQ(s.m_blink, 0);
    EXPECT_EQ(s.m_bg[1], s.m_bg[0]);
    EXPECT_EQ(s.m_winLength, 0);
    EXPECT_EQ(s.m_corners, corners);
  }
}

// The deciding line is recorded whole, also beyond the winning length and whichever of its
// places came last.
TEST_F(Game, DecidingLineIsRecordedWhole) {
  NewGame(4, 1);  // L 3
  // White: (0,0,0) (1,0,0) (3,0,0), then (2,0,0) joins all four; Black plays elsewhere.
  const Place moves[] = {{0, 0, 0}, {0, 3, 3}, {1, 0, 0}, {3, 3, 0},
                         {3, 0, 0}, {0, 3, 0}, {2, 0, 0}};
  for (const Place& m : moves) s.GameStep(1, m.i, m.j, m.k);
  ASSERT_EQ(g_gameOver, 1);
  ASSERT_EQ(s.m_winLength, 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(s.m_winLine[i], i * 36) << i;
    EXPECT_TRUE(s.OnWinningLine(i, 0, 0));
  }
  EXPECT_FALSE(s.OnWinningLine(0, 3, 3));
  EXPECT_FALSE(s.OnWinningLine(-1, 6, 0)) << "a corner marker's place is never on the line";
}

// Taking moves back restores board, turn and result exactly; playing them again repeats the
// game, and a new move ends what can be played again.
TEST_F(Game, UndoAndRedoRestoreTheGameExactly) {
  NewGame(3, 0);
  std::snprintf(s.m_result, sizeof s.m_result, "Black wins");
  // What a move changes and taking it back must restore.
  struct Snapshot {
    std::vector<CubeCell> cells;
    int corners, blink, over;
    std::string result;
    COLORREF bg1, fg1;
    explicit Snapshot(const CCubes& c)
        : cells(c.m_cells, c.m_cells + 216),
          corners(c.m_corners),
          blink(c.m_blink),
          over(g_gameOver),
          result(c.m_result),
          bg1(c.m_bg[1]),
          fg1(c.m_fg[1]) {}
    bool operator==(const Snapshot& o) const {
      for (int p = 0; p < 216; ++p)
        if (cells[p].on != o.cells[p].on || cells[p].layer != o.cells[p].layer ||
            cells[p].color != o.cells[p].color)
          return false;
      return corners == o.corners && blink == o.blink && over == o.over && result == o.result &&
             bg1 == o.bg1 && fg1 == o.fg1;
    }
  };
  const Place moves[] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {2, 0, 0}};
  std::vector<Snapshot> before;
  for (const Place& m : moves) {
    before.emplace_back(s);
    s.GameStep(1, m.i, m.j, m.k);
  }
  const Snapshot decided(s);
  ASSERT_EQ(g_gameOver, 1);
  ASSERT_STREQ(s.m_result, "White wins");
  const COLORREF flash = s.m_bg[1];

  // The deciding move back: the game goes on, the flash and the line are gone.
  EXPECT_EQ(s.UndoMove(), 1);
  EXPECT_EQ(g_gameOver, 0);
  EXPECT_STREQ(s.m_result, "Black wins");
  EXPECT_EQ(s.m_blink, 0);
  EXPECT_EQ(s.m_bg[1], s.m_bg[0]);
  EXPECT_EQ(s.m_winLength, 0);
  EXPECT_EQ(s.Cell(2, 0, 0).on, 2);
  EXPECT_TRUE(Snapshot(s) == before[4]);
  for (int t = 3; t >= 0; --t) {
    EXPECT_EQ(s.UndoMove(), 1) << t;
    EXPECT_TRUE(Snapshot(s) == before[t]) << t;
  }
  EXPECT_EQ(s.m_corners, 23);
  EXPECT_EQ(s.UndoMove(), 0) << "nothing left to take back";

  // All five again: the same decided game.
  for (int t = 0; t < 5; ++t) EXPECT_EQ(s.RedoMove(), 1) << t;
  EXPECT_EQ(s.RedoMove(), 0);
  EXPECT_TRUE(Snapshot(s) == decided);
  EXPECT_EQ(s.m_bg[1], flash);

  // Two back, then a different move: nothing can be played again.
  s.UndoMove();
  s.UndoMove();
  EXPECT_EQ(s.m_redoCount, 2);
  s.GameStep(1, 2, 2, 2);
  EXPECT_EQ(s.m_redoCount, 0);
  EXPECT_EQ(s.RedoMove(), 0);
  EXPECT_EQ(s.m_moveCount, 4);
}

// A board reset under the list (a command, Number of cubes) makes Undo forget the list rather
// than take back moves that are no longer there.
TEST_F(Game, UndoForgetsMovesTheBoardNoLongerHolds) {
  NewGame(3, 0);
  s.GameStep(1, 0, 0, 0);
  s.GameStep(1, 1, 1, 1);
  s.RunCommands("c1*** cl***", 0);
  EXPECT_EQ(s.UndoMove(), 0);
  EXPECT_EQ(s.m_moveCount, 0);
  for (int field : {-5, 217, 100000}) {
    s.m_moveCount = field;
    s.m_redoCount = field;
    EXPECT_EQ(s.UndoMove(), 0);
    s.m_moveCount = 0;
    s.m_redoCount = field;
    EXPECT_EQ(s.RedoMove(), 0);
  }
}
