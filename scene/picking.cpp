// Which visible face of the cube placed last lies under a point.
#include "scene/cubes.h"

int CCubes::EdgeSide(int face, int edge, int x, int y) {
  (void)face; (void)edge; (void)x; (void)y;
  return 0;
}

int CCubes::PickFace(int x, int y) {
  (void)x; (void)y;
  return -1;
}
