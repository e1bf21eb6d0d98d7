// The second half of a frame: background, blink, back-to-front passes, cubes and markers.
#include "scene/cubes.h"

void CCubes::DrawPlace(int i, int j, int k, double ox, double oy, COLORREF color, int on) {
  (void)i; (void)j; (void)k; (void)ox; (void)oy; (void)color; (void)on;
}
