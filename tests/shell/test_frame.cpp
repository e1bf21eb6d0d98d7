// The main frame at start: window, toolbar, status line, attached scene, start-up and its failures.
#include <QElapsedTimer>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QStatusBar>
#include <QToolBar>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "shell/gameapp.h"
#include "shell_support.h"

namespace {

TEST_F(FrameTest, WindowAtStart) {
  EXPECT_EQ(frame().windowTitle(), QString("Cubilon"));
  // The search goes through the children because QMainWindow::menuBar() would create an empty menu
  // bar when there is none, and the check could then not fail.
  EXPECT_EQ(frame().findChild<QMenuBar*>(), nullptr);
  // The window at (10, 10), 400 x 500 without decorations; the offscreen platform draws a
  // thin frame around it.
  EXPECT_EQ(frame().geometry(), QRect(10, 10, 400, 500));
  EXPECT_TRUE(frame().frameGeometry().contains(frame().geometry()));
  EXPECT_EQ(frame().centralWidget(), &view());

  // One pane shown, empty at start; the network game's pane shows only in a network game.
  QList<QLabel*> panes;
  // findChildren also returns hidden labels, so only those now visible are collected.
  for (QLabel* pane : frame().statusBar()->findChildren<QLabel*>())
    if (pane->isVisible()) panes << pane;
  ASSERT_EQ(panes.size(), 1);
  EXPECT_EQ(panes[0]->text(), QString());

  // The scene draws into the view, at the view's client size after the frame was placed.
  EXPECT_EQ(scene().m_hwnd, record());
  EXPECT_EQ(frame().m_sceneState, 1);
  // View, scene and hosted window must agree on one size, since the scene draws into the window's
  // picture and the view shows it.
  EXPECT_EQ(scene().m_width, view().contentsRect().width());
  EXPECT_EQ(scene().m_height, view().contentsRect().height());
  EXPECT_EQ(record()->clientWidth, scene().m_width);
  EXPECT_EQ(record()->clientHeight, scene().m_height);
  // Only lower bounds, because toolbar and status line take a share of the 400 x 500 that depends
  // on style and font.
  EXPECT_GT(scene().m_width, 300);
  EXPECT_GT(scene().m_height, 350);
  EXPECT_EQ(g_inputScene, &scene());
  EXPECT_EQ(g_mainFrame, &frame());
}

// The heartbeat renders and animates by itself, a frame each 50 ms.
TEST_F(FrameTest, HeartbeatAnimates) {
  const unsigned serial = record()->pictureSerial;
  const double angle = scene().m_fa;
  QElapsedTimer clock;
  clock.start();
  // The test starts and stops the timer itself, so the pictures counted are those of the wait
  // between.
  frame().m_timer.start();
  EXPECT_EQ(frame().m_timer.interval(), 50);
  QTest::qWait(300);
  frame().m_timer.stop();
  const unsigned frames = record()->pictureSerial - serial;
  EXPECT_GE(frames, 2u);
  // The upper bound follows the time that really passed, not the 300 ms asked for: 300 ms allows
  // 300 / 50 + 1 = 7 frames, and a slow machine that took 400 ms may show 9. The lower bound of 2
  // leaves room for late beats.
  EXPECT_LE(frames, static_cast<unsigned>(clock.elapsed() / 50 + 1));
  EXPECT_GT(scene().m_fa, angle);
}

// A typed command shows its result when Enter runs it, not at the next heartbeat.
TEST_F(FrameTest, TypedCommandShowsAtOnce) {
  view().setFocus();
  QTest::keyClicks(&view(), "ns2");
  // Taken after the typing, so pictures drawn for the typed characters do not count, only those
  // that Enter brings.
  const unsigned serial = record()->pictureSerial;
  const std::vector<std::uint32_t> before = record()->pixels;
  QTest::keyClick(&view(), Qt::Key_Return);
  EXPECT_EQ(scene().m_n, 2);
  EXPECT_GT(record()->pictureSerial, serial);
  // The serial would also rise for the same picture drawn again; comparing the pixels shows that
  // the lattice itself changed.
  EXPECT_NE(record()->pixels, before);
}

TEST_F(FrameTest, ToolbarItemsInOrder) {
  struct Item {
    unsigned id;  // 0: separator
    const char* tooltip;
    bool visible;
  };
  // The expected toolbar from left to right, hidden items included, since they hold their place in
  // the action list. A new button needs its row here at the same position.
  const Item want[] = {
      {ID_BACKGROUND_COLOR, "Background color", true},
      {ID_FOREGROUND_COLOR, "Foreground (line) color", true},
      {ID_CUBE_RELATIVE_SIZE, "Cube relative size", true},
      {ID_CUBES_ABSOLUTE_SIZE, "Cubes absolute size", true},
      {0, nullptr, true},
      {ID_GAME_ON, "Game on (Ctrl+N)", true},
      {ID_ADJUST_LINE_LENGTH, "Adjust winning line length", true},
      {ID_NUMBER_OF_CUBES, "Number of cubes", true},
      {ID_THREE_DIMENSIONS, "3 dimensions game", true},
      {ID_LOSE_TO_WIN, "Lose to win", true},
      {0, nullptr, true},
      {ID_PLAYER_BLACK, "Player is black", false},
      {ID_PLAYER_WHITE, "Player is white", false},
      {ID_HELP, "Help", false},
      {ID_COMPUTER_PLAYER, "Computer player: off", true},
      {ID_COMPUTER_STRENGTH, "Computer strength: 3 of 4", true},
      {ID_UNDO_MOVE, "Undo move (Ctrl+Z)", true},
      {ID_HINT, "Hint (Ctrl+H)", true},
      {ID_OPEN_NET, "Open net", true},
      {ID_MESSAGE, "Message (max 15 char)", false},
  };
  const int count = static_cast<int>(std::size(want));
  const QList<QAction*> actions = frame().m_wndToolBar->actions();
  // The loop indexes actions by the table's row, so a different count must end the test here.
  ASSERT_EQ(actions.size(), count);
  int lastX = -1;
  for (int n = 0; n < count; ++n) {
    QAction* a = actions[n];
    SCOPED_TRACE(n);
    EXPECT_EQ(a->isSeparator(), want[n].id == 0);
    EXPECT_EQ(a->isVisible(), want[n].visible);
    // A separator carries no id, tooltip or button, so the remaining checks do not apply to it.
    if (want[n].id == 0) continue;
    EXPECT_EQ(a->data().toUInt(), want[n].id);
    EXPECT_EQ(a->toolTip(), QString(want[n].tooltip));
    QWidget* w = frame().m_wndToolBar->widgetForAction(a);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->isVisible(), want[n].visible);
    if (want[n].visible) {
      // Raised buttons, left to right in table order, none pushed in once the focus refresh ran.
      auto* button = qobject_cast<QToolButton*>(w);
      ASSERT_NE(button, nullptr);
      EXPECT_FALSE(button->autoRaise());
      EXPECT_FALSE(button->isChecked());
      EXPECT_TRUE(button->isEnabled());
      EXPECT_GT(w->x(), lastX);
      lastX = w->x();
      // QIcon does not scale a pixmap up, so a missing or smaller image would give a smaller size
      // here.
      EXPECT_EQ(button->icon().actualSize(QSize(16, 15)), QSize(16, 15));
    } else {
      EXPECT_FALSE(a->isEnabled());
    }
  }
  // The toolbar stays at the top and has no menu to hide it.
  EXPECT_FALSE(frame().m_wndToolBar->isMovable());
  EXPECT_EQ(frame().toolBarArea(frame().m_wndToolBar), Qt::TopToolBarArea);
  EXPECT_EQ(frame().createPopupMenu(), nullptr);
}

// The first refresh runs before the scene's reset; a focus refresh brings the states up to date.
TEST(FrameStart, FirstFrameBeforeShowAndButtonStatesAfterFocus) {
  CMainFrame frame;
  ASSERT_TRUE(frame.Create("Cubilon"));
  frame.m_timer.stop();
  EXPECT_FALSE(frame.isVisible());
  EXPECT_GT(frame.m_wndView->hostedWindow()->pictureSerial, 0u);
  // Gives false for an unknown id as well. The checks for true before the focus refresh therefore
  // also prove that both buttons exist, which the later checks for false could not.
  auto checked = [&frame](unsigned id) {
    for (QAction* a : frame.m_wndToolBar->actions())
      if (!a->isSeparator() && a->data().toUInt() == id) return a->isChecked();
    return false;
  };
  EXPECT_TRUE(checked(ID_NUMBER_OF_CUBES));
  EXPECT_TRUE(checked(ID_CUBE_RELATIVE_SIZE));
  // Called directly, because a frame that was never shown gets no focus from the window system.
  frame.OnSetFocus();
  EXPECT_FALSE(checked(ID_NUMBER_OF_CUBES));
  EXPECT_FALSE(checked(ID_CUBE_RELATIVE_SIZE));
}

TEST(FrameStart, ApplicationShowsTheFrameAndClosingDeletesIt) {
  // Counts before the start, compared again at the end, so windows and objects left by earlier
  // tests do not matter.
  const int windows = LiveWindowCount();
  const int objects = GdiLiveObjects();
  {
    CGameApp app;
    ASSERT_TRUE(app.InitInstance());
    ASSERT_FALSE(app.m_pMainWnd.isNull());
    CMainFrame* frame = app.m_pMainWnd.data();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->windowTitle(), QString("Cubilon"));
    EXPECT_FALSE(frame->windowIcon().isNull());
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    // Activation gave the view the keyboard focus, so typing reaches the scene.
    EXPECT_TRUE(frame->m_wndView->hasFocus());
    frame->close();
    // Closing only posts the frame's deletion. No event loop runs here to carry it out, so the
    // test delivers the posted deletions itself; the null receiver stands for every object.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(app.m_pMainWnd.isNull());
  }
  EXPECT_EQ(g_mainFrame, nullptr);
  EXPECT_EQ(g_inputScene, nullptr);
  EXPECT_EQ(g_cubeView, nullptr);
  EXPECT_EQ(LiveWindowCount(), windows);
  EXPECT_EQ(GdiLiveObjects(), objects);
}

}  // namespace

// Without its toolbar images the frame cannot be built: start-up fails cleanly.
TEST(FrameStart, MissingToolbarResourceFailsStartUp) {
  const int windows = LiveWindowCount();
  // Qt's resource macros cannot be used inside a namespace, so this test stands outside the
  // unnamed one.
  Q_CLEANUP_RESOURCE(cubilon);
  {
    CGameApp app;
    EXPECT_FALSE(app.InitInstance());
    EXPECT_TRUE(app.m_pMainWnd.isNull());
  }
  // Registers the images again for later tests in this process. The checks above are EXPECT, not
  // ASSERT, so a failure there still reaches this line.
  Q_INIT_RESOURCE(cubilon);
  EXPECT_EQ(g_mainFrame, nullptr);
  EXPECT_EQ(g_inputScene, nullptr);
  EXPECT_EQ(g_cubeView, nullptr);
  EXPECT_EQ(LiveWindowCount(), windows);
}

namespace {

// Sets or removes environment variables for one scope and restores them after.
class ScopedEnv {
 public:
  // Saves the present value before changing it; a null value removes the variable. The old text is
  // copied into a string because setenv may invalidate what getenv returned.
  void Set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    m_saved.push_back({name, old != nullptr, old != nullptr ? old : ""});
    if (value != nullptr)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    // Backwards, so that a variable set twice ends at its first value: with a, then Set to b and
    // to c, the list holds a, b and the restore writes b, then a.
    for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
      if (it->had)
        setenv(it->name.c_str(), it->value.c_str(), 1);
      else
        unsetenv(it->name.c_str());
    }
  }

 private:
  struct Saved {
    std::string name;
    // Tells a variable that was not set from one set to an empty text; both have an empty value
    // here.
    bool had;
    std::string value;
  };
  std::vector<Saved> m_saved;
};

TEST(DisplayCheck, FindsADisplayFromEnvironmentOrArgument) {
  struct Case {
    const char* display;
    const char* wayland;
    const char* platform;
    std::vector<const char*> args;
    bool want;
  } cases[] = {
      {nullptr, nullptr, nullptr, {}, false},
      {"", "", "", {}, false},
      {":0", nullptr, nullptr, {}, true},
      {nullptr, "wayland-0", nullptr, {}, true},
      {nullptr, nullptr, "offscreen", {}, true},
      {nullptr, nullptr, nullptr, {"-platform", "offscreen"}, true},
      {nullptr, nullptr, nullptr, {"-platformx"}, false},
  };
  for (const Case& c : cases) {
    // Made anew in each round, so one case's variables are restored before the next begins.
    ScopedEnv env;
    env.Set("DISPLAY", c.display);
    env.Set("WAYLAND_DISPLAY", c.wayland);
    env.Set("QT_QPA_PLATFORM", c.platform);
    std::vector<char*> argv = {const_cast<char*>("cubilon")};
    for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
    argv.push_back(nullptr);
    // The closing null pointer is not counted: with -platform and offscreen the vector holds 4
    // entries and the count passed is 3.
    EXPECT_EQ(DisplayAvailable(static_cast<int>(argv.size()) - 1, argv.data()), c.want)
        << (c.display ? c.display : "-") << " " << (c.platform ? c.platform : "-");
  }
}

TEST(DisplayCheck, ProgramWithoutDisplayExitsWithCodeTwo) {
  QProcess program;
  // A copy of the environment: the removals reach only the child process, not this one.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("DISPLAY");
  env.remove("WAYLAND_DISPLAY");
  env.remove("QT_QPA_PLATFORM");
  program.setProcessEnvironment(env);
  program.start(CUBILON_BINARY, QStringList());
  ASSERT_TRUE(program.waitForFinished(20000));
  // The exit code means something only after a normal exit, so a crash is ruled out first.
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 2);
  const QString err = QString::fromLocal8Bit(program.readAllStandardError());
  EXPECT_TRUE(err.contains("no display")) << err.toStdString();
  // Exactly one line end: the message is a single line and nothing else may be written to standard
  // error.
  EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
}

}  // namespace
