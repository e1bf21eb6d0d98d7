// The computer opponent in the frame, with choosers the tests control: it moves through the same
// path as a click, only when it is to move, never twice, and every change of the game drops
// its search and any late answer.
#include <QTest>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <iterator>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "shell_support.h"

namespace {

// A chooser that answers the first free place only when the test opens the gate, or when it is
// stopped; it counts the choices running at once.
class Gate {
 public:
  MoveChooser Chooser() {
    return [this](const CMoveRequest& request, const std::atomic<bool>& stop) {
      const int now = ++m_running;
      if (now > m_mostAtOnce) m_mostAtOnce = now;
      ++m_started;
      {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_open && !stop.load()) m_wake.wait_for(lock, std::chrono::milliseconds(1));
      }
      if (stop.load()) ++m_stopped;
      --m_running;
      return FreePlaceChooser()(request, stop);
    };
  }
  void Open() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_open = true;
    m_wake.notify_all();
  }
  std::atomic<int> m_running{0}, m_mostAtOnce{0}, m_started{0}, m_stopped{0};

 private:
  std::mutex m_mutex;
  std::condition_variable m_wake;
  bool m_open = false;
};

// The first free place each time, with the verdict the test gives it.
MoveChooser VerdictChooser(int verdict) {
  return [verdict](const CMoveRequest& request, const std::atomic<bool>& stop) {
    CMoveAnswer answer = FreePlaceChooser()(request, stop);
    answer.verdict = verdict;
    return answer;
  };
}

class Computer : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    view().setFocus();
    // The first free place each time: the game's course is known in advance.
    frame().Computer().SetMoveChooser(FreePlaceChooser());
  }
  void TearDown() override {
    frame().Computer().SetMoveChooser(FreePlaceChooser());  // no chooser of this test outlives it
    FrameTest::TearDown();
    g_gameOver = 0;
  }
  void Move(int i, int j) { QTest::mouseClick(&view(), Qt::LeftButton, {}, CellCentre(i, j, 0)); }
  int Taken() {
    int n = 0;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 3; ++k) n += scene().Cell(i, j, k).on == 3;
    return n;
  }
  // Waits for the worker's queued answers and the 300 ms hold, as the event loop runs them.
  bool WaitFor(const std::function<bool()>& done, int ms = 3000) {
    return QTest::qWaitFor(done, ms);
  }
  QString HintValue() { return Button(ID_HINT)->accessibleDescription(); }
  const QString& Board() { return view().BoardText(); }
  // Asks for a hint and waits until its text shows in the status line.
  bool AskHint(const QString& want) {
    Click(ID_HINT);
    return WaitFor([&] { return Status() == want; });
  }
};

TEST_F(Computer, PlaysBlackThroughTheGameAfterTheHumansMove) {
  Click(ID_GAME_ON);
  Click(ID_COMPUTER_PLAYER);  // plays Black
  EXPECT_EQ(frame().Computer().Side(), kComputerBlack);
  EXPECT_TRUE(Button(ID_COMPUTER_PLAYER)->isChecked());
  QElapsedTimer clock;
  Move(1, 1);
  clock.start();
  ASSERT_TRUE(WaitFor([&] { return Taken() == 2; }));
  EXPECT_GE(clock.elapsed(), 280) << "the human sees their own move first";
  // The first free place is (0, 0, 0), Black's colour, and White is to move again.
  EXPECT_EQ(scene().Cell(0, 0, 0).on, 3);
  EXPECT_EQ(scene().Cell(0, 0, 0).color, 0x000000u);
  EXPECT_EQ(scene().m_corners, 16);
  EXPECT_EQ(frame().Computer().Worker()->Awaited(), 0u);
  // The computer fills (0, 0, 0), (0, 0, 1), (0, 0, 2), out of sight behind the front face:
  // a line for Black at its third move.
  Move(2, 2);
  ASSERT_TRUE(WaitFor([&] { return Taken() == 4; }));
  Move(0, 2);
  ASSERT_TRUE(WaitFor([&] { return g_gameOver == 1; }));
  EXPECT_EQ(Status(), QString("3 in a row to win Black wins"));
  EXPECT_EQ(scene().m_winLength, 3);
  QTest::qWait(400);
  EXPECT_EQ(Taken(), 6) << "no move after the game is decided";
}

TEST_F(Computer, PlaysWhiteAndOpensEveryNewGame) {
  Click(ID_COMPUTER_PLAYER);
  Click(ID_COMPUTER_PLAYER);  // plays White
  Click(ID_GAME_ON);
  ASSERT_TRUE(WaitFor([&] { return Taken() == 1; }));
  EXPECT_EQ(scene().Cell(0, 0, 0).color, 0xFFFFFFu);
  QTest::keyClick(&view(), Qt::Key_Home);
  EXPECT_EQ(Taken(), 0);
  ASSERT_TRUE(WaitFor([&] { return Taken() == 1; }));
}

TEST_F(Computer, ClicksWaitWhileItThinksAndOneSearchRunsAtATime) {
  Gate gate;
  frame().Computer().SetMoveChooser(gate.Chooser());
  Click(ID_GAME_ON);
  Click(ID_COMPUTER_PLAYER);
  Move(1, 1);
  ASSERT_TRUE(WaitFor([&] { return gate.m_started.load() == 1; }));
  // The board ignores clicks now; heartbeats go on and start no second search.
  Move(2, 2);
  Move(0, 2);
  for (int n = 0; n < 5; ++n) frame().OnTimer();
  EXPECT_EQ(Taken(), 1);
  EXPECT_EQ(gate.m_started.load(), 1);
  gate.Open();
  ASSERT_TRUE(WaitFor([&] { return Taken() == 2; }));
  EXPECT_EQ(gate.m_mostAtOnce.load(), 1);
}

// Every change of the game stops the search at once and its late answer is dropped.
TEST_F(Computer, ChangesCancelTheSearchAndDropTheLateAnswer) {
  struct Case {
    const char* name;
    unsigned button;
  } cases[] = {
      {"new game", ID_GAME_ON},
      {"number of cubes", ID_NUMBER_OF_CUBES},
      {"winning length", ID_ADJUST_LINE_LENGTH},
      {"lose to win", ID_LOSE_TO_WIN},
      {"computer player", ID_COMPUTER_PLAYER},
      {"undo", ID_UNDO_MOVE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Gate gate;
    frame().Computer().SetMoveChooser(gate.Chooser());
    frame().Computer().SetSide(kComputerOff);
    scene().m_lineAdjust = 0;
    scene().m_loseToWin = 0;
    scene().m_n = 3;
    Click(ID_GAME_ON);
    frame().Computer().SetSide(kComputerBlack);
    Move(1, 1);
    ASSERT_TRUE(WaitFor([&] { return gate.m_started.load() == 1; }));
    const int movesBefore = scene().m_moveCount;
    Click(c.button);
    ASSERT_TRUE(WaitFor([&] { return gate.m_stopped.load() == 1; }, 500)) << "stopped at once";
    QTest::qWait(450);  // the late answer arrives and passes its 300 ms
    // No stone of Black's from the stopped search; at most a fresh search's move.
    EXPECT_LE(scene().m_moveCount, movesBefore);
    EXPECT_LE(gate.m_mostAtOnce.load(), 1);
    frame().Computer().SetMoveChooser(FreePlaceChooser());
  }
}

TEST_F(Computer, UndoTakesBackThePairAndTheComputerWaits) {
  Click(ID_GAME_ON);
  Click(ID_COMPUTER_PLAYER);
  Move(1, 1);
  ASSERT_TRUE(WaitFor([&] { return Taken() == 2; }));
  Click(ID_UNDO_MOVE);
  EXPECT_EQ(Taken(), 0) << "the computer's answer and the human's move";
  EXPECT_EQ(scene().m_corners, 23);
  QTest::qWait(400);
  EXPECT_EQ(Taken(), 0) << "White, the human, is to move";
  QTest::keyClick(&view(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Taken(), 2) << "both again";
  EXPECT_EQ(scene().m_corners, 16);
}

TEST_F(Computer, HintFlashesAPlaceAndChangesNothingElse) {
  Click(ID_GAME_ON);
  Move(1, 1);
  const int moves = scene().m_moveCount;
  const int corners = scene().m_corners;
  Click(ID_HINT);
  ASSERT_TRUE(WaitFor([&] { return scene().m_hintBlink > 0; }));
  EXPECT_EQ(scene().m_hintPlace, 0);  // the first free place
  EXPECT_EQ(scene().m_hintColor, 0x000000u) << "Black, the player to move";
  EXPECT_EQ(scene().m_moveCount, moves);
  EXPECT_EQ(scene().m_corners, corners);
  // Shown as Black's cube in some frames and free in others, then gone.
  bool solid = false, free = false;
  for (int f = 0; f < 45; ++f) {
    frame().Refresh(0);
    const QPoint c = CellCentre(0, 0, 0) - view().contentsRect().topLeft();
    const std::uint32_t p = Pixel(c.x(), c.y());
    solid |= p == 0xFF000000u;
    free |= p == 0xFF999999u;
  }
  EXPECT_TRUE(solid && free);
  EXPECT_EQ(scene().m_hintBlink, 0);
  EXPECT_EQ(scene().Cell(0, 0, 0).on, 2);
}

// A hint's text stands in the status line in the rule's place, with the engine's verdict where
// it has one, and in the hint button's value and the board's description; heartbeats and the
// end of the blinking leave it, and the rule comes back with the next move.
TEST_F(Computer, AHintSaysWhatTheEngineKnows) {
  const struct {
    int verdict;
    const char* status;  // Black to move after White's 1, 1, 0
    const char* board;   // the board description's end
  } cases[] = {
      {0, "Hint: 0, 0, 0", "White played 1, 1, 0. Hint: 0, 0, 0."},
      {1, "Hint: 0, 0, 0 · Black wins by force",
       "White played 1, 1, 0. Hint: 0, 0, 0. Black wins by force."},
      {-1, "Hint: 0, 0, 0 · White cannot be stopped",
       "White played 1, 1, 0. Hint: 0, 0, 0. White cannot be stopped."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    frame().Computer().SetMoveChooser(VerdictChooser(c.verdict));
    Click(ID_GAME_ON);
    Move(1, 1);
    EXPECT_EQ(Status(), QString("3 in a row to win "));
    EXPECT_EQ(HintValue(), QString("Hint: shows a move for Black"));
    ASSERT_TRUE(AskHint(c.status)) << Status().toStdString();
    EXPECT_EQ(HintValue(), QString(c.status));
    EXPECT_TRUE(Board().endsWith(c.board)) << Board().toStdString();
    for (int f = 0; f < 60; ++f) frame().OnTimer();
    EXPECT_EQ(scene().m_hintBlink, 0) << "the blinking is over";
    EXPECT_EQ(Status(), QString(c.status)) << "the text stays";
    Move(2, 2);
    EXPECT_EQ(Status(), QString("3 in a row to win "));
    EXPECT_EQ(HintValue(), QString("Hint: shows a move for White"));
    EXPECT_TRUE(Board().endsWith("Black played 2, 2, 0.")) << Board().toStdString();
  }
}

// Whatever leaves the position the hint was for ends its text for good: Undo (and the Redo
// that brings the position back), a new game even on the same empty board, another rule.
TEST_F(Computer, AHintEndsWithItsPosition) {
  frame().Computer().SetMoveChooser(VerdictChooser(1));
  const QString hint = "Hint: 0, 0, 0 · White wins by force";
  Click(ID_GAME_ON);
  ASSERT_TRUE(AskHint(hint));
  Click(ID_GAME_ON);
  EXPECT_EQ(Status(), QString("3 in a row to win ")) << "a new game";

  ASSERT_TRUE(AskHint(hint));
  Click(ID_NUMBER_OF_CUBES);
  EXPECT_EQ(Status(), QString("4 in a row to win ")) << "another lattice";
  scene().m_n = 3;
  Click(ID_GAME_ON);

  Move(1, 1);
  Move(2, 2);
  ASSERT_TRUE(AskHint(hint));
  Click(ID_UNDO_MOVE);
  EXPECT_EQ(Status(), QString("3 in a row to win "));
  QTest::keyClick(&view(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(scene().m_moveCount, 2);
  EXPECT_EQ(Status(), QString("3 in a row to win ")) << "Redo brings the position, not the hint";
}

// The computer says so beside its own move when it has found a forced win, and keeps a loss to
// itself; the rule comes back with the person's next move.
TEST_F(Computer, TheComputersForcedWinShowsBesideItsMove) {
  const struct {
    int verdict;
    const char* status;
  } cases[] = {
      {1, "Computer: 0, 0, 0 · Black wins by force"},
      {-1, "3 in a row to win "},
      {0, "3 in a row to win "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.verdict);
    frame().Computer().SetSide(kComputerOff);
    Click(ID_GAME_ON);
    frame().Computer().SetMoveChooser(VerdictChooser(c.verdict));
    frame().Computer().SetSide(kComputerBlack);
    Move(1, 1);
    ASSERT_TRUE(WaitFor([&] { return Taken() == 2; }));
    EXPECT_EQ(Status(), QString(c.status));
    EXPECT_EQ(Board().endsWith("Black played 0, 0, 0. Black wins by force."), c.verdict > 0)
        << Board().toStdString();
    Move(2, 2);
    EXPECT_EQ(Status(), QString("3 in a row to win "));
  }
}

// The engine behind the hint: a verdict where it knows one (a line to complete, a lost
// position), the place alone where it does not (the opening).
TEST_F(Computer, TheEnginesHintNamesTheWinnerWhereItKnows) {
  frame().Computer().SetMoveChooser(DefaultMoveChooser());
  const struct {
    std::vector<std::array<int, 3>> moves;
    const char* status;
  } cases[] = {
      {{}, "Hint: 1, 1, 1"},
      {{{1, 1, 1}, {0, 0, 0}, {0, 0, 1}, {2, 2, 2}}, "Hint: 2, 2, 1 · White wins by force"},
      {{{1, 1, 1}, {0, 0, 0}, {0, 0, 1}, {2, 2, 1}, {0, 1, 1}},
       "Hint: 0, 2, 1 · White cannot be stopped"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    Click(ID_GAME_ON);
    for (const auto& m : c.moves) scene().GameStep(1, m[0], m[1], m[2]);
    frame().Refresh(1);
    ASSERT_TRUE(AskHint(c.status)) << Status().toStdString();
  }
}

// A chooser that never answers (until it is stopped) is not waited for: a free place is played.
TEST_F(Computer, AnEngineThatDoesNotAnswerIsNotWaitedFor) {
  Gate gate;  // never opened
  frame().Computer().SetMoveChooser(gate.Chooser());
  Click(ID_GAME_ON);
  Click(ID_COMPUTER_PLAYER);
  Move(1, 1);
  ASSERT_TRUE(WaitFor([&] { return Taken() == 2; }, 5000));
  EXPECT_EQ(scene().m_corners, 16);
  EXPECT_TRUE(WaitFor([&] { return gate.m_stopped.load() == 1; }, 500)) << "and it was stopped";
}

TEST_F(Computer, StrengthCyclesOneToFour) {
  const int want[] = {4, 1, 2, 3};
  for (int w : want) {
    Click(ID_COMPUTER_STRENGTH);
    EXPECT_EQ(frame().Computer().Strength(), w);
    EXPECT_EQ(Button(ID_COMPUTER_STRENGTH)->isChecked(), w != 3);
    EXPECT_EQ(Action(ID_COMPUTER_STRENGTH)->toolTip(),
              QString("Computer strength: %1 of 4").arg(w));
  }
  const char* sides[] = {"plays Black", "plays White", "off"};
  for (const char* side : sides) {
    Click(ID_COMPUTER_PLAYER);
    EXPECT_EQ(Action(ID_COMPUTER_PLAYER)->toolTip(), QString("Computer player: %1").arg(side));
  }
  EXPECT_FALSE(Button(ID_COMPUTER_PLAYER)->isChecked());
}

// Clicks, every button, Undo, Redo and waits in random order, quickly, while the computer
// thinks: the board always equals its move list, turns alternate, one search at most runs, and
// no event adds more than the moves it can.
TEST_F(Computer, RandomEventSequencesKeepTheInvariants) {
  const unsigned buttons[] = {
      ID_GAME_ON,         ID_NUMBER_OF_CUBES,   ID_ADJUST_LINE_LENGTH, ID_LOSE_TO_WIN,
      ID_COMPUTER_PLAYER, ID_COMPUTER_STRENGTH, ID_UNDO_MOVE,          ID_HINT,
      ID_THREE_DIMENSIONS};
  for (unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    // Answers after a random short think, so some arrive late for a changed position.
    std::atomic<int> running{0}, mostAtOnce{0};
    frame().Computer().SetMoveChooser(
        [&running, &mostAtOnce, seed](const CMoveRequest& r, const std::atomic<bool>& stop) {
          const int now = ++running;
          if (now > mostAtOnce) mostAtOnce = now;
          const int ms = static_cast<int>((r.moves.size() * 7 + seed * 13) % 40);
          for (int t = 0; t < ms && !stop.load(); ++t)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
          --running;
          return FreePlaceChooser()(r, stop);
        });
    Click(ID_GAME_ON);
    for (int event = 0; event < 150; ++event) {
      const int before = scene().m_moveCount;
      const int kind = static_cast<int>(random() % 10);
      bool mayAddTwo = false;
      if (kind < 4) {
        const int n = scene().m_n;
        Move(static_cast<int>(random() % n), static_cast<int>(random() % n));
      } else if (kind < 7) {
        Click(buttons[random() % std::size(buttons)]);
      } else if (kind == 7) {
        QTest::keyClick(&view(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        mayAddTwo = true;
      } else if (kind == 8) {
        frame().OnTimer();
      } else {
        QTest::qWait(random() % 4 == 0 ? 350 : static_cast<int>(random() % 30));
      }
      const int added = scene().m_moveCount - before;
      ASSERT_LE(added, mayAddTwo ? 2 : 1) << "event " << event << " kind " << kind;
      ASSERT_LE(frame().Computer().Worker()->Running(), 1);
      // The board is the move list: each listed place taken in its mover's colour, and no other.
      int stones = 0;
      const int n = scene().m_n;
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
          for (int k = 0; k < n; ++k) stones += scene().Cell(i, j, k).on == 3;
      ASSERT_EQ(stones, scene().m_moveCount) << "event " << event;
      for (int t = 0; t < scene().m_moveCount; ++t) {
        const CCubes::GameMove& m = scene().m_moves[t];
        ASSERT_EQ(scene().m_cells[m.place].on, 3);
        ASSERT_EQ(scene().m_cells[m.place].color, (m.cornersBefore & 16) ? 0xFFFFFFu : 0x000000u);
        if (t > 0) {
          ASSERT_NE(m.cornersBefore & 16, scene().m_moves[t - 1].cornersBefore & 16);
        }
      }
      if (g_gameOver == 0 && scene().m_moveCount > 0) {
        const bool lastWhite = (scene().m_moves[scene().m_moveCount - 1].cornersBefore & 16) != 0;
        ASSERT_EQ((scene().m_corners & 16) != 0, !lastWhite) << "event " << event;
      }
    }
    EXPECT_LE(mostAtOnce.load(), 1);
    frame().Computer().SetMoveChooser(FreePlaceChooser());
  }
}

// The program's own chooser, the engine: a legal answer, through the same path, and the
// immediate win taken.
TEST_F(Computer, TheEngineAnswersAndTakesAWin) {
  frame().Computer().SetMoveChooser(DefaultMoveChooser());
  Click(ID_GAME_ON);
  frame().Computer().SetStrength(4);
  Click(ID_COMPUTER_PLAYER);  // plays Black
  Move(1, 1);
  ASSERT_TRUE(WaitFor([&] { return Taken() == 2; }, 5000));
  EXPECT_EQ(scene().m_corners, 16);
  // Black, to move with two in a row and the third free, must complete it: set it up.
  Click(ID_GAME_ON);
  frame().Computer().SetSide(kComputerOff);
  const int moves[4][3] = {{0, 0, 0}, {2, 2, 2}, {0, 1, 0}, {2, 2, 1}};
  for (const auto& m : moves) scene().GameStep(1, m[0], m[1], m[2]);
  scene().GameStep(1, 1, 0, 2);  // White elsewhere; Black threatens (2, 2, 0)
  frame().Computer().SetSide(kComputerBlack);
  frame().Refresh(1);
  ASSERT_TRUE(WaitFor([&] { return g_gameOver == 1; }, 5000));
  EXPECT_EQ(scene().Cell(2, 2, 0).on, 3);
  EXPECT_EQ(Status(), QString("3 in a row to win Black wins"));
}

}  // namespace
