// The play conveniences in the window: Undo and Redo, the draw in the status line, the typed
// line shown, the desktop keys, the user guide and the calm flash.
#include <QMessageBox>
#include <QTest>
#include <QUrl>
#include <vector>

#include "shell/cmdline.h"
#include "shell/gameapp.h"
#include "shell_support.h"

namespace {

// A full 4 x 4 x 4 board without a line of four, White's places marked '1' (place
// i * 16 + j * 4 + k); taken in turn it is a drawn game.
const char kDrawnBoard[] = "0001011010000001110110110101001010100010011011011010110111000111";

class Conveniences : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    view().setFocus();
  }
  void Move(int i, int j, int k) {
    QTest::mouseClick(&view(), Qt::LeftButton, {}, CellCentre(i, j, k));
  }
  void Key(int key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(&view(), static_cast<Qt::Key>(key), modifiers);
  }
};

TEST_F(Conveniences, UndoAndRedoWithKeysAndButton) {
  Click(ID_GAME_ON);
  // White's row j = 0 wins at its third cube.
  const int moves[5][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}};
  for (const auto& m : moves) Move(m[0], m[1], 0);
  ASSERT_EQ(g_gameOver, 1);
  ASSERT_EQ(Status(), QString("3 in a row to win White wins"));

  // The deciding move back: the game goes on with White to move, the status as before.
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(g_gameOver, 0);
  EXPECT_EQ(scene().Cell(2, 0, 0).on, 2);
  EXPECT_EQ(scene().m_corners, 16);
  EXPECT_EQ(scene().m_blink, 0);
  EXPECT_EQ(Status(), QString("3 in a row to win "));
  EXPECT_STREQ(scene().m_input, "") << "Ctrl+Z is a shortcut, not a typed character";

  // The button takes back one more; Ctrl+Shift+Z plays both again.
  Click(ID_UNDO_MOVE);
  EXPECT_EQ(scene().Cell(1, 1, 0).on, 2);
  EXPECT_EQ(scene().m_corners, 8);
  Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(g_gameOver, 1);
  EXPECT_EQ(Status(), QString("3 in a row to win White wins"));

  // Number of cubes frees every place: nothing is left to take back.
  Click(ID_NUMBER_OF_CUBES);
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(scene().m_moveCount, 0);
  g_gameOver = 0;
}

TEST_F(Conveniences, UndoOutsideAGameDoesNothing) {
  const unsigned serial = record()->pictureSerial;
  Key(Qt::Key_Z, Qt::ControlModifier);
  Click(ID_UNDO_MOVE);
  EXPECT_EQ(record()->pictureSerial, serial);
  EXPECT_EQ(Status(), QString());
}

TEST_F(Conveniences, FullBoardIsADrawInTheStatusLine) {
  Click(ID_GAME_ON);
  Click(ID_NUMBER_OF_CUBES);  // N 4, L 4
  Key(Qt::Key_Home);
  ASSERT_EQ(scene().m_n, 4);
  std::vector<int> white, black;
  for (int p = 0; p < 64; ++p) (kDrawnBoard[p] == '1' ? white : black).push_back(p);
  for (std::size_t t = 0; t < 32; ++t)
    for (int p : {white[t], black[t]}) scene().GameStep(1, p / 16, p / 4 % 4, p % 4);
  frame().Refresh(0);
  EXPECT_EQ(g_gameOver, 1);
  EXPECT_EQ(Status(), QString("4 in a row to win Draw"));
  EXPECT_EQ(scene().m_blink, 0) << "no flash for a draw";
  const std::uint32_t background = Pixel(1, 1);
  frame().Refresh(0);
  EXPECT_EQ(Pixel(1, 1), background);
  g_gameOver = 0;
}

TEST_F(Conveniences, TypedLineShowsInTheStatusLine) {
  QTest::keyClicks(&view(), "fa4");
  EXPECT_EQ(Status(), QString("> fa4")) << "shown at once, before any heartbeat";
  QTest::keyClicks(&view(), "\t");
  EXPECT_EQ(Status(), QString("> fa4^I"));
  Key(Qt::Key_Backspace);
  Key(Qt::Key_Return);
  EXPECT_EQ(Status(), QString());

  // A command not understood says so until the next key.
  QTest::keyClicks(&view(), "fq45");
  Key(Qt::Key_Return);
  EXPECT_EQ(Status(), QString("> fq45 ?"));
  frame().Refresh(0);
  EXPECT_EQ(Status(), QString("> fq45 ?"));
  QTest::keyClicks(&view(), "t");
  EXPECT_EQ(Status(), QString("> t"));
}

TEST_F(Conveniences, CtrlNStartsAGameAndCtrlQCloses) {
  Key(Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(scene().m_gameOn, 1);
  EXPECT_EQ(frame().m_gameStarted, 1);
  EXPECT_EQ(Status(), QString("3 in a row to win "));
  Key(Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(frame().isVisible());
}

// F1 offers the guide to the desktop's viewer, place after place; when none takes it, a short
// help of our own appears without stopping the lattice.
TEST_F(Conveniences, F1OpensTheUserGuide) {
  static std::vector<QUrl> offered;
  static bool accept = false;
  offered.clear();
  frame().m_openUrl = [](const QUrl& url) {
    offered.push_back(url);
    return accept;
  };
  accept = true;
  Key(Qt::Key_F1);
  ASSERT_EQ(offered.size(), 1u);
  EXPECT_EQ(offered[0], UserGuideUrls().first());
  // From the build tree the source README is found; the man page comes last.
  EXPECT_TRUE(UserGuideUrls().first().toLocalFile().endsWith("/README.md"));
  EXPECT_EQ(UserGuideUrls().last(), QUrl("man:cubilon(6)"));
  EXPECT_EQ(frame().findChild<QMessageBox*>(), nullptr);

  accept = false;
  offered.clear();
  Key(Qt::Key_F1);
  EXPECT_EQ(offered.size(), static_cast<std::size_t>(UserGuideUrls().size()));
  auto* help = frame().findChild<QMessageBox*>();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_FALSE(help->isModal());
  EXPECT_TRUE(help->text().contains("Ctrl+Z"));
}

TEST(CommandLineOfPlay, ComputerAndStrength) {
  const CCommandLine line = ParseCommandLine({"cubilon", "--computer", "white", "--strength", "1"});
  EXPECT_EQ(line.m_action, CCommandLine::kStart);
  EXPECT_EQ(line.m_computer, 2);
  EXPECT_EQ(line.m_strength, 1);
  const CCommandLine plain = ParseCommandLine({"cubilon"});
  EXPECT_EQ(plain.m_computer, 0);
  EXPECT_EQ(plain.m_strength, 3);
  CGameApp app;
  app.m_computer = 1;
  app.m_strength = 4;
  ASSERT_TRUE(app.InitInstance());
  EXPECT_EQ(app.m_pMainWnd->Computer().Side(), kComputerBlack);
  EXPECT_EQ(app.m_pMainWnd->Computer().Strength(), 4);
  delete app.m_pMainWnd.data();
}

TEST(CalmFlash, OptionAndApplication) {
  EXPECT_TRUE(ParseCommandLine({"cubilon", "--calm"}).m_calm);
  EXPECT_FALSE(ParseCommandLine({"cubilon"}).m_calm);
  EXPECT_TRUE(HelpText().contains("--calm"));
  for (bool calm : {false, true}) {
    CGameApp app;
    app.m_calm = calm;
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(app.m_pMainWnd->m_cubes.m_blinkPace, calm ? 10 : 1);
    delete app.m_pMainWnd.data();
  }
}

}  // namespace
