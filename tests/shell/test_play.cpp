// Playing through the real widgets: clicks on cells, the won game and its blink, typed
// commands, Home, and the frames each input event costs.
#include <QTest>
#include <cstring>
#include <functional>

#include "shell_support.h"

namespace {

TEST_F(FrameTest, GamePlayedByClicksUntilWhiteWins) {
  Click(ID_GAME_ON);
  ASSERT_EQ(scene().m_still, 1);
  // White takes the row j = 0 of the front layer, Black the row below it.
  const int moves[5][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}};
  const COLORREF movers[5] = {0xFFFFFF, 0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF};
  for (int m = 0; m < 5; ++m) {
    SCOPED_TRACE(m);
    const int i = moves[m][0], j = moves[m][1];
    EXPECT_EQ(scene().Cell(i, j, 0).on, 2);
    QTest::mouseClick(&view(), Qt::LeftButton, {}, CellCentre(i, j, 0));
    EXPECT_EQ(scene().Cell(i, j, 0).on, 3);
    EXPECT_EQ(scene().Cell(i, j, 0).color, movers[m]);
    EXPECT_EQ(scene().m_drag, 0);  // the release ended the press
    if (m < 4) {
      EXPECT_EQ(scene().m_corners, m % 2 == 0 ? 8 : 16);
    }
  }
  EXPECT_STREQ(scene().m_result, "White wins");
  EXPECT_EQ(g_gameOver, 1);
  EXPECT_EQ(Status(), QString("3 in a row to win White wins"));
  EXPECT_GT(scene().m_blink, 0);

  // The background flashes: grey and white in turn, one frame each.
  std::uint32_t seen[6];
  for (std::uint32_t& p : seen) {
    frame().Refresh(0);
    p = Pixel(1, 1);
  }
  for (int n = 0; n < 6; ++n) {
    EXPECT_TRUE(seen[n] == 0xFFFFFFFFu || seen[n] == 0xFF999999u) << std::hex << seen[n];
    if (n > 0) {
      EXPECT_NE(seen[n], seen[n - 1]) << n;
    }
  }

  // Further clicks change nothing; Home starts a new game and keeps the result text.
  QTest::mouseClick(&view(), Qt::LeftButton, {}, CellCentre(2, 2, 0));
  EXPECT_EQ(scene().Cell(2, 2, 0).on, 2);
  QTest::keyClick(&view(), Qt::Key_Home);
  EXPECT_EQ(g_gameOver, 0);
  EXPECT_EQ(scene().m_blink, 0);
  EXPECT_EQ(scene().m_corners, 23);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_EQ(scene().Cell(i, j, 0).on, 2);
  frame().Refresh(0);
  EXPECT_EQ(Status(), QString("3 in a row to win White wins"));
  EXPECT_EQ(Pixel(1, 1), 0xFF999999u);
}

TEST_F(FrameTest, TypedCommandsRunOnEnterOnce) {
  // Enter draws the result at once, and a frame turns the lattice by m_da: with no turning
  // the angle is read exactly as the command set it.
  scene().m_da = 0;
  QTest::keyClicks(&view(), "fa45");
  QTest::keyClick(&view(), Qt::Key_Return);
  EXPECT_DOUBLE_EQ(scene().m_fa, 45 * g_degToRad);
  EXPECT_STREQ(scene().m_input, "");

  // Backspace takes off one character and leaves nothing of its own in the line.
  QTest::keyClicks(&view(), "fa33");
  QTest::keyClick(&view(), Qt::Key_Backspace);
  QTest::keyClicks(&view(), "0");
  EXPECT_STREQ(scene().m_input, "fa30");
  QTest::keyClick(&view(), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_DOUBLE_EQ(scene().m_fa, 30 * g_degToRad);

  // Enter runs the line exactly once.
  const int corners = scene().m_corners;
  QTest::keyClicks(&view(), "nc+");
  QTest::keyClick(&view(), Qt::Key_Return);
  EXPECT_EQ(scene().m_corners, corners + 1);

  // Clicks on the toolbar never reach the scene's pointer state.
  scene().m_still = 1;
  QTest::mousePress(Button(ID_LOSE_TO_WIN), Qt::LeftButton);
  EXPECT_EQ(scene().m_drag, 0);
  QTest::mouseRelease(Button(ID_LOSE_TO_WIN), Qt::LeftButton);
}

TEST_F(FrameTest, InGameTypingIsDiscarded) {
  Click(ID_GAME_ON);
  QTest::keyClicks(&view(), "ng0");
  QTest::keyClick(&view(), Qt::Key_Return);
  EXPECT_EQ(scene().m_gameOn, 1);
  EXPECT_STREQ(scene().m_input, "");
}

int g_pauses = 0;
void CountPause(DWORD milliseconds) {
  EXPECT_EQ(milliseconds, 2u);
  ++g_pauses;
}

// An input event that asks for a redraw costs two frames and one pause; others cost none.
TEST_F(FrameTest, FramesPerInputEvent) {
  struct Case {
    const char* name;
    bool still;
    int drag;
    std::function<void(QWidget*)> event;
    unsigned wantFrames;
  } cases[] = {
      {"press in animated view", false, 0,
       [](QWidget* v) { QTest::mousePress(v, Qt::LeftButton, {}, QPoint(5, 5)); }, 0},
      {"move, no drag", true, 0, [](QWidget* v) { QTest::mouseMove(v, QPoint(9, 9)); }, 0},
      {"character", true, 0, [](QWidget* v) { QTest::keyClick(v, Qt::Key_A); }, 0},
      {"press in still view", true, 0,
       [](QWidget* v) { QTest::mousePress(v, Qt::RightButton, {}, QPoint(5, 5)); }, 2},
      {"release", false, 1,
       [](QWidget* v) { QTest::mouseRelease(v, Qt::LeftButton, {}, QPoint(5, 5)); }, 2},
  };
  scene().m_changePause = CountPause;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene().m_still = c.still ? 1 : 0;
    scene().m_drag = c.drag;
    g_pauses = 0;
    const unsigned before = record()->pictureSerial;
    c.event(&view());
    EXPECT_EQ(record()->pictureSerial - before, c.wantFrames);
    EXPECT_EQ(g_pauses, c.wantFrames != 0 ? 1 : 0);
    EXPECT_EQ(scene().m_dirty, 0);
  }
  scene().m_changePause = nullptr;
  QTest::mouseRelease(&view(), Qt::RightButton);  // leave no button held for later tests
}

}  // namespace
