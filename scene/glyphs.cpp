// The 6 x 6 glyph font of the letter command.
#include "scene/cubes.h"

const char g_glyphFont[3][6][73] = {};

int GlyphIndex(unsigned char byte) {
  (void)byte;
  return 35;
}
