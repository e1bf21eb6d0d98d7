// Entry of the program: the command line, the display check, Qt, the message loop or the
// screenshot.
#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "shell/cmdline.h"
#include "shell/gameapp.h"
#include "shell/mainframe.h"
#include "shell/startup.h"
#include "shell/translation.h"

namespace {

void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
  std::fflush(stream);
}

// An application object for the texts printed instead of a start, so that they are in the
// user's language: translators work through one. This one opens no window system.
struct TextApplication {
  int argc = 1;
  char name[8] = "cubilon";
  char* argv[2] = {name, nullptr};
  QCoreApplication app{argc, argv};
  TextApplication() { InstallTranslations(); }
};

}  // namespace

int main(int argc, char** argv) {
  // The user's language, from the environment, before anything is said: a failing start of the
  // window system reports in it too.
  LoadTranslations(QLocale::system());
  QStringList arguments;
  for (int n = 0; n < argc; ++n) arguments << QString::fromLocal8Bit(argv[n]);
  // The options, and the join code the environment may give instead of --code.
  auto parse = [&arguments]() {
    CCommandLine parsed = ParseCommandLine(arguments);
    ApplyCodeFromEnvironment(&parsed, qgetenv("CUBILON_CODE"));
    return parsed;
  };
  CCommandLine line = parse();
  // The parse had to come before any application object, as it decides how Qt starts; what it
  // says instead of a start is said again with one, translated.
  std::unique_ptr<TextApplication> texts;
  if (line.m_action != CCommandLine::kStart) {
    texts = std::make_unique<TextApplication>();
    line = parse();
  }
  switch (line.m_action) {
    case CCommandLine::kBad:
      Print(stderr, BadCommandLineText(line.m_error));
      return 2;
    case CCommandLine::kHelp:
      Print(stdout, HelpText());
      return 0;
    case CCommandLine::kVersion:
      Print(stdout, VersionText());
      return 0;
    case CCommandLine::kStart:
      break;
  }

  // Qt sees the program name and its own options only; a screenshot drops those too, as
  // nothing may pull it back onto a real display.
  // Kept as Qt's own byte arrays: std::string would bring the standard library's string code
  // into memory for these few words alone.
  QList<QByteArray> qtStrings = {QByteArray(argc > 0 ? argv[0] : "cubilon")};
  if (line.m_screenshot) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  } else {
    for (const QString& a : line.m_qtArguments) qtStrings.push_back(a.toLocal8Bit());
  }
  std::vector<char*> qtArgv;
  for (QByteArray& s : qtStrings) qtArgv.push_back(s.data());
  qtArgv.push_back(nullptr);
  int qtArgc = static_cast<int>(qtStrings.size());

  if (!line.m_screenshot && !DisplayAvailable(qtArgc, qtArgv.data())) {
    const TextApplication display;
    //: The program was started with no display to show its window on. DISPLAY,
    //: WAYLAND_DISPLAY and 'cubilon --screenshot FILE' are typed as they stand (FILE as the
    //: help names the value of --screenshot).
    Print(stderr, "cubilon: " +
                      QCoreApplication::translate(
                          "CommandLine",
                          "no display found (DISPLAY and WAYLAND_DISPLAY are not set); to make a "
                          "picture without a display, run: cubilon --screenshot FILE") +
                      "\n");
    return 2;
  }

  BeginWindowSystemStart(ReadWindowSystemRequest(qtArgc, qtArgv.data()));
  QApplication qt(qtArgc, qtArgv.data());
  EndWindowSystemStart();
  InstallTranslations();
  // Lets the desktop match the window to its menu entry (the Wayland app id, and on X11 the
  // desktop-file hint), which is named after the program's reverse-DNS id.
  QGuiApplication::setDesktopFileName("io.github.cubilon.Cubilon");
  CGameApp app;
  app.m_startCommands = line.m_runTexts;
  app.m_calm = line.m_calm || qgetenv("CUBILON_CALM") == "1";
  app.m_computer = line.m_computer;
  app.m_strength = line.m_strength;
  app.m_width = line.m_width;
  app.m_height = line.m_height;
  app.m_netMode = line.m_net;
  app.m_port = line.m_port;
  app.m_joinHost = line.m_joinHost;
  app.m_code = line.m_code;
  app.m_hostWhite = line.m_hostWhite;
  app.m_printGame = line.m_printGame;
  app.m_games = line.m_games;
  app.m_pictureBeyondScreen = line.m_screenshot;
  if (!app.InitInstance()) {
    //: The window could not be built (a part of it failed to load).
    Print(stderr,
          "cubilon: " +
              QCoreApplication::translate("CommandLine", "the main window could not be created") +
              "\n");
    return 1;
  }
  if (!line.m_screenshot) {
    QString reason;
    if (!app.StartNet(&reason)) {
      Print(stderr, "cubilon: " + reason + "\n");
      delete app.m_pMainWnd.data();
      return 1;
    }
    const int status = qt.exec();
    delete app.m_pMainWnd.data();  // null once the closed window deleted itself
    return status;
  }

  // A file size limit (ulimit -f) must fail the write with a reason to report, as a full disk
  // does, instead of killing the program halfway.
  std::signal(SIGXFSZ, SIG_IGN);
  QString reason;
  const bool saved =
      SaveScreenshot(app.m_pMainWnd.data(), line.m_frames, line.m_screenshotFile, &reason);
  delete app.m_pMainWnd.data();
  if (!saved) {
    //: --screenshot failed: %1 is the file, %2 the reason ("No space left on device").
    Print(stderr, "cubilon: " +
                      QCoreApplication::translate("CommandLine", "cannot write %1: %2")
                          .arg(Printable(line.m_screenshotFile), Printable(reason)) +
                      "\n");
    return 1;
  }
  return 0;
}
