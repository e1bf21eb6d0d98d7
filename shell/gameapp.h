// The application: makes and shows the one main frame.
#pragma once

#include <QPointer>

#include "platform/win.h"

class CMainFrame;

class CGameApp {
 public:
  // Builds the main frame titled "Cubilon" with the program's icon, shows it and gives it the
  // focus. FALSE when the frame cannot be made; no frame is left behind then.
  BOOL InitInstance();

  // The frame deletes itself when its window is closed; this pointer then reads null.
  QPointer<CMainFrame> m_pMainWnd;
};

// Whether Qt can find a display: DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM set and not
// empty, or a -platform argument.
bool DisplayAvailable(int argc, char** argv);
