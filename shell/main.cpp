// Entry of the program: the display check, Qt, the application object and the message loop.
#include <QApplication>
#include <cstdio>

#include "shell/gameapp.h"

int main(int argc, char** argv) {
  if (!DisplayAvailable(argc, argv)) {
    std::fprintf(stderr, "cubilon: no display found (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are unset)\n");
    return 2;
  }
  QApplication qt(argc, argv);
  CGameApp app;
  if (!app.InitInstance()) {
    std::fprintf(stderr, "cubilon: the main window could not be created\n");
    return 1;
  }
  return qt.exec();
}
