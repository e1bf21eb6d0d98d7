// Start-up: the main frame is made, shown and focused; the display check; the screenshot.
#include "shell/gameapp.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSaveFile>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "shell/cmdline.h"
#include "shell/cubeview.h"
#include "shell/mainframe.h"
#include "shell/netgame.h"

bool CGameApp::InitInstance() {
  auto* frame = new CMainFrame;
  frame->setAttribute(Qt::WA_DeleteOnClose);
  frame->setWindowIcon(QIcon(":/cubilon.xpm"));
  if (!frame->Create("Cubilon")) {
    delete frame;
    return false;
  }
  m_pMainWnd = frame;
  // The first refresh of Create attached (and so reset) the scene; commands given now stay.
  // Ten frames, half a second, for each colour of the flash instead of one.
  frame->m_cubes.m_blinkPace = m_calm ? 10 : 1;
  frame->Computer().SetStrength(m_strength);
  // In a network game the computer plays this window's colour, whichever it is.
  if (m_netMode != 0)
    frame->Net().SetComputerPlays(m_computer != 0);
  else
    frame->Computer().SetSide(m_computer);
  if (m_netMode == 1) frame->OnGameOn();
  for (const QByteArray& text : m_startCommands) frame->m_cubes.RunCommands(text.constData(), 0);
  if (m_pictureBeyondScreen) frame->m_wndView->SetScreenBound(false);
  if (m_width > 0 && m_height > 0) frame->resize(m_width, m_height);
  frame->show();
  // Activation brings the focus refresh that sets the button states after the scene's reset.
  frame->activateWindow();
  return true;
}

bool CGameApp::StartNet(QString* reason) {
  if (m_netMode == 0 || m_pMainWnd == nullptr) return true;
  CNetGame& net = m_pMainWnd->Net();
  net.m_printGame = m_printGame;
  net.m_games = m_games;
  // Offscreen there is no window to tell of a refusal or a lost host: the program ends.
  net.m_exitOnFailure = QGuiApplication::platformName() == "offscreen";
  QObject::connect(&net, &CNetGame::Finished, qApp,
                   [](int status) { QCoreApplication::exit(status); });
  QString unavailable;
  if (!net.Available(&unavailable)) {
    *reason = QString("the network game cannot start: %1").arg(Printable(unavailable));
    return false;
  }
  if (m_netMode == 2) {
    net.Join(m_joinHost, static_cast<quint16>(m_port), m_code);
    return true;
  }
  QString failure;
  if (!net.Host(static_cast<quint16>(m_port), m_code, m_hostWhite, &failure)) {
    *reason = QString("cannot listen on port %1: %2").arg(m_port).arg(Printable(failure));
    return false;
  }
  if (m_port == 0) {
    const QByteArray line = QByteArray("port ") + QByteArray::number(net.Port()) + "\n";
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
  }
  return true;
}

bool DisplayAvailable(int argc, char** argv) {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && value[0] != '\0') return true;
  }
  for (int n = 1; n < argc; ++n)
    for (const char* option : {"-platform", "-display"}) {
      const std::size_t length = std::strlen(option);
      if (std::strncmp(argv[n], option, length) == 0 &&
          (argv[n][length] == '\0' || argv[n][length] == '='))
        return true;
    }
  return false;
}

namespace {

// Writes all of bytes. Qt reports a short write (a full disk, a file size limit) only by its
// count, so the rest is written again until the system names the fault.
bool WriteAll(QFileDevice& out, const QByteArray& bytes, QString* reason) {
  qint64 done = 0;
  while (done < bytes.size()) {
    const qint64 n = out.write(bytes.constData() + done, bytes.size() - done);
    if (n <= 0) {
      //: --screenshot could not write its file, and the system gave no reason.
      *reason = out.error() != QFileDevice::NoError
                    ? out.errorString()
                    : QCoreApplication::translate("CommandLine", "write failed");
      return false;
    }
    done += n;
  }
  return true;
}

}  // namespace

bool SaveScreenshot(CMainFrame* frame, int frames, const QString& file, QString* reason) {
  frame->m_timer.stop();
  // Showing and activating the window are queued events; their focus refresh runs here, so
  // the picture is the same at every run.
  QCoreApplication::processEvents();
  for (int n = 0; n < frames; ++n) frame->OnTimer();
  QByteArray png;
  {
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !frame->grab().toImage().save(&buffer, "PNG")) {
      //: --screenshot could not make its picture.
      *reason =
          QCoreApplication::translate("CommandLine", "the picture could not be encoded as PNG");
      return false;
    }
  }

  // A device or pipe (/dev/stdout, a FIFO) is written straight into: renaming a file over it
  // would replace it, and as root even a /dev entry.
  const QFileInfo target(file);
  if (target.exists() && !target.isFile() && !target.isDir()) {
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
      *reason = out.errorString();
      return false;
    }
    return WriteAll(out, png, reason);
  }

  // Anything else goes to a temporary file beside FILE, renamed over it once complete.
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    *reason = out.errorString();
    return false;
  }
  if (!WriteAll(out, png, reason)) {
    out.cancelWriting();
    return false;
  }
  if (!out.commit()) {
    *reason = out.errorString();
    return false;
  }
  return true;
}
