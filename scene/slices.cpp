// Marking a row, plane or the whole lattice through a picked cube, and clearing the marks.
#include "scene/cubes.h"

void CCubes::ClearMarks() {}

void CCubes::MarkSlice(int face, int i, int j, int k) {
  (void)face; (void)i; (void)j; (void)k;
}
