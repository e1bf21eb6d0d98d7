// Runs the shell tests inside one QApplication on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "shell/mainframe.h"
#include "shell/nettransport.h"

int main(int argc, char** argv) {
  // Test discovery runs this binary without the test environment; it needs no display either.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // The program started by the tests speaks English whatever the user's language is; the
  // tests of other languages set their own.
  setenv("LANGUAGE", "en", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  // The network module of this build, which is not beside the test binary.
  SetNetModuleDirectory(CUBILON_NET_MODULE);
  return RUN_ALL_TESTS();
}
