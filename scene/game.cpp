// The k-in-a-row game: new games, moves, the line search and the result.
#include "scene/cubes.h"

int g_gameOver = 0;

int CCubes::GameStep(int mode, int i, int j, int k) {
  (void)mode; (void)i; (void)j; (void)k;
  return 0;
}
