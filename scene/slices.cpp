// Marking a row, plane or the whole lattice through a picked cube, and clearing the marks.
#include "scene/cubes.h"

// Only places below N are cleared: marks left beyond a lowered N stay, as their cells do.
void CCubes::ClearMarks() {
  const int n = StoredN();
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      for (int k = 0; k < n; ++k) {
        CubeCell& cell = Cell(i, j, k);
        if (cell.layer == kMarked) cell.layer = kFirstPass;
      }
  m_sliceOffset = POINT{0, 0};
}

// The box starts as the picked place and is widened along the axes that m_pickDims and the
// hit face open up; every bound is then kept inside the storage so that a stray place, N or
// m_last marks less rather than writing outside the lattice.
void CCubes::MarkSlice(int face, int i, int j, int k) {
  int lo[3] = {i, j, k};
  int hi[3] = {i, j, k};
  const int m = m_pickDims;
  bool open[3] = {false, false, false};
  if (m == 4) {
    open[0] = open[1] = open[2] = true;
  } else if (m == 2 && face >= 0 && face <= 2) {
    open[face] = true;
  } else if (m == 3 && face >= 0 && face <= 2) {
    open[0] = open[1] = open[2] = true;
    open[face] = false;
  }
  for (int a = 0; a < 3; ++a)
    if (open[a]) {
      lo[a] = 0;
      hi[a] = m_last;
    }

  ClearMarks();
  if (m < 1) return;
  for (int a = 0; a < 3; ++a) {
    if (lo[a] < 0) lo[a] = 0;
    if (hi[a] > 5) hi[a] = 5;
  }
  for (int x = lo[0]; x <= hi[0]; ++x)
    for (int y = lo[1]; y <= hi[1]; ++y)
      for (int z = lo[2]; z <= hi[2]; ++z) {
        CubeCell& cell = Cell(x, y, z);
        if (cell.layer == kFirstPass) cell.layer = kMarked;
      }
}
