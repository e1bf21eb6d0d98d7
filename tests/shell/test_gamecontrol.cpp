// The game controller in the frame: seats other than the person's play through it, Undo and
// Redo go to the person's turn, and the seats hear of each change once, never from heartbeats.
#include <QSignalSpy>
#include <QTest>

#include "shell_support.h"

namespace {

// A seat somewhere else (a stand-in for a peer): it plays only what the test tells it.
class RemoteSeat : public CSeat {
 public:
  using CSeat::CSeat;
};

class GameControl : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    view().setFocus();
    Click(ID_GAME_ON);
  }
  void TearDown() override {
    frame().m_game.SetSeats(nullptr, nullptr);
    FrameTest::TearDown();
    g_gameOver = 0;
  }
  CGameController& game() { return frame().m_game; }
  void Move(int i, int j) { QTest::mouseClick(&view(), Qt::LeftButton, {}, CellCentre(i, j, 0)); }

  RemoteSeat remote;
};

TEST_F(GameControl, OnlyTheSeatToMovePlaysAndClicksWaitForTheOtherSeat) {
  game().SetSeats(&remote, nullptr);  // Black is elsewhere
  EXPECT_FALSE(game().Play(&remote, PlaceIndex(0, 0, 0))) << "White, the person, is to move";
  Move(1, 1);
  ASSERT_EQ(scene().m_moveCount, 1);
  EXPECT_EQ(game().SeatToMove(), &remote);
  Move(0, 0);
  EXPECT_EQ(scene().m_moveCount, 1) << "a click is no move while the other seat is to move";
  QSignalSpy moved(&game(), &CGameController::SeatMoved);
  EXPECT_FALSE(game().Play(&remote, PlaceIndex(1, 1, 0))) << "a taken place";
  EXPECT_FALSE(game().Play(&remote, 216));
  ASSERT_TRUE(game().Play(&remote, PlaceIndex(0, 0, 0)));
  EXPECT_EQ(moved.count(), 1);
  EXPECT_EQ(scene().Cell(0, 0, 0).color, 0x000000u);
  Move(2, 2);
  EXPECT_EQ(scene().m_moveCount, 3) << "the person's turn again";
}

TEST_F(GameControl, UndoAndRedoGoToThePersonsTurnAndTellOnce) {
  game().SetSeats(&remote, nullptr);
  EXPECT_FALSE(game().Undo()) << "no move of the person's yet";
  Move(1, 1);
  ASSERT_TRUE(game().Play(&remote, PlaceIndex(0, 0, 0)));
  Move(2, 2);
  ASSERT_TRUE(game().Play(&remote, PlaceIndex(0, 0, 1)));
  QSignalSpy changed(&game(), &CGameController::Changed);
  ASSERT_TRUE(game().Undo());
  EXPECT_EQ(scene().m_moveCount, 2) << "the remote answer and the person's move before it";
  EXPECT_EQ(changed.count(), 1);
  EXPECT_TRUE(game().PersonToMove());
  ASSERT_TRUE(game().Redo());
  EXPECT_EQ(scene().m_moveCount, 4) << "both again";
  EXPECT_EQ(changed.count(), 2);
  // Two people at the desk: one move at a time.
  game().SetSeats(nullptr, nullptr);
  ASSERT_TRUE(game().Undo());
  EXPECT_EQ(scene().m_moveCount, 3);
}

// The seats hear of a click's move once, from the game step itself, and nothing from the
// heartbeat, however often it beats.
TEST_F(GameControl, ChangesAreToldByTheGameNotByTheHeartbeat) {
  QSignalSpy changed(&game(), &CGameController::Changed);
  for (int n = 0; n < 10; ++n) frame().OnTimer();
  EXPECT_EQ(changed.count(), 0);
  Move(1, 1);
  ASSERT_EQ(changed.count(), 1);
  const GameSnapshot told = changed.at(0).at(0).value<GameSnapshot>();
  EXPECT_EQ(told.moveCount, 1);
  EXPECT_FALSE(told.whiteToMove);
  for (int n = 0; n < 10; ++n) frame().OnTimer();
  EXPECT_EQ(changed.count(), 1);
  // A rule changed by its button is news too.
  Click(ID_LOSE_TO_WIN);
  EXPECT_EQ(changed.count(), 2);
}

}  // namespace
