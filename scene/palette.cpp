// The 216-colour palette, the 15-colour cycle of the toolbar and the game, and colour levels.
#include "scene/cubes.h"

COLORREF g_palette[216];
const int g_colorCycle[15] = {0, 215, 129, 5, 30, 180, 210, 185, 35, 95, 140, 195, 90, 110, 15};

namespace {
bool g_paletteBuilt = false;
}

CColorWindow::CColorWindow() {
  if (g_paletteBuilt) return;
  int n = 0;
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b) g_palette[n++] = RGB(r * 51, g * 51, b * 51);
  g_paletteBuilt = true;
}

COLORREF ColorFromCode(int code) {
  if (code < 0) code = 0;
  if (code > 215) code = 215;
  // A code has red varying fastest; the palette stores red slowest.
  return g_palette[(code % 6) * 36 + ((code / 6) % 6) * 6 + code / 36];
}

COLORREF CycleColor(int index) {
  // Callers pass non-negative indices; a negative one is folded in rather than read outside.
  int n = index % 15;
  if (n < 0) n += 15;
  return ColorFromCode(g_colorCycle[n]);
}

int LevelValue(int level) {
  int v = level % 6;
  if (v < 0) v += 6;
  return v * 51;
}
