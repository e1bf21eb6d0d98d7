// Toolbar buttons: each cycle and pressed state, the first Game on, the status text, Help.
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <climits>
#include <cstring>
#include <functional>
#include <vector>

#include "shell_support.h"

namespace {

struct CycleCase {
  const char* name;
  unsigned id;
  std::function<int(CMainFrame&)> value;
  std::vector<int> values;  // after each press
  int start;                // the value at which the button is raised
};

TEST_F(FrameTest, EachButtonStepsItsCycleAndShowsItsState) {
  const CycleCase cases[] = {
      {"background",
       ID_BACKGROUND_COLOR,
       [](CMainFrame& f) { return f.m_bgIndex[0]; },
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0},
       0},
      {"foreground",
       ID_FOREGROUND_COLOR,
       [](CMainFrame& f) { return f.m_fgIndex[0]; },
       {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, 1},
       1},
      {"relative size",
       ID_CUBE_RELATIVE_SIZE,
       [](CMainFrame& f) { return f.m_cubes.m_relSize[0]; },
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
       9},
      {"absolute size",
       ID_CUBES_ABSOLUTE_SIZE,
       [](CMainFrame& f) { return f.m_absSize; },
       {1, 2, 3, 4, -4, -3, -2, -1, 0},
       0},
      {"line length",
       ID_ADJUST_LINE_LENGTH,
       [](CMainFrame& f) { return f.m_cubes.m_lineAdjust; },
       {1, 2, 3, 4, 0},
       0},
      {"number of cubes",
       ID_NUMBER_OF_CUBES,
       [](CMainFrame& f) { return f.m_cubes.m_n; },
       {2, 3, 4, 5, 6},
       6},
      {"three dimensions",
       ID_THREE_DIMENSIONS,
       [](CMainFrame& f) { return f.m_cubes.m_threeD; },
       {1, 0},
       0},
      {"lose to win",
       ID_LOSE_TO_WIN,
       [](CMainFrame& f) { return f.m_cubes.m_loseToWin; },
       {1, 0},
       0},
  };
  for (const CycleCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (int want : c.values) {
      Click(c.id);
      EXPECT_EQ(c.value(frame()), want);
      EXPECT_EQ(Button(c.id)->isChecked(), want != c.start) << "at " << want;
    }
    // Only this button's setting moved: every other button is raised again.
    for (QAction* a : frame().m_wndToolBar->actions()) {
      EXPECT_FALSE(a->isChecked()) << a->toolTip().toStdString();
    }
  }
}

TEST_F(FrameTest, ButtonEffectsOnTheScene) {
  // Colours follow the cycle; only entry 0 changes.
  Click(ID_BACKGROUND_COLOR);
  EXPECT_EQ(scene().m_bg[0], 0xFFFFFFu);
  EXPECT_EQ(scene().m_bg[1], 0x000000u);
  Click(ID_FOREGROUND_COLOR);
  EXPECT_EQ(scene().m_fg[0], CycleColor(2));
  EXPECT_EQ(scene().m_fg[1], 0xFFFFFFu);

  // The zoom follows the size step at every refresh.
  const double zooms[] = {1.2, 1.4, 1.6, 1.8, 0.2, 0.4, 0.6, 0.8, 1.0};
  for (double z : zooms) {
    Click(ID_CUBES_ABSOLUTE_SIZE);
    EXPECT_NEAR(scene().m_zoom[0], z, 1e-12);
  }

  // The first Number of cubes turns the lattice into wire frames.
  Click(ID_NUMBER_OF_CUBES);
  EXPECT_EQ(scene().m_n, 2);
  EXPECT_EQ(scene().Cell(0, 0, 0).on, 2);
  EXPECT_EQ(scene().Cell(1, 1, 1).on, 2);

  // 3 dimensions on sets both angles to 45 degrees; off leaves them.
  scene().m_da = scene().m_db = 0.0;  // no animation between the command and the check
  Click(ID_THREE_DIMENSIONS);
  EXPECT_DOUBLE_EQ(scene().m_fa, 45 * g_degToRad);
  EXPECT_DOUBLE_EQ(scene().m_fb, 45 * g_degToRad);
  scene().m_fa = 0.5;
  Click(ID_THREE_DIMENSIONS);
  EXPECT_EQ(scene().m_threeD, 0);
  EXPECT_DOUBLE_EQ(scene().m_fa, 0.5);
}

TEST_F(FrameTest, FirstGameOn) {
  Click(ID_GAME_ON);
  for (int n = 0; n < 4; ++n) {
    EXPECT_EQ(scene().m_bg[n], 0x999999u) << n;
    EXPECT_EQ(scene().m_fg[n], 0x0000FFu) << n;  // red
  }
  EXPECT_EQ(scene().m_n, 3);
  EXPECT_EQ(scene().m_gameOn, 1);
  EXPECT_EQ(scene().m_still, 1);
  EXPECT_EQ(scene().m_threeD, 0);
  EXPECT_DOUBLE_EQ(scene().m_fa, 0.0);
  EXPECT_DOUBLE_EQ(scene().m_fb, g_pi);
  EXPECT_NE(scene().m_corners & 16, 0);  // White to move
  EXPECT_EQ(scene().Cell(1, 1, 1).on, 2);
  EXPECT_EQ(Status(), QString("3 in a row to win "));
  for (unsigned id : {ID_BACKGROUND_COLOR, ID_FOREGROUND_COLOR, ID_GAME_ON, ID_NUMBER_OF_CUBES})
    EXPECT_TRUE(Button(id)->isChecked()) << id;
  for (unsigned id : {ID_CUBE_RELATIVE_SIZE, ID_CUBES_ABSOLUTE_SIZE, ID_ADJUST_LINE_LENGTH,
                      ID_THREE_DIMENSIONS, ID_LOSE_TO_WIN})
    EXPECT_FALSE(Button(id)->isChecked()) << id;
  // The background the view shows is the grey one.
  EXPECT_EQ(Pixel(1, 1), 0xFF999999u);

  // A later Game on keeps the settings and stops a blink.
  Click(ID_NUMBER_OF_CUBES);
  scene().m_blink = 40;
  Click(ID_GAME_ON);
  EXPECT_EQ(scene().m_n, 4);
  EXPECT_EQ(scene().m_blink, 0);
  EXPECT_EQ(scene().m_bg[0], 0x999999u);
}

TEST(StatusText, Forms) {
  struct Case {
    int started, n, adjust, lose;
    const char* result;
    const char* want;
  } cases[] = {
      {0, 6, 0, 0, "", ""},
      {0, 6, 0, 0, "White wins", "White wins"},
      {1, 3, 0, 0, "", "3 in a row to win "},
      {1, 3, 0, 0, "White wins", "3 in a row to win White wins"},
      {1, 3, 1, 1, "", "2 in a row to lose "},
      {1, 3, 4, 0, "", "2 in a row to win "},
      {1, 6, 0, 1, "Black loses", "6 in a row to lose Black loses"},
      {1, INT_MAX, INT_MIN, 0, "", "4294967295 in a row to win "},
  };
  CMainFrame frame;
  for (const Case& c : cases) {
    frame.m_gameStarted = c.started;
    frame.m_cubes.m_n = c.n;
    frame.m_cubes.m_lineAdjust = c.adjust;
    frame.m_cubes.m_loseToWin = c.lose;
    std::snprintf(frame.m_cubes.m_result, sizeof frame.m_cubes.m_result, "%s", c.result);
    char text[64];
    frame.FormatStatus(text);
    EXPECT_STREQ(text, c.want);
  }
  // A result text without its terminator is read to the end of its field and no further.
  std::memset(frame.m_cubes.m_result, 'x', sizeof frame.m_cubes.m_result);
  frame.m_gameStarted = 0;
  char text[64];
  frame.FormatStatus(text);
  EXPECT_EQ(std::strlen(text), sizeof frame.m_cubes.m_result);
}

// Catches every "open" request for local files instead of starting a program.
class OpenRecorder : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> urls;

 public slots:
  void open(const QUrl& url) { urls.append(url); }
};

class HelpTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    QDesktopServices::setUrlHandler("file", &m_recorder, "open");
    m_oldDir = QDir::currentPath();
    ASSERT_TRUE(m_dir.isValid());
    QDir::setCurrent(m_dir.path());
  }
  void TearDown() override {
    QDir::setCurrent(m_oldDir);
    QDesktopServices::unsetUrlHandler("file");
    FrameTest::TearDown();
  }
  OpenRecorder m_recorder;
  QTemporaryDir m_dir;
  QString m_oldDir;
};

TEST_F(HelpTest, OpensThePageInTheCurrentDirectory) {
  frame().OnHelp();  // no page yet: nothing is asked
  EXPECT_TRUE(m_recorder.urls.isEmpty());

  QFile page(m_dir.filePath("m411_.htm"));
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  page.close();
  frame().OnHelp();
  ASSERT_EQ(m_recorder.urls.size(), 1);
  EXPECT_EQ(m_recorder.urls[0], QUrl::fromLocalFile(QFileInfo(page).absoluteFilePath()));

  EXPECT_EQ(RunShellOpen("m411_.htm", "open"), 1);
  EXPECT_EQ(RunShellOpen(".\\m411_.htm", nullptr), 1);
  EXPECT_EQ(RunShellOpen("m411_.htm", "print"), -1);
  EXPECT_EQ(RunShellOpen("missing.htm", nullptr), -1);
  EXPECT_EQ(RunShellOpen("", nullptr), -1);
  EXPECT_EQ(RunShellOpen(nullptr, nullptr), -1);
  EXPECT_EQ(m_recorder.urls.size(), 3);
}

}  // namespace

#include "test_toolbar.moc"
