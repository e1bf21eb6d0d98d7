// The application: makes and shows the one main frame, and takes the --screenshot picture.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>

#include "platform/win.h"

class CMainFrame;

class CGameApp {
 public:
  // Builds the main frame titled "Cubilon" with the program's icon, runs the start commands
  // on the freshly attached scene, shows the frame and gives it the focus. false when the
  // frame cannot be made; no frame is left behind then.
  bool InitInstance();

  // Command texts (--run) run once each, in order, right after the scene is attached.
  QList<QByteArray> m_startCommands;
  // The calm flash (--calm or CUBILON_CALM=1): colours change at most twice a second.
  bool m_calm = false;
  // The computer's side (0 off, 1 Black, 2 White) and strength at start.
  int m_computer = 0;
  int m_strength = 3;

  // The window's size when not 0 x 0 (--size), set once the scene is attached, so the scene
  // keeps its state and the start commands' effect.
  int m_width = 0;
  int m_height = 0;
  // The picture may be larger than the screen: it goes to a file (--screenshot).
  bool m_pictureBeyondScreen = false;

  // The network game from the command line (--host, --join and their options): 0 none, 1 host,
  // 2 join. InitInstance starts a host's game before the start commands; StartNet then
  // listens or connects.
  int m_netMode = 0;
  int m_port = 47474;
  QString m_joinHost;
  QByteArray m_code;
  bool m_hostWhite = true;
  bool m_printGame = false;
  int m_games = 0;
  // Loads the network module, then listens (writing "port NNNN" to stderr when the port was 0)
  // or connects; false with the line to print when the module or the port cannot be had. The
  // program ends with the game's Finished status.
  bool StartNet(QString* reason);

  // The frame deletes itself when its window is closed; this pointer then reads null.
  QPointer<CMainFrame> m_pMainWnd;
};

// Whether Qt can find a display: DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM set and not
// empty, or a -platform or -display argument.
bool DisplayAvailable(int argc, char** argv);

// Stops the frame's heartbeat, lets the window's start-up events through, runs frames
// heartbeats at once (no waiting for the clock) and saves the whole frame (toolbar, view,
// status line) as a PNG in file. The file appears complete or not at all: it is written
// beside its place and renamed on success. False with the reason when it cannot be written.
bool SaveScreenshot(CMainFrame* frame, int frames, const QString& file, QString* reason);
