// The scene's constructed and default states, the derived scale, the palette and colour cycle.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>

#include "scene/cubes.h"

namespace {

// Builds scenes without a window and checks their fields directly: what the constructor leaves,
// what Reset fills in or keeps, what UpdateScale derives, and the global colour tables. CountCells
// scans the whole cell array, so its counts do not depend on the current lattice size. Tests set
// m_height before Reset because the scale is computed from it. The palette is shared by the
// scenes, so the test that alters an entry puts it back.
int CountCells(const CCubes& s, int on, int layer) {
  int n = 0;
  for (const CubeCell& c : s.m_cells) n += (c.on == on && c.layer == layer) ? 1 : 0;
  return n;
}

}  // namespace

TEST(Scene, ConstructedSceneIsEmptyWithBlackBackgroundAndWhiteLines) {
  CCubes s;
  EXPECT_EQ(s.m_n, 0);
  EXPECT_EQ(s.m_last, 0);
  EXPECT_EQ(s.m_surface, 0);
  EXPECT_EQ(s.m_zoom[0], 0.0);
  EXPECT_EQ(s.m_result[0], '\0');
  EXPECT_EQ(s.m_input[0], '\0');
  for (int n = 0; n < 4; ++n) {
    EXPECT_EQ(s.m_bg[n], 0x000000u);
    EXPECT_EQ(s.m_fg[n], 0xFFFFFFu);
  }
  for (const CubeCell& c : s.m_cells) {
    EXPECT_EQ(c.on, 0);
    EXPECT_EQ(c.layer, 0);
    EXPECT_EQ(c.color, 0u);
  }
}

TEST(Scene, ResetGivesTheDefaultLatticeAndView) {
  CCubes s;
  s.m_height = 400;
  s.Reset();
  EXPECT_EQ(s.m_n, 6);
  EXPECT_EQ(s.m_last, 5);
  EXPECT_DOUBLE_EQ(s.m_cubeRatio, 1.0);
  // The scale is height * zoom / (3 * N), here 400 * 1 / (3 * 6).
  EXPECT_DOUBLE_EQ(s.m_scale, 400.0 / 18.0);
  EXPECT_EQ(CountCells(s, 3, 0), 216);
  // Each coordinate picks a level in steps of 51: (2, 3, 4) gives red 102, green 153, blue 204.
  // COLORREF keeps red in the low byte, hence 0xCC9966.
  EXPECT_EQ(s.Cell(2, 3, 4).color, 0xCC9966u);
  EXPECT_EQ(s.Cell(0, 0, 0).color, 0x000000u);
  EXPECT_EQ(s.Cell(5, 5, 5).color, 0xFFFFFFu);
  EXPECT_EQ(s.Cell(5, 0, 0).color, 0x0000FFu);  // red grows along the first coordinate
  EXPECT_EQ(s.m_relSize[0], 9);
  EXPECT_EQ(s.m_relSize[1], 9);
  EXPECT_EQ(s.m_zoom[0], 1.0);
  EXPECT_EQ(s.m_zoom[1], 1.0);
  EXPECT_EQ(s.m_da, 0.0017);
  EXPECT_EQ(s.m_fa, 1.0);
  EXPECT_EQ(s.m_db, 0.0029);
  EXPECT_EQ(s.m_fb, 0.0);
  EXPECT_EQ(s.m_dx, 0.00311);
  EXPECT_EQ(s.m_dy, 0.00414);
  EXPECT_EQ(s.m_dz, 0.00517);
  EXPECT_EQ(s.m_dragGain, 0.003);
}

TEST(Scene, ResetRestoresViewAndPointerButKeepsColoursGameAndRules) {
  CCubes s;
  s.m_height = 400;
  s.Reset();
  s.RunCommands("ng1 cb123 fa30 np3", 0);
  s.m_bg[1] = 0x112233;
  s.m_fg[2] = 0x445566;
  s.m_loseToWin = 1;
  s.m_lineAdjust = 2;
  s.m_threeD = 1;
  s.m_blink = 7;
  s.m_sliceOffset = POINT{4, 5};
  s.m_drag = 2;
  s.m_cur = POINT{10, 11};
  s.m_anchor = POINT{12, 13};
  s.m_facePts[3] = POINT{1, 2};
  s.m_face[1][2] = DoublePoint{1.5, 2.5};
  std::snprintf(s.m_result, sizeof s.m_result, "White wins");
  // Read back after the commands have run, so the later check asks only that Reset leaves the
  // colour alone, whatever its value.
  const COLORREF bg0 = s.m_bg[0];

  s.Reset();
  EXPECT_EQ(s.m_gameOn, 1);
  EXPECT_EQ(s.m_bg[0], bg0);
  EXPECT_EQ(s.m_bg[1], 0x112233u);
  EXPECT_EQ(s.m_fg[2], 0x445566u);
  EXPECT_EQ(s.m_loseToWin, 1);
  EXPECT_EQ(s.m_lineAdjust, 2);
  EXPECT_EQ(s.m_threeD, 1);
  EXPECT_EQ(s.m_blink, 7);
  EXPECT_EQ(s.m_sliceOffset.x, 4);
  EXPECT_STREQ(s.m_result, "White wins");

  EXPECT_EQ(s.m_still, 0);
  EXPECT_EQ(s.m_corners, 0);
  EXPECT_EQ(s.m_pickDims, 0);
  EXPECT_EQ(s.m_fa, 1.0);
  EXPECT_EQ(s.m_drag, 0);
  EXPECT_EQ(s.m_cur.x, 0);
  EXPECT_EQ(s.m_anchor.y, 0);
  EXPECT_EQ(s.m_facePts[3].x, 0);
  EXPECT_EQ(s.m_face[1][2].x, 0.0);
  EXPECT_EQ(CountCells(s, 3, 0), 216);  // every place taken: no free slot is left for a move
}

TEST(Scene, UpdateScaleFollowsNSizeStepZoomAndSlot) {
  CCubes s;
  s.m_height = 400;
  s.Reset();
  // Writing m_n alone leaves m_last and m_scale stale; UpdateScale must run to bring them in line.
  s.m_n = 3;
  s.UpdateScale();
  EXPECT_EQ(s.m_last, 2);
  EXPECT_DOUBLE_EQ(s.m_scale, 400.0 / 9.0);

  // The cube ratio is (size step + 1) / 10, so 4 gives 0.5 and 9 gives 1.0. The scale follows the
  // zoom but not the ratio: 400 * 2 / 9.
  s.m_relSize[0] = 4;
  s.m_zoom[0] = 2.0;
  s.UpdateScale();
  EXPECT_DOUBLE_EQ(s.m_cubeRatio, 0.5);
  EXPECT_DOUBLE_EQ(s.m_scale, 800.0 / 9.0);

  // The added one keeps the ratio above zero at the lowest step: (0 + 1) / 10.
  s.m_relSize[0] = 0;
  s.UpdateScale();
  EXPECT_DOUBLE_EQ(s.m_cubeRatio, 0.1);

  // The second slot's entries take over when it is active.
  s.m_slot = 1;
  s.m_relSize[1] = 1;
  s.m_zoom[1] = 0.5;
  s.UpdateScale();
  EXPECT_DOUBLE_EQ(s.m_cubeRatio, 0.2);
  EXPECT_DOUBLE_EQ(s.m_scale, 200.0 / 9.0);
}

TEST(Scene, ClearDetachesTheSurface) {
  CCubes s;
  s.m_surface = -1;
  s.Clear();
  EXPECT_EQ(s.m_surface, 0);
}

TEST(Palette, ColorFromCodeResolvesRedFastestAndClamps) {
  CCubes s;  // builds the palette
  // Codes are base-six numbers with red as the lowest digit, then green, then blue. For example 95
  // = 2 * 36 + 3 * 6 + 5 gives blue 0x66, green 0x99, red 0xFF. Codes below 0 give black and codes
  // above 215 give white.
  const struct {
    int code;
    COLORREF color;
  } cases[] = {
      {-1, 0x000000},      {INT_MIN, 0x000000}, {0, 0x000000},   {216, 0xFFFFFF},
      {INT_MAX, 0xFFFFFF}, {215, 0xFFFFFF},     {1, 0x000033},   {6, 0x003300},
      {36, 0x330000},      {5, 0x0000FF},       {129, 0x999999}, {95, 0x6699FF},
  };
  for (const auto& c : cases) EXPECT_EQ(ColorFromCode(c.code), c.color) << "code " << c.code;
}

TEST(Palette, CycleHoldsTheFifteenNamedColoursAndWraps) {
  CCubes s;
  const COLORREF expected[15] = {0x000000, 0xFFFFFF, 0x999999, 0x0000FF, 0x00FF00,
                                 0xFF0000, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x6699FF,
                                 0x99FF66, 0xFF6699, 0x669900, 0x990066, 0x006699};
  for (int n = 0; n < 15; ++n) EXPECT_EQ(CycleColor(n), expected[n]) << "index " << n;
  EXPECT_EQ(CycleColor(15), 0x000000u);
  EXPECT_EQ(CycleColor(16), 0xFFFFFFu);
  EXPECT_EQ(CycleColor(29), expected[14]);
}

TEST(Palette, LevelsAreMultiplesOf51) {
  const int expected[] = {0, 51, 102, 153, 204, 255};
  for (int level = 0; level < 6; ++level) EXPECT_EQ(LevelValue(level), expected[level]);
  // The level is taken modulo 6, so 6 wraps to 0 and 11 to level 5.
  EXPECT_EQ(LevelValue(6), 0);
  EXPECT_EQ(LevelValue(11), 255);
}

TEST(Palette, IsBuiltOnceAndLaterConstructionsLeaveItAlone) {
  CCubes first;
  // The table's own index runs the other way from ColorFromCode: red is the slowest digit here and
  // blue the fastest.
  EXPECT_EQ(g_palette[1 * 36 + 2 * 6 + 3], RGB(51, 102, 153));
  const COLORREF saved = g_palette[7];
  // No palette entry can hold this value, since 0x12 is not a multiple of 51, so a rebuild would
  // show.
  g_palette[7] = 0x123456;
  {
    CColorWindow again;
    CCubes another;
  }
  EXPECT_EQ(g_palette[7], 0x123456u);
  g_palette[7] = saved;
}
