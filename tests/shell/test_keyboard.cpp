// Keyboard play through the real widgets: the cursor in both views, moves with Space and Enter,
// keys at awkward moments, and the way F6 and the toolbar's keys move the focus.
#include <QTest>
#include <QKeySequence>
#include <algorithm>
#include <string>
#include <vector>

#include "shell/toolbarkeys.h"
#include "shell_support.h"

namespace {

std::string KeyName(Qt::Key key) { return QKeySequence(key).toString().toStdString(); }

class Keyboard : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
    view().setFocus();
    frame().Computer().SetMoveChooser(FreePlaceChooser());
  }
  void TearDown() override {
    FrameTest::TearDown();
    g_gameOver = 0;
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(&view(), key, modifiers);
  }
  PlaceCoords Cursor() { return scene().CursorPlace(); }
  int Taken() {
    int taken = 0;
    const int n = scene().m_n;
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j)
        for (int k = 0; k < n; ++k) taken += scene().Cell(i, j, k).on == kSolid;
    return taken;
  }
  // The box of the pixels that differ between the picture with the cursor shown and hidden.
  QRect CursorPixels() {
    frame().Refresh(0);
    const std::vector<std::uint32_t> shown = record()->pixels;
    scene().m_cursorShown = 0;
    frame().Refresh(0);
    const std::vector<std::uint32_t> hidden = record()->pixels;
    scene().m_cursorShown = 1;
    frame().Refresh(0);
    QRect box;
    const int w = record()->clientWidth;
    for (std::size_t p = 0; p < shown.size(); ++p)
      if (shown[p] != hidden[p])
        box |= QRect(static_cast<int>(p) % w, static_cast<int>(p) / w, 1, 1);
    return box;
  }
  // The screen point of place (i, j, k) in the last frame, in picture pixels.
  QPointF PlacePoint(const PlaceCoords& at) {
    const CCubes& s = scene();
    return QPointF(at.i * s.m_stepX[0] + at.j * s.m_stepX[1] + at.k * s.m_stepX[2],
                   at.i * s.m_stepY[0] + at.j * s.m_stepY[1]);
  }
};

TEST_F(Keyboard, FlatViewCursorWalksTheFrontFaceAndStopsAtItsEdges) {
  Click(ID_GAME_ON);
  EXPECT_EQ(scene().m_cursorShown, 0);
  const std::uint32_t before = Pixel(1, 1);
  // The first arrow only shows the cursor, at the front face's centre.
  Key(Qt::Key_Right);
  EXPECT_EQ(scene().m_cursorShown, 1);
  EXPECT_EQ(Cursor().i, 1);
  EXPECT_EQ(Cursor().j, 1);
  EXPECT_EQ(Cursor().k, 0);
  EXPECT_EQ(Pixel(1, 1), before);
  // i runs to the left and j downward in the flat view; Page Up and Down have no layer to go to.
  struct Step {
    Qt::Key key;
    int i, j;
  } steps[] = {
      {Qt::Key_Right, 0, 1}, {Qt::Key_Right, 0, 1}, {Qt::Key_Down, 0, 2}, {Qt::Key_Down, 0, 2},
      {Qt::Key_Left, 1, 2},  {Qt::Key_Left, 2, 2},  {Qt::Key_Left, 2, 2}, {Qt::Key_Up, 2, 1},
      {Qt::Key_Up, 2, 0},    {Qt::Key_Up, 2, 0},    {Qt::Key_PageUp, 2, 0}, {Qt::Key_PageDown, 2, 0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(KeyName(s.key));
    Key(s.key);
    EXPECT_EQ(Cursor().i, s.i);
    EXPECT_EQ(Cursor().j, s.j);
    EXPECT_EQ(Cursor().k, 0);
    // The frame stands round the cursor's cell, and only there.
    const QRect drawn = CursorPixels();
    const QPoint cell = CellCentre(s.i, s.j, 0) - view().contentsRect().topLeft();
    EXPECT_TRUE(drawn.contains(cell));
    const double step = std::fabs(scene().m_stepX[0]);
    EXPECT_LT(drawn.width(), 1.5 * step);
    EXPECT_LT(drawn.height(), 1.5 * step);
  }
  // Both a white and a black ring, so it shows on any background.
  bool white = false, black = false;
  const QRect drawn = CursorPixels();
  for (int y = drawn.top(); y <= drawn.bottom(); ++y)
    for (int x = drawn.left(); x <= drawn.right(); ++x) {
      white |= Pixel(x, y) == 0xFFFFFFFFu;
      black |= Pixel(x, y) == 0xFF000000u;
    }
  EXPECT_TRUE(white && black);
  // A click on the board takes the cursor away.
  QTest::mouseClick(&view(), Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(scene().m_cursorShown, 0);
}

// In the turned view each arrow goes along the axis that runs most nearly its way on the
// screen, and Page Up and Down along the third, toward and away from the viewer.
TEST_F(Keyboard, TurnedViewArrowsFollowTheScreenAndPagesTheDepth) {
  Click(ID_GAME_ON);
  Click(ID_THREE_DIMENSIONS);
  const double views[][2] = {{45, 45}, {20, 160}, {130, 300}, {250, 80}, {300, 200}, {0, 90}};
  for (const auto& v : views) {
    SCOPED_TRACE(testing::Message() << "a " << v[0] << ", b " << v[1]);
    scene().m_fa = v[0] * g_degToRad;
    scene().m_fb = v[1] * g_degToRad;
    scene().m_cursor[0] = scene().m_cursor[1] = scene().m_cursor[2] = 1;
    frame().Refresh(0);
    Key(Qt::Key_Left);  // shows it, or moves it when it shows already
    scene().m_cursor[0] = scene().m_cursor[1] = scene().m_cursor[2] = 1;
    int axisOf[4] = {-1, -1, -1, -1};
    const Qt::Key keys[4] = {Qt::Key_Right, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown};
    for (int n = 0; n < 4; ++n) {
      const PlaceCoords from = Cursor();
      Key(keys[n]);
      const PlaceCoords to = Cursor();
      const int moved[3] = {to.i - from.i, to.j - from.j, to.k - from.k};
      int count = 0;
      for (int a = 0; a < 3; ++a)
        if (moved[a] != 0) {
          ++count;
          axisOf[n] = a;
          EXPECT_EQ(std::abs(moved[a]), 1);
        }
      ASSERT_EQ(count, 1) << KeyName(keys[n]);
      const QPointF d = PlacePoint(to) - PlacePoint(from);
      if (n == 0) {
        EXPECT_GT(d.x(), std::fabs(d.y()) * 0.5);
      }
      if (n == 1) {
        EXPECT_GT(d.y(), std::fabs(d.x()) * 0.5);
      }
      // Toward the viewer is toward the side of the cells the frame draws last.
      if (n >= 2) {
        CCubes::FrameState facing;
        scene().FaceViewer(facing);
        const bool nearer[3] = {facing.iPlusFacing, !facing.jMinusFacing, facing.kPlusFacing};
        const int a = axisOf[n];
        EXPECT_EQ(moved[a] > 0, n == 2 ? nearer[a] : !nearer[a]);
      }
      // The opposite key comes back.
      const Qt::Key back[4] = {Qt::Key_Left, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp};
      Key(back[n]);
      EXPECT_EQ(Cursor().i, from.i);
      EXPECT_EQ(Cursor().j, from.j);
      EXPECT_EQ(Cursor().k, from.k);
    }
    EXPECT_NE(axisOf[0], axisOf[1]);
    EXPECT_EQ(axisOf[2], axisOf[3]);
    EXPECT_EQ(axisOf[0] + axisOf[1] + axisOf[2], 3);
    // The frame is drawn round the cursor's place here too.
    const QRect drawn = CursorPixels();
    ASSERT_FALSE(drawn.isEmpty());
  }
  // Every place of the lattice can be reached, the hidden middle too.
  scene().m_fa = scene().m_fb = 45 * g_degToRad;
  frame().Refresh(0);
  for (int n = 0; n < 3; ++n) Key(Qt::Key_PageDown);
  for (int n = 0; n < 3; ++n) Key(Qt::Key_Up);
  for (int n = 0; n < 3; ++n) Key(Qt::Key_Left);
  const PlaceCoords corner = Cursor();
  for (int n = 0; n < 2; ++n) Key(Qt::Key_PageUp);
  const PlaceCoords other = Cursor();
  EXPECT_EQ(std::abs(corner.i - other.i) + std::abs(corner.j - other.j) +
                std::abs(corner.k - other.k),
            2);
}

TEST_F(Keyboard, SpaceAndEnterPlayAsClicksDoUntilTheEnd) {
  Click(ID_GAME_ON);
  // Space and Enter first only show the cursor, where nothing is played.
  Key(Qt::Key_Space);
  EXPECT_EQ(scene().m_cursorShown, 1);
  EXPECT_EQ(Taken(), 0);
  // White takes the top row of the front face; a taken place plays nothing.
  struct Move {
    Qt::Key move;
    Qt::Key play;
    int i, j;
  } moves[] = {
      {Qt::Key_Up, Qt::Key_Space, 1, 0},    {Qt::Key_Down, Qt::Key_Return, 1, 1},
      {Qt::Key_Up, Qt::Key_Space, 1, 0},    {Qt::Key_Left, Qt::Key_Enter, 2, 0},
      {Qt::Key_Down, Qt::Key_Space, 2, 1},  {Qt::Key_Right, Qt::Key_Space, 1, 1},
      {Qt::Key_Up, Qt::Key_Return, 1, 0},   {Qt::Key_Right, Qt::Key_Space, 0, 0},
  };
  int taken = 0;
  for (const Move& m : moves) {
    SCOPED_TRACE(testing::Message() << m.i << ", " << m.j);
    Key(m.move);
    ASSERT_EQ(Cursor().i, m.i);
    ASSERT_EQ(Cursor().j, m.j);
    const bool free = scene().Cell(m.i, m.j, 0).on == kWire;
    const bool white = scene().WhiteToMove();
    Key(m.play, m.play == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    if (free) ++taken;
    EXPECT_EQ(Taken(), taken);
    EXPECT_EQ(scene().Cell(m.i, m.j, 0).on, kSolid);
    if (free) {
      EXPECT_EQ(scene().Cell(m.i, m.j, 0).color, white ? 0xFFFFFFu : 0x000000u);
    } else {
      EXPECT_EQ(scene().WhiteToMove(), white);  // a taken place keeps the turn, as a click
    }
  }
  EXPECT_STREQ(scene().m_result, "White wins");
  EXPECT_EQ(Status(), QString("3 in a row to win White wins"));
  // After the end, and during the flash, keys play nothing; the cursor still moves.
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  EXPECT_EQ(scene().Cell(0, 2, 0).on, kWire);
  Key(Qt::Key_Space);
  Key(Qt::Key_Return);
  EXPECT_GT(scene().m_blink, 0);
  EXPECT_EQ(Taken(), taken);
  // Home starts a new game; the cursor stays where it was.
  Key(Qt::Key_Home);
  EXPECT_EQ(Cursor().i, 0);
  EXPECT_EQ(Cursor().j, 2);
  Key(Qt::Key_Space);
  EXPECT_EQ(Taken(), 1);
}

TEST_F(Keyboard, KeysWhileTheComputerIsToMoveMakeNoMove) {
  Click(ID_GAME_ON);
  Click(ID_COMPUTER_PLAYER);  // plays Black
  Key(Qt::Key_Right);
  Key(Qt::Key_Space);  // White at the centre
  ASSERT_EQ(Taken(), 1);
  // The computer holds its answer for 300 ms: the board's keys do nothing meanwhile.
  Key(Qt::Key_Up);
  Key(Qt::Key_Space);
  Key(Qt::Key_Return);
  EXPECT_EQ(Taken(), 1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Taken() == 2; }, 3000));
  EXPECT_TRUE(scene().WhiteToMove());
  // White's turn again: the same key plays.
  Key(Qt::Key_Space);
  EXPECT_EQ(Taken(), 3);
  EXPECT_EQ(scene().Cell(1, 0, 0).color, 0xFFFFFFu);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Taken() == 4; }, 3000));
}

// N changed under the cursor, a drag in progress, keys outside a game: never a move that a
// click would not make there, never a cursor outside the lattice.
TEST_F(Keyboard, OddMomentsKeepTheCursorInsideAndMakeNoStrayMove) {
  // Outside a game the cursor keys do nothing at all, not even end the typed-command notice.
  QTest::keyClicks(&view(), "fq45");
  Key(Qt::Key_Return);
  const QString notice = Status();
  Key(Qt::Key_Left);
  Key(Qt::Key_PageDown);
  EXPECT_EQ(scene().m_cursorShown, 0);
  EXPECT_EQ(Status(), notice);

  Click(ID_GAME_ON);
  Click(ID_THREE_DIMENSIONS);
  Key(Qt::Key_Right);
  scene().m_cursor[0] = scene().m_cursor[1] = scene().m_cursor[2] = 2;
  // N runs 3, 4, 5, 6, 2: at N 2 the cursor stands on the far corner (1, 1, 1).
  for (int n = 0; n < 4; ++n) Click(ID_NUMBER_OF_CUBES);
  ASSERT_EQ(scene().m_n, 2);
  EXPECT_EQ(Cursor().i, 1);
  EXPECT_EQ(Cursor().j, 1);
  EXPECT_EQ(Cursor().k, 1);
  EXPECT_FALSE(CursorPixels().isEmpty());
  Key(Qt::Key_Home);
  Key(Qt::Key_Space);
  EXPECT_EQ(scene().Cell(1, 1, 1).on, kSolid);
  for (const Qt::Key k : {Qt::Key_Left, Qt::Key_Up, Qt::Key_PageUp, Qt::Key_Right, Qt::Key_Down,
                          Qt::Key_PageDown, Qt::Key_Right, Qt::Key_Down, Qt::Key_PageDown}) {
    Key(k);
    const PlaceCoords at = Cursor();
    EXPECT_TRUE(at.i >= 0 && at.i < 2 && at.j >= 0 && at.j < 2 && at.k >= 0 && at.k < 2);
    for (const int c : scene().m_cursor) EXPECT_TRUE(c >= 0 && c < 2);
  }

  // While the left button turns the lattice, Space and Enter play nothing.
  const int taken = Taken();
  scene().m_cursor[0] = scene().m_cursor[1] = scene().m_cursor[2] = 0;
  QTest::mousePress(&view(), Qt::LeftButton, {}, QPoint(3, 3));
  ASSERT_EQ(scene().m_drag, CCubes::kDragTurn);
  EXPECT_EQ(scene().m_cursorShown, 0);
  Key(Qt::Key_Left);  // shows it again
  Key(Qt::Key_Left);
  Key(Qt::Key_Space);
  Key(Qt::Key_Return);
  EXPECT_EQ(Taken(), taken);
  QTest::mouseRelease(&view(), Qt::LeftButton, {}, QPoint(3, 3));
  Key(Qt::Key_Space);
  EXPECT_EQ(Taken(), taken + 1);
}

TEST_F(Keyboard, F6AndTheToolbarKeysReachEveryButton) {
  CToolbarKeys& keys = *frame().m_toolbarKeys;
  const QList<QToolButton*> buttons = keys.ShownButtons();
  ASSERT_EQ(buttons.size(), 14);
  ASSERT_TRUE(view().hasFocus());
  auto focused = [&]() { return buttons.indexOf(qobject_cast<QToolButton*>(QApplication::focusWidget())); };
  auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  };
  // F6 goes to the first button at first; arrows and Tab move round the ends.
  press(Qt::Key_F6);
  EXPECT_EQ(focused(), 0);
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int want;
  } moves[] = {
      {Qt::Key_Right, {}, 1},           {Qt::Key_Down, {}, 2},  {Qt::Key_Tab, {}, 3},
      {Qt::Key_Left, {}, 2},            {Qt::Key_Up, {}, 1},    {Qt::Key_Tab, Qt::ShiftModifier, 0},
      {Qt::Key_Left, {}, 13},           {Qt::Key_Tab, {}, 0},   {Qt::Key_Right, {}, 1},
  };
  for (const auto& m : moves) {
    press(m.key, m.modifiers);
    EXPECT_EQ(focused(), m.want) << KeyName(m.key);
  }
  // Space and Enter press the focused button once: Line color goes to grey, then red.
  press(Qt::Key_Space);
  EXPECT_EQ(frame().m_fgIndex[0], 2);
  press(Qt::Key_Return);
  EXPECT_EQ(frame().m_fgIndex[0], 3);
  EXPECT_EQ(focused(), 1);
  // The focused button carries a mark of its own.
  const QImage marked = buttons[1]->grab().toImage();
  // Escape goes back to the board, which keeps its keys; F6 returns to the button used last.
  press(Qt::Key_Escape);
  EXPECT_TRUE(view().hasFocus());
  EXPECT_NE(buttons[1]->grab().toImage(), marked);
  QTest::keyClicks(&view(), "ab");
  EXPECT_STREQ(scene().m_input, "ab");
  press(Qt::Key_F6, Qt::ShiftModifier);
  EXPECT_EQ(focused(), 1);
  press(Qt::Key_F6);
  EXPECT_TRUE(view().hasFocus());
  // Game on from the toolbar: a game by keys, the focus back on the board by F6.
  press(Qt::Key_F6);
  press(Qt::Key_Tab);
  press(Qt::Key_Tab);
  press(Qt::Key_Tab);
  ASSERT_EQ(focused(), 4);
  press(Qt::Key_Space);
  EXPECT_EQ(scene().m_gameOn, 1);
  press(Qt::Key_F6);
  Key(Qt::Key_Down);
  Key(Qt::Key_Space);
  EXPECT_EQ(Taken(), 1);
}

}  // namespace
