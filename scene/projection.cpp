// The first half of a frame: animation, rotation drag, angle wrap, facing, projection.
#include "scene/cubes.h"

void CCubes::RenderFrame(int force) {
  if (force == 0 && m_dirty == 0) return;
  m_dirty = 0;
}
