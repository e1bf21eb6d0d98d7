// Marking the slice through a picked cube and clearing the marks.
#include <gtest/gtest.h>

#include "scene/cubes.h"
#include "tests/unit/support.h"

namespace {

// Checks how MarkSlice puts cells around a picked place on layer 1 and how ClearMarks takes them
// off. m_pickDims decides whether a cube, row, plane or the whole lattice is marked, and the face
// decides which axes run. MarkSlice drops earlier marks and zeroes m_sliceOffset first, so picks
// do not add up. Hidden cells, on layer 2, are left alone by both. Marked counts over the whole
// array, so it also sees marks outside the current lattice.
class Slices : public DefaultSceneTest {
 protected:
  int Marked() const {
    int n = 0;
    for (const CubeCell& c : s.m_cells) n += (c.layer == 1) ? 1 : 0;
    return n;
  }
};

}  // namespace

TEST_F(Slices, PickSettingAndFaceChooseTheMarkedSet) {
  // open: bit a set when axis a runs over the whole lattice; otherwise it stays at the place.
  const struct {
    int dims;
    int face;
    int i, j, k;
    // With setting 2 the face's own axis runs; with 3 that axis is fixed and the other two run. So
    // {3, 1, 2, 4, 1} has open 5: i and k run, j stays 4, and 36 cubes are marked. A face outside
    // 0 to 2 opens no axis, leaving the picked cube.
    int open;
    bool any;
  } cases[] = {
      {0, 1, 3, 0, 5, 0, false}, {-2, 0, 1, 1, 1, 0, false}, {1, 2, 3, 0, 5, 0, true},
      {2, 0, 3, 0, 5, 1, true},  {2, 1, 3, 0, 5, 2, true},   {2, 2, 3, 0, 5, 4, true},
      {3, 0, 2, 4, 1, 6, true},  {3, 1, 2, 4, 1, 5, true},   {3, 2, 2, 4, 1, 3, true},
      {4, 0, 1, 2, 3, 7, true},  {4, 2, 5, 5, 5, 7, true},   {7, 1, 4, 4, 0, 0, true},
      {5, 0, 0, 0, 0, 0, true},  {2, 3, 1, 2, 3, 0, true},   {3, -1, 1, 2, 3, 0, true},
  };
  for (const auto& c : cases) {
    s.DoCommand("r");
    s.Cell(0, 0, 0).layer = 1;  // an old mark, cleared by every pick
    s.m_sliceOffset = POINT{9, 9};
    s.m_pickDims = c.dims;
    s.MarkSlice(c.face, c.i, c.j, c.k);
    const int at[3] = {c.i, c.j, c.k};
    int expected = 0;
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j)
        for (int k = 0; k < 6; ++k) {
          const int p[3] = {i, j, k};
          bool in = c.any;
          for (int a = 0; a < 3; ++a)
            if (!(c.open & (1 << a)) && p[a] != at[a]) in = false;
          expected += in ? 1 : 0;
          EXPECT_EQ(s.Cell(i, j, k).layer, in ? 1 : 0)
              << "M " << c.dims << " F " << c.face << " at " << i << j << k;
        }
    EXPECT_EQ(Marked(), expected);
    EXPECT_EQ(s.m_sliceOffset.x, 0);
    EXPECT_EQ(s.m_sliceOffset.y, 0);
  }
}

TEST_F(Slices, HiddenPlacesStayHiddenAndEmptyOnesAreMarked) {
  s.RunCommands("c0234 c1235", 0);
  s.Cell(2, 3, 5).on = 0;
  s.m_pickDims = 2;
  s.MarkSlice(2, 2, 3, 0);
  // The row along k has six places; the hidden one keeps layer 2, so five are marked.
  EXPECT_EQ(s.Cell(2, 3, 4).layer, 2);
  EXPECT_EQ(s.Cell(2, 3, 5).layer, 1);
  EXPECT_EQ(Marked(), 5);
  s.ClearMarks();
  EXPECT_EQ(s.Cell(2, 3, 4).layer, 2);
  EXPECT_EQ(Marked(), 0);
}

TEST_F(Slices, MarkingAgainLeavesOnlyTheNewSlice) {
  s.m_pickDims = 3;
  s.MarkSlice(0, 1, 1, 1);
  s.MarkSlice(1, 1, 4, 1);
  EXPECT_EQ(Marked(), 36);
  for (int i = 0; i < 6; ++i)
    for (int k = 0; k < 6; ++k) EXPECT_EQ(s.Cell(i, 4, k).layer, 1);
}

TEST_F(Slices, SmallerLatticeBoundsMarkingAndClearing) {
  s.m_pickDims = 4;
  s.MarkSlice(0, 0, 0, 0);
  EXPECT_EQ(Marked(), 216);

  // After lowering N the places beyond it keep their marks through a clear.
  s.DoCommand("ns4");
  s.ClearMarks();
  EXPECT_EQ(Marked(), 216 - 64);
  EXPECT_EQ(s.Cell(3, 3, 3).layer, 0);
  EXPECT_EQ(s.Cell(4, 0, 0).layer, 1);

  // The reset wipes the 152 marks left outside the smaller lattice, which would otherwise be
  // counted below. It also clears the pick setting, so np4 has to follow it.
  s.RunCommands("r ns4 np4", 0);
  s.MarkSlice(1, 2, 2, 2);
  EXPECT_EQ(Marked(), 64);
  EXPECT_EQ(s.Cell(4, 4, 4).layer, 0);
}

TEST_F(Slices, OutOfRangePlacesAndBoundsStayInsideTheStorage) {
  s.m_stepY[0] = 5.0;
  s.m_pickDims = 2;
  s.MarkSlice(1, 7, 0, 0);  // the row along j through a place off the lattice: nothing
  EXPECT_EQ(Marked(), 0);
  // Axis i runs here, so its -1 does not matter; j = 9 is what matches no place.
  s.MarkSlice(0, -1, 9, 2);
  EXPECT_EQ(Marked(), 0);
  s.m_last = 11;
  s.m_n = 12;
  s.m_pickDims = 4;
  s.MarkSlice(0, 0, 0, 0);
  EXPECT_EQ(Marked(), 216);
  s.ClearMarks();
  EXPECT_EQ(Marked(), 0);
  EXPECT_EQ(s.m_stepY[0], 5.0);
  // A negative N gives the clear no places to visit, so the mark set by hand survives.
  s.m_n = -1;
  s.Cell(0, 0, 0).layer = 1;
  s.ClearMarks();
  EXPECT_EQ(Marked(), 1);
}
