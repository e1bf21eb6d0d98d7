// Entry of the program: the command line, the display check, Qt, the message loop or the
// screenshot.
#include <QApplication>
#include <QPointer>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/cmdline.h"
#include "shell/gameapp.h"
#include "shell/mainframe.h"
#include "shell/startup.h"

namespace {

void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
  std::fflush(stream);
}

}  // namespace

int main(int argc, char** argv) {
  QStringList arguments;
  for (int n = 0; n < argc; ++n) arguments << QString::fromLocal8Bit(argv[n]);
  CCommandLine line = ParseCommandLine(arguments);
  ApplyCodeFromEnvironment(&line, qgetenv("CUBILON_CODE"));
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
  std::vector<std::string> qtStrings = {argc > 0 ? argv[0] : "cubilon"};
  if (line.m_screenshot) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  } else {
    for (const QString& a : line.m_qtArguments) qtStrings.push_back(a.toLocal8Bit().toStdString());
  }
  std::vector<char*> qtArgv;
  for (std::string& s : qtStrings) qtArgv.push_back(s.data());
  qtArgv.push_back(nullptr);
  int qtArgc = static_cast<int>(qtStrings.size());

  if (!line.m_screenshot && !DisplayAvailable(qtArgc, qtArgv.data())) {
    std::fputs(
        "cubilon: no display found (DISPLAY and WAYLAND_DISPLAY are not set); to make a "
        "picture without a display, run: cubilon --screenshot FILE\n",
        stderr);
    return 2;
  }

  BeginWindowSystemStart(ReadWindowSystemRequest(qtArgc, qtArgv.data()));
  QApplication qt(qtArgc, qtArgv.data());
  EndWindowSystemStart();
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
    std::fputs("cubilon: the main window could not be created\n", stderr);
    return 1;
  }
  if (!line.m_screenshot) {
    QString reason;
    if (!app.StartNet(&reason)) {
      Print(stderr, QString("cubilon: cannot listen on port %1: %2\n").arg(line.m_port).arg(Printable(reason)));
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
    Print(stderr, QString("cubilon: cannot write %1: %2\n")
                      .arg(Printable(line.m_screenshotFile), Printable(reason)));
    return 1;
  }
  return 0;
}
