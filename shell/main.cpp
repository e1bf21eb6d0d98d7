// Entry of the program. The window comes with the shell; until then this only checks the core.
#include <cstdio>

#include "scene/cubes.h"

int main() {
  CCubes scene;
  scene.Reset();
  std::printf("cubilon: the scene core is built (N %d); there is no window yet.\n", scene.m_n);
  return 0;
}
