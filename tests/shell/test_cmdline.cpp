// The program's command line, run as the real binary: screenshots, --run, errors, help.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QStatusBar>
#include <QTemporaryDir>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "shell/cmdline.h"
#include "shell/gameapp.h"
#include "shell/netcode.h"
#include "shell_support.h"

namespace {

struct Outcome {
  bool finished = false;
  QProcess::ExitStatus status = QProcess::CrashExit;
  int code = -1;
  QString out;
  QString err;
};

// Where no display can be reached and Qt is told to use X: a screenshot must go offscreen
// all the same, and the window must not need a display.
QProcessEnvironment HostileEnvironment() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("WAYLAND_DISPLAY");
  env.insert("DISPLAY", ":987");
  env.insert("QT_QPA_PLATFORM", "xcb");
  return env;
}

Outcome RunProgram(const QStringList& arguments,
                   const QProcessEnvironment& env = HostileEnvironment(),
                   const std::function<void()>& inChild = {}) {
  QProcess program;
  program.setProcessEnvironment(env);
  if (inChild) program.setChildProcessModifier(inChild);
  program.start(CUBILON_BINARY, arguments);
  Outcome o;
  o.finished = program.waitForFinished(60000);
  o.status = program.exitStatus();
  o.code = program.exitCode();
  o.out = QString::fromLocal8Bit(program.readAllStandardOutput());
  o.err = QString::fromLocal8Bit(program.readAllStandardError());
  return o;
}

// A screenshot taken by the program, compared with the layout of a frame built here: same
// code, same offscreen platform and style, so the same geometry.
class Screenshot : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    ASSERT_TRUE(m_dir.isValid());
    const QRect contents = view().contentsRect();
    m_view = QRect(view().mapTo(&frame(), contents.topLeft()), contents.size());
  }

  QString Path(const QString& name) const { return m_dir.filePath(name); }

  // Runs the program for a screenshot and loads it; a null image when anything failed.
  QImage Take(const QString& name, const QStringList& extra) {
    const QString path = Path(name);
    const Outcome o = RunProgram(QStringList{"--screenshot", path} + extra);
    EXPECT_TRUE(o.finished);
    EXPECT_EQ(o.status, QProcess::NormalExit);
    EXPECT_EQ(o.code, 0) << o.err.toStdString();
    EXPECT_TRUE(o.out.isEmpty()) << o.out.toStdString();
    return QImage(path).convertToFormat(QImage::Format_RGB32);
  }

  static QRgb At(const QImage& picture, int x, int y) { return picture.pixel(x, y) & 0xFFFFFFu; }

  struct Census {
    int black = 0;
    int white = 0;
    int red = 0;
    QSet<QRgb> colours;
  };
  static Census Count(const QImage& picture, const QRect& area) {
    Census c;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) {
        const QRgb p = At(picture, x, y);
        c.black += p == 0x000000u;
        c.white += p == 0xFFFFFFu;
        c.red += p == 0xFF0000u;
        c.colours.insert(p);
      }
    return c;
  }

  QTemporaryDir m_dir;
  QRect m_view;  // the view's picture inside the window
};

TEST_F(Screenshot, WholeWindowWithTheDefaultLattice) {
  // Qt's own -platform is ignored as well: the picture never needs a display.
  const QImage picture = Take("lattice.png", {"-platform", "xcb"});
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.size(), frame().size());
  ASSERT_TRUE(QRect(QPoint(0, 0), picture.size()).contains(m_view));

  // The view: black background at its corners, the coloured lattice in between.
  for (const QPoint& p :
       {m_view.topLeft(), m_view.topRight(), m_view.bottomLeft(), m_view.bottomRight()})
    EXPECT_EQ(At(picture, p.x(), p.y()), 0x000000u) << p.x() << "," << p.y();
  const Census view = Count(picture, m_view);
  EXPECT_GT(view.black, m_view.width() * m_view.height() / 2);
  EXPECT_GT(m_view.width() * m_view.height() - view.black, 2000);
  EXPECT_GT(view.colours.size(), 20) << "solid cubes shade from colour to colour";

  // The toolbar above with its Game on icon (pure red squares), the grey status line below.
  const QRect toolbar = frame().m_wndToolBar->geometry();
  ASSERT_LT(toolbar.bottom(), m_view.top());
  EXPECT_GT(Count(picture, toolbar).red, 0);
  const QRect status = frame().statusBar()->geometry();
  ASSERT_GT(status.top(), m_view.bottom());
  const Census line = Count(picture, status);
  EXPECT_EQ(line.black, 0);
  EXPECT_EQ(line.white, 0);
}

TEST_F(Screenshot, RunShowsTheGameBoard) {
  const QImage picture = Take("game.png", {"--run", "ng1"});
  ASSERT_FALSE(picture.isNull());
  ASSERT_EQ(picture.size(), frame().size());
  const Census view = Count(picture, m_view);
  // Wire frames: white lines on black, and only the few plain colours of the corner markers.
  EXPECT_GT(view.white, 1000);
  EXPECT_GT(view.black, m_view.width() * m_view.height() / 2);
  EXPECT_LE(view.colours.size(), 6);
}

TEST_F(Screenshot, FramesAdvanceTheAnimationAndRepeatExactly) {
  const QImage one = Take("one.png", {});
  const QImage again = Take("again.png", {"--frames", "1"});
  const QImage forty = Take("forty.png", {"--frames", "40"});
  ASSERT_FALSE(one.isNull());
  ASSERT_FALSE(forty.isNull());
  EXPECT_EQ(one, again) << "the default is one frame, and a run repeats exactly";
  EXPECT_NE(one, forty);
  EXPECT_EQ(forty.size(), one.size());
}

// --size gives the window's size, and the picture fills its view; on a screen of two device
// pixels per pixel the picture is taken in device pixels, the lattice twice as large.
TEST_F(Screenshot, SizeAndScaleFactor) {
  const QImage wide = Take("wide.png", {"--size", "1280x600", "--run", "tm1"});
  ASSERT_EQ(wide.size(), QSize(1280, 600));
  // The still lattice stands in the middle of the wider view, black all around it.
  const QRect view(m_view.left(), m_view.top(), 1280 - 2 * m_view.left(), 600 - m_view.top() - 30);
  EXPECT_EQ(At(wide, view.right(), view.top() + view.height() / 2), 0x000000u);
  EXPECT_NE(At(wide, view.left() + view.width() / 2 + 20, view.top() + view.height() / 2),
            0x000000u);

  QProcessEnvironment env = HostileEnvironment();
  env.insert("QT_SCALE_FACTOR", "2");
  const QString path = Path("twice.png");
  const Outcome o = RunProgram({"--screenshot", path, "--run", "tm1"}, env);
  ASSERT_EQ(o.code, 0) << o.err.toStdString();
  const QImage twice = QImage(path).convertToFormat(QImage::Format_RGB32);
  const QImage once = Take("once.png", {"--run", "tm1"});
  ASSERT_EQ(twice.size(), QSize(800, 1000));
  // Lit pixels in the view: four times as many, as the picture is drawn at twice the size.
  const Census c1 = Count(once, m_view);
  const Census c2 = Count(twice, QRect(m_view.topLeft() * 2, m_view.size() * 2));
  const double lit1 = m_view.width() * m_view.height() - c1.black;
  const double lit2 = 4.0 * m_view.width() * m_view.height() - c2.black;
  EXPECT_NEAR(lit2 / lit1, 4.0, 0.3);
}

// The text reaches the scene as Latin-1 bytes: "lä" draws the a-umlaut glyph, as "lÄ" does,
// where UTF-8 bytes would draw the full block of an unknown byte, as "l#" does.
TEST_F(Screenshot, RunTextIsLatin1) {
  const QImage small = Take("small.png", {"--run", QString::fromUtf8("l\u00e4 tm1")});
  const QImage capital = Take("capital.png", {"--run", QString::fromUtf8("l\u00c4 tm1")});
  const QImage block = Take("block.png", {"--run", "l# tm1"});
  ASSERT_FALSE(small.isNull());
  EXPECT_EQ(small, capital);
  EXPECT_NE(small, block);
}

// A device or pipe is written straight into, not replaced by a renamed file.
TEST_F(Screenshot, WritesIntoAPipe) {
  const QByteArray fifo = QFile::encodeName(Path("pipe"));
  ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
  const int reader = open(fifo.constData(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const Outcome o = RunProgram({"--screenshot", Path("pipe")});
  EXPECT_EQ(o.code, 0) << o.err.toStdString();
  QByteArray png;
  char buffer[4096];
  for (ssize_t n; (n = read(reader, buffer, sizeof buffer)) > 0;) png.append(buffer, n);
  close(reader);
  EXPECT_EQ(QImage::fromData(png, "PNG").size(), frame().size());
  struct stat s {};
  ASSERT_EQ(stat(fifo.constData(), &s), 0);
  EXPECT_TRUE(S_ISFIFO(s.st_mode));
}

// A picture that cannot be written: exit 1, one clear line, and nothing left at FILE or
// beside it; an existing FILE keeps its old contents.
TEST_F(Screenshot, UnwritableFile) {
  ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder"));
  QFile old(Path("old.png"));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old contents");
  old.close();
  const QStringList before =
      QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

  const auto tiny = [] {
    // Files may grow to 1 KiB: the PNG fails midway, with an error instead of a signal.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1024, 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
  };
  const auto tinyUnignored = [] {
    // The same limit with the signal at its default, as a shell's ulimit -f leaves it: the
    // program must still report, not be killed.
    signal(SIGXFSZ, SIG_DFL);
    const rlimit limit{1024, 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
  };
  struct Case {
    QString file;
    std::function<void()> inChild;
  } cases[] = {
      {Path("missing/shot.png"), {}},   {Path("folder"), {}},
      {Path("old.png/shot.png"), {}},   {Path("old.png"), tiny},
      {Path("old.png"), tinyUnignored},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.toStdString());
    const Outcome o = RunProgram({"--screenshot", c.file}, HostileEnvironment(), c.inChild);
    EXPECT_EQ(o.status, QProcess::NormalExit);
    EXPECT_EQ(o.code, 1);
    const QString head = "cubilon: cannot write " + c.file + ": ";
    const qsizetype at = o.err.indexOf(head);
    ASSERT_GE(at, 0) << o.err.toStdString();
    EXPECT_TRUE(at == 0 || o.err[at - 1] == '\n');
    const QString reason = o.err.mid(at + head.size()).section('\n', 0, 0);
    EXPECT_FALSE(reason.trimmed().isEmpty());
    EXPECT_TRUE(o.err.endsWith('\n'));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              before);
    EXPECT_TRUE(QFileInfo(Path("folder")).isDir());
    EXPECT_TRUE(QDir(Path("folder")).isEmpty());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old contents"));
    old.close();
  }
}

TEST(CommandLine, BadOptionsExitWithTwoAndSayWhy) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath("shot.png");
  const QString range = "--frames needs a whole number from 1 to 100000, not ";
  const QString sizes = "--size needs WIDTHxHEIGHT, each side a whole number from 1 to 8192, not ";
  struct Case {
    QStringList args;
    QString message;
  } cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"-x", "--run", "ng1"}, "unknown option '-x'"},
      {{"--colour=red"}, "unknown option '--colour'"},
      {{"--run"}, "missing value after '--run'"},
      {{"--screenshot"}, "missing value after '--screenshot'"},
      {{"--screenshot", file, "--frames"}, "missing value after '--frames'"},
      {{"--version=2"}, "unexpected value after '--version'"},
      {{"--frames", "3"}, "--frames works only with --screenshot"},
      {{"--screenshot", ""}, "--screenshot needs a file name"},
      {{"--screenshot", file, "--frames", "0"}, range + "'0'"},
      {{"--screenshot", file, "--frames", "100001"}, range + "'100001'"},
      {{"--screenshot", file, "--frames=-3"}, range + "'-3'"},
      {{"--screenshot", file, "--frames", "+3"}, range + "'+3'"},
      {{"--screenshot", file, "--frames", " 3"}, range + "' 3'"},
      {{"--screenshot", file, "--frames", "2.5"}, range + "'2.5'"},
      {{"--screenshot", file, "--frames", "abc"}, range + "'abc'"},
      {{"--screenshot", file, "--frames", "99999999999999999999999"},
       range + "'99999999999999999999999'"},
      {{"--size", "0x100"}, sizes + "'0x100'"},
      {{"--size", "640"}, sizes + "'640'"},
      {{"--size", "640x480x2"}, sizes + "'640x480x2'"},
      {{"--size", "8193x100"}, sizes + "'8193x100'"},
      {{"--size", " 640x480"}, sizes + "' 640x480'"},
      {{"picture.png"}, "unexpected argument 'picture.png'"},
      {{"--computer", "red"}, "--computer needs off, black or white, not 'red'"},
      {{"--computer"}, "missing value after '--computer'"},
      {{"--strength", "5"}, "--strength needs a level from 1 to 4, not '5'"},
      {{"--strength", "03"}, "--strength needs a level from 1 to 4, not '03'"},
      // Control characters of an argument are shown escaped: one line, no terminal codes.
      {{"--bo\ngus"}, "unknown option '--bo\\ngus'"},
      {{"\x1b[31mred\t\r"}, "unexpected argument '\\x1b[31mred\\t\\r'"},
      {{"--screenshot", file, "--frames", "1\x7f\u0085"}, range + "'1\\x7f\\x85'"},
      {{"--run", "ng1", "--", "--help"}, "unexpected argument '--help'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const Outcome o = RunProgram(c.args);
    ASSERT_TRUE(o.finished);
    EXPECT_EQ(o.status, QProcess::NormalExit);
    EXPECT_EQ(o.code, 2);
    EXPECT_EQ(o.err, "cubilon: " + c.message + "\nTry 'cubilon --help'.\n");
    EXPECT_TRUE(o.out.isEmpty());
  }
  EXPECT_FALSE(QFileInfo::exists(file));
}

// A file name with a line break is shown escaped in the one line of a failed write.
TEST(CommandLine, UnwritableFileNameIsShownEscaped) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath("no\nsuch/shot.png");
  const Outcome o = RunProgram({"--screenshot", file});
  EXPECT_EQ(o.code, 1);
  EXPECT_TRUE(o.err.startsWith("cubilon: cannot write " + dir.path() + "/no\\nsuch/shot.png: "))
      << o.err.toStdString();
  EXPECT_EQ(o.err.count('\n'), 1) << o.err.toStdString();
}

// An X display number with no server behind it, from :190 up.
QString DeadDisplay() {
  for (int n = 190;; ++n)
    if (!QFileInfo::exists(QString("/tmp/.X11-unix/X%1").arg(n)) &&
        !QFileInfo::exists(QString("/tmp/.X%1-lock").arg(n)))
      return QString(":%1").arg(n);
}

// A window system that cannot be started ends with one line naming what was asked for and
// status 2, the status of no display: no abort, no core, none of Qt's lines.
TEST(CommandLine, BrokenWindowSystemGivesOneLineAndTwo) {
  const QString dead = DeadDisplay();
  const QString plugins = "(available: ";
  struct Case {
    const char* name;
    QStringList args;
    std::vector<std::pair<const char*, QString>> env;  // an empty value removes the variable
    QString want;  // the line after "cubilon: ", up to the plugin list
  } cases[] = {
      {"dead DISPLAY", {}, {{"DISPLAY", dead}}, "cannot open the display '" + dead + "'"},
      {"dead -display",
       {"-display", dead},
       {{"DISPLAY", ":0"}},
       "cannot open the display '" + dead + "'"},
      {"dead -display=", {"-display=" + dead}, {}, "cannot open the display '" + dead + "'"},
      {"dead WAYLAND_DISPLAY",
       {},
       {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", "wayland-dead"}},
       "cannot open the display 'wayland-dead'"},
      {"xcb without DISPLAY",
       {"-platform", "xcb"},
       {{"DISPLAY", ""}},
       "cannot open a display: DISPLAY is not set"},
      {"unknown -platform",
       {"-platform", "nosuch"},
       {{"DISPLAY", dead}},
       "cannot load the window system 'nosuch' " + plugins},
      {"unknown QT_QPA_PLATFORM",
       {},
       {{"QT_QPA_PLATFORM", "nosuch"}},
       "cannot load the window system 'nosuch' " + plugins},
      {"control characters in the name",
       {"-platform", "no\nsuch\x1b"},
       {},
       "cannot load the window system 'no\\nsuch\\x1b' " + plugins},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
      env.remove(name);
    env.insert("DISPLAY", dead);
    for (const auto& [name, value] : c.env) {
      env.remove(name);
      if (!value.isEmpty()) env.insert(name, value);
    }
    const Outcome o = RunProgram(c.args, env, [] {
      const rlimit core{RLIM_INFINITY, RLIM_INFINITY};
      setrlimit(RLIMIT_CORE, &core);
    });
    ASSERT_TRUE(o.finished);
    EXPECT_EQ(o.status, QProcess::NormalExit);
    EXPECT_EQ(o.code, 2);
    EXPECT_TRUE(o.err.startsWith("cubilon: " + c.want)) << o.err.toStdString();
    EXPECT_EQ(o.err.count('\n'), 1) << o.err.toStdString();
    if (c.want.endsWith(plugins)) {
      EXPECT_TRUE(o.err.contains("offscreen")) << o.err.toStdString();
      EXPECT_TRUE(o.err.endsWith(")\n")) << o.err.toStdString();
    }
    EXPECT_TRUE(o.out.isEmpty());
  }
}

TEST(CommandLine, NoDisplayWithoutScreenshotExitsWithTwo) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
  for (const QStringList& args : {QStringList{}, QStringList{"--run", "ng1"}}) {
    SCOPED_TRACE(args.join(' ').toStdString());
    const Outcome o = RunProgram(args, env);
    ASSERT_TRUE(o.finished);
    EXPECT_EQ(o.code, 2);
    EXPECT_EQ(o.err,
              "cubilon: no display found (DISPLAY and WAYLAND_DISPLAY are not set); to make a "
              "picture without a display, run: cubilon --screenshot FILE\n");
  }
}

// Qt's -display names an X display as DISPLAY does; the options pass through as Qt spells them.
TEST(CommandLine, DisplayOptionCountsAsADisplay) {
  QProcessEnvironment saved = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) unsetenv(name);
  struct Case {
    std::vector<const char*> args;
    bool want;
  } cases[] = {
      {{"-display", ":1"}, true},
      {{"-platform", "xcb"}, true},
      {{"-displayx"}, false},
      {{"--run", "ng1"}, false},
  };
  for (const Case& c : cases) {
    std::vector<char*> argv = {const_cast<char*>("cubilon")};
    for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
    argv.push_back(nullptr);
    EXPECT_EQ(DisplayAvailable(static_cast<int>(argv.size()) - 1, argv.data()), c.want)
        << c.args[0];
  }
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    if (saved.contains(name)) setenv(name, saved.value(name).toLocal8Bit().constData(), 1);
}

TEST(CommandLine, HelpAndVersion) {
  const Outcome version = RunProgram({"--version"});
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out, QString("cubilon %1\n").arg(CUBILON_VERSION));
  EXPECT_TRUE(version.err.isEmpty());

  for (const char* option : {"--help", "-h"}) {
    SCOPED_TRACE(option);
    const Outcome help = RunProgram({option, "--run", "ng1"});
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();
    EXPECT_TRUE(help.out.startsWith("Usage: cubilon [options]\n")) << help.out.toStdString();
    for (const char* listed : {"--help", "--version", "--run <TEXT>", "--screenshot <FILE>",
                               "--frames <N>", "--calm", "--computer <SIDE>", "--strength <LEVEL>"})
      EXPECT_TRUE(help.out.contains(listed)) << listed;
  }
}

// The language comes from the environment as a desktop program takes it: LANGUAGE (a list, the
// first language we have counts, English ends it) over LC_ALL, LC_MESSAGES and LANG, whether or
// not the system has that locale. The help and a bad command line are in it, with Qt's own words
// of the help from Qt's translation.
TEST(CommandLine, HelpAndMessagesInTheUserLanguage) {
  struct Case {
    std::vector<std::pair<const char*, const char*>> env;
    const char* usage;   // the first line of --help
    const char* option;  // what --help says of itself
    const char* bad;     // what --bogus prints
  } cases[] = {
      {{{"LANGUAGE", "de"}, {"LANG", "C"}},
       "Aufruf: cubilon [Optionen]",
       "Diese Hilfe zeigen und beenden.",
       "cubilon: unbekannte Option '--bogus'\nMehr dazu mit 'cubilon --help'.\n"},
      {{{"LANG", "ru_RU.UTF-8"}},
       "Использование: cubilon [параметры]",
       "Показать эту справку и выйти.",
       "cubilon: неизвестный параметр '--bogus'\nПопробуйте 'cubilon --help'.\n"},
      {{{"LANGUAGE", "sv:fr"}, {"LC_ALL", "C"}},
       "Utilisation : cubilon [options]",
       "Afficher cette aide et quitter.",
       "cubilon: option inconnue '--bogus'\nEssayez 'cubilon --help'.\n"},
      {{{"LC_MESSAGES", "fi_FI.UTF-8"}, {"LANG", "C"}},
       "Käyttö: cubilon [valitsimet]",
       "Näytä tämä ohje ja lopeta.",
       "cubilon: tuntematon valitsin '--bogus'\nKokeile 'cubilon --help'.\n"},
      {{{"LANGUAGE", "en:de"}, {"LANG", "de_DE.UTF-8"}},
       "Usage: cubilon [options]",
       "Show this help and exit.",
       "cubilon: unknown option '--bogus'\nTry 'cubilon --help'.\n"},
      {{{"LANG", "C"}},
       "Usage: cubilon [options]",
       "Show this help and exit.",
       "cubilon: unknown option '--bogus'\nTry 'cubilon --help'.\n"},
  };
  for (const Case& c : cases) {
    QProcessEnvironment env = HostileEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) env.remove(name);
    QString trace;
    for (const auto& [name, value] : c.env) {
      env.insert(name, value);
      trace += QString("%1=%2 ").arg(name, value);
    }
    SCOPED_TRACE(trace.toStdString());
    const Outcome help = RunProgram({"--help"}, env);
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();
    const QStringList lines = help.out.split('\n');
    EXPECT_EQ(lines.value(0).toStdString(), c.usage);
    EXPECT_TRUE(help.out.contains(QString::fromUtf8(c.option))) << help.out.toStdString();
    const Outcome bad = RunProgram({"--bogus"}, env);
    EXPECT_EQ(bad.code, 2);
    EXPECT_EQ(bad.err.toStdString(), c.bad);
  }
}

}  // namespace

namespace {

CCommandLine Parsed(const QStringList& args) { return ParseCommandLine(QStringList{"cubilon"} + args); }

}  // namespace

TEST(CommandLine, NetworkOptionsAreReadAndChecked) {
  struct Good {
    QStringList args;
    int net;
    QString host;
    int port;
    QByteArray code;
  } good[] = {
      {{"--host", "0"}, CCommandLine::kHost, "", 0, ""},
      {{"--host", "47474", "--code", "k7qx-2mpa", "--side", "black"}, CCommandLine::kHost, "", 47474, "K7QX2MPA"},
      {{"--join", "example.org", "--code", "K7QX2MPA"}, CCommandLine::kJoin, "example.org", 47474, "K7QX2MPA"},
      {{"--join", "192.0.2.7:5000", "--code", "K7QX2MPA"}, CCommandLine::kJoin, "192.0.2.7", 5000, "K7QX2MPA"},
      {{"--join", "[::1]:6000", "--code", "K7QX2MPA"}, CCommandLine::kJoin, "::1", 6000, "K7QX2MPA"},
      {{"--join", "[::1]", "--code", "K7QX2MPA"}, CCommandLine::kJoin, "::1", 47474, "K7QX2MPA"},
      {{"--join", "fe80::1", "--code", "K7QX2MPA"}, CCommandLine::kJoin, "fe80::1", 47474, "K7QX2MPA"},
  };
  for (const Good& g : good) {
    SCOPED_TRACE(g.args.join(' ').toStdString());
    const CCommandLine line = Parsed(g.args);
    ASSERT_EQ(line.m_action, CCommandLine::kStart) << line.m_error.toStdString();
    EXPECT_EQ(line.m_net, g.net);
    EXPECT_EQ(line.m_joinHost, g.host);
    EXPECT_EQ(line.m_port, g.port);
    EXPECT_EQ(line.m_code, g.code);
  }
  EXPECT_FALSE(Parsed({"--host", "1", "--side", "black"}).m_hostWhite);

  const QStringList bad[] = {
      {"--host", "65536"}, {"--host", "-1"}, {"--host", "http"}, {"--host", "1", "--join", "x"},
      {"--join", "x:0"}, {"--join", "x:99999"}, {"--join", "[::1"}, {"--join", ":5"},
      {"--join", "x", "--code", "K7QX-2MPI"},  // I is no code symbol
      {"--join", "x", "--code", "K7QX2MP"}, {"--code", "K7QX2MPA"}, {"--side", "white"},
      {"--join", "x", "--code", "K7QX2MPA", "--side", "black"}, {"--host", "1", "--side", "red"},
      {"--print-game"}, {"--games", "2"}, {"--host", "1", "--games", "0"},
      {"--host", "1", "--screenshot", "x.png"},
  };
  for (const QStringList& args : bad) {
    SCOPED_TRACE(args.join(' ').toStdString());
    EXPECT_EQ(Parsed(args).m_action, CCommandLine::kBad);
  }

  // The code from the environment: for a host the code to use, for a joiner the one it needs.
  CCommandLine join = Parsed({"--join", "x"});
  EXPECT_FALSE(ApplyCodeFromEnvironment(&join, ""));
  EXPECT_EQ(join.m_error, "--join needs the host's code: --code CODE or CUBILON_CODE");
  join = Parsed({"--join", "x"});
  EXPECT_TRUE(ApplyCodeFromEnvironment(&join, "k7qx2mpa"));
  EXPECT_EQ(join.m_code, "K7QX2MPA");
  CCommandLine host = Parsed({"--host", "0"});
  EXPECT_FALSE(ApplyCodeFromEnvironment(&host, "K7QX-2MPO"));
  EXPECT_EQ(host.m_action, CCommandLine::kBad);
  host = Parsed({"--host", "0", "--code", "K7QX2MPA"});
  EXPECT_TRUE(ApplyCodeFromEnvironment(&host, "22222222"));
  EXPECT_EQ(host.m_code, "K7QX2MPA") << "--code wins over the environment";
  CCommandLine plain = Parsed({});
  EXPECT_TRUE(ApplyCodeFromEnvironment(&plain, "junk")) << "no network game, nothing to check";
}

TEST(CommandLine, JoinCodesAreMadeFromTheirAlphabetAndReadInEitherForm) {
  for (int n = 0; n < 50; ++n) {
    const QByteArray code = NewJoinCode();
    ASSERT_EQ(code.size(), 8);
    EXPECT_EQ(ReadJoinCode(ShownJoinCode(code).toLower()), code);
    for (const char c : code) EXPECT_EQ(QByteArray("ILO01").indexOf(c), -1) << code.constData();
  }
  EXPECT_EQ(ShownJoinCode("K7QX2MPA"), "K7QX-2MPA");
  for (const char* bad : {"K7QX--2MPA", "K7Q-X2MPA", "K7QX2MPA2", "", "K7QX 2MPA", "K7QX2MP\xc3\x84"})
    EXPECT_TRUE(ReadJoinCode(QString::fromUtf8(bad)).isEmpty()) << bad;
}
