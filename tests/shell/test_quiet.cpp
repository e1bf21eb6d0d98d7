// The heartbeat rests when nothing can be seen to change: a view that is not shown draws
// nothing and catches up at once when shown; a still view at rest stops the heartbeat, and every
// kind of change wakes it with its picture at once.
#include <QTest>
#include <array>
#include <functional>

#include "shell_support.h"

namespace {

class Quiet : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    frame().m_timer.start();  // these tests are about the heartbeat itself
  }
  unsigned Pictures() { return record()->pictureSerial; }
  // Lets the heartbeat run; true when it stopped itself by then.
  bool SleepsWithin(int ms) {
    return QTest::qWaitFor([&] { return frame().Asleep() && !frame().m_timer.isActive(); }, ms);
  }
};

TEST_F(Quiet, AHiddenViewDrawsNothingAndCatchesUpWhenShown) {
  frame().hide();
  ASSERT_FALSE(frame().Exposed());
  ASSERT_TRUE(SleepsWithin(500)) << "the heartbeat stops while nothing is shown";
  const unsigned pictures = Pictures();
  QTest::qWait(300);
  // The game goes on in a hidden window (a computer's move, a command), without a frame.
  frame().OnGameOn();
  EXPECT_EQ(Pictures(), pictures);
  EXPECT_EQ(scene().m_gameOn, 1) << "the game started all the same";
  EXPECT_FALSE(frame().m_timer.isActive());
  scene().m_still = 0;  // moving again, so the animation must wait where it stands
  const double still = scene().m_fa;
  QTest::qWait(200);
  EXPECT_EQ(scene().m_fa, still) << "no animation step while hidden";

  frame().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame()));
  EXPECT_GT(Pictures(), pictures) << "the first picture comes at once";
  EXPECT_TRUE(frame().m_timer.isActive());
  QTest::qWait(200);
  EXPECT_NE(scene().m_fa, still) << "the animation goes on";
}

TEST_F(Quiet, AStillViewAtRestSleepsAndEveryChangeWakesIt) {
  scene().RunCommands("tm1", 0);
  frame().Refresh(1);
  ASSERT_TRUE(SleepsWithin(500));
  unsigned pictures = Pictures();
  QTest::qWait(300);
  EXPECT_EQ(Pictures(), pictures) << "nothing drawn at rest";

  struct Case {
    const char* name;
    std::function<void()> change;
  } cases[] = {
      {"button", [&] { Click(ID_BACKGROUND_COLOR); }},
      {"typed key", [&] { QTest::keyClick(&view(), Qt::Key_A); }},
      {"right click", [&] { QTest::mouseClick(&view(), Qt::RightButton, {}, QPoint(5, 5)); }},
      {"hint", [&] { frame().m_game.ShowHint(0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(SleepsWithin(3000));
    pictures = Pictures();
    c.change();
    // Drawn at once by the event itself, or at the next heartbeat, which runs again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Pictures() > pictures; }, 100));
  }
  // The hint blinks for its two seconds before the board rests again.
  EXPECT_GT(scene().m_hintBlink, 0);
  ASSERT_TRUE(SleepsWithin(3000));
  EXPECT_EQ(scene().m_hintBlink, 0);
}

// A decided game flashes its hundred frames, then rests with the flash over.
TEST_F(Quiet, TheFlashRunsToItsEndBeforeTheRest) {
  Click(ID_GAME_ON);
  for (const auto& m : {std::array<int, 3>{0, 0, 0}, {1, 1, 0}, {0, 1, 0}, {1, 2, 0}, {0, 2, 0}})
    frame().m_game.Play(frame().m_game.SeatToMove(), PlaceIndex(m[0], m[1], m[2]));
  frame().Refresh(1);
  ASSERT_EQ(g_gameOver, 1);
  EXPECT_GT(scene().m_blink, 0);
  QTest::qWait(300);
  EXPECT_FALSE(frame().Asleep()) << "the flash is still on";
  scene().m_blinkPace = 1;
  ASSERT_TRUE(SleepsWithin(8000));
  EXPECT_EQ(scene().m_blink, 0);
  g_gameOver = 0;
}

}  // namespace
