// Start-up: the main frame is made, shown and focused; the display check before Qt starts.
#include "shell/gameapp.h"

#include <QIcon>
#include <cstdlib>
#include <cstring>

#include "shell/mainframe.h"

BOOL CGameApp::InitInstance() {
  auto* frame = new CMainFrame;
  frame->setAttribute(Qt::WA_DeleteOnClose);
  frame->setWindowIcon(QIcon(":/cubilon.xpm"));
  if (!frame->Create("Cubilon")) {
    delete frame;
    return FALSE;
  }
  m_pMainWnd = frame;
  frame->show();
  // Activation brings the focus refresh that sets the button states after the scene's reset.
  frame->activateWindow();
  return TRUE;
}

bool DisplayAvailable(int argc, char** argv) {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && value[0] != '\0') return true;
  }
  for (int n = 1; n < argc; ++n)
    if (std::strcmp(argv[n], "-platform") == 0 || std::strncmp(argv[n], "-platform=", 10) == 0)
      return true;
  return false;
}
