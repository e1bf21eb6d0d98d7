// A scene that redraws like the program does after an input event that asked for it: two
// frames at once. It counts its frames. Used by the soak test and the input fuzzer, with the
// count of taken places that bounds what those frames may have played.
#pragma once

#include "scene/cubes.h"

class RedrawScene : public CCubes {
 public:
  long frames = 0;
  int OnChange(int level, unsigned message) override {
    (void)message;
    if (m_dirty != kNoChange) {
      Frame();
      Frame();
    }
    m_dirty = kNoChange;
    return level;
  }
  void Frame() {
    RenderFrame(1);
    ++frames;
  }
};

// Solid places of the N-lattice: in a game, the places taken.
inline int TakenPlaces(const CCubes& s) {
  int n = 0;
  for (int i = 0; i < s.m_n; ++i)
    for (int j = 0; j < s.m_n; ++j)
      for (int k = 0; k < s.m_n; ++k)
        if (s.m_cells[i * 36 + j * 6 + k].on == kSolid) ++n;
  return n;
}
