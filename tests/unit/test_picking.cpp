// Picking: the side of a point against a face's edge lines, the face under a point, the
// front-most cube under a press, and what the press becomes.
#include <gtest/gtest.h>

#include <climits>

#include "render_support.h"
#include "scene/cubes.h"

namespace {

void SetFace(CCubes& s, int face, const POINT (&p)[4]) {
  for (int n = 0; n < 5; ++n) s.m_facePts[5 * face + n] = p[n % 4];
}

TEST(EdgeSide, SidesOfVerticalHorizontalSlantedAndEmptyLines) {
  CCubes s;
  // A square (10, 10) .. (20, 20) walked down, right, up; and a slanted parallelogram.
  SetFace(s, 0, {{10, 10}, {10, 20}, {20, 20}, {20, 10}});
  SetFace(s, 1, {{0, 0}, {10, 5}, {5, 15}, {-5, 10}});
  SetFace(s, 2, {{7, 7}, {7, 7}, {7, 7}, {7, 7}});
  struct Case {
    int face, edge, x, y, side;
  } cases[] = {
      {0, 0, 11, 0, 1},  {0, 0, 10, 15, -1}, {0, 0, 9, 30, -1},   // x = 10: +1 right of it
      {0, 2, 21, 0, 1},  {0, 2, 20, 15, -1},                      // x = 20, parallel to edge 0
      {0, 1, 0, 21, 1},  {0, 1, 15, 20, -1}, {0, 1, 15, 19, -1},  // y = 20: +1 below it
      {0, 3, 15, 11, 1}, {0, 3, 15, 10, -1},                      // y = 10
      {1, 0, 4, 3, 1},   {1, 0, 4, 2, -1},   {1, 0, 4, 1, -1},    // y = x / 2
      {1, 1, 8, 10, 1},  {1, 1, 8, 9, -1},                        // through (10, 5), slope -2
      {2, 0, 7, 8, 0},   {2, 3, 0, 0, 0},                         // no direction
      {3, 0, 0, 0, 0},   {0, 4, 0, 0, 0},    {-1, 0, 0, 0, 0},    // no such face or edge
  };
  for (const Case& c : cases)
    EXPECT_EQ(s.EdgeSide(c.face, c.edge, c.x, c.y), c.side)
        << "face " << c.face << " edge " << c.edge << " at " << c.x << "," << c.y;
}

TEST(PickFace, HoldsTheLowerAndRightBoundaryOnly) {
  CCubes s;
  SetFace(s, 2, {{10, 10}, {10, 20}, {20, 20}, {20, 10}});
  struct Case {
    int x, y, face;
  } cases[] = {
      {15, 15, 2},  {15, 20, 2},  {20, 15, 2},  {20, 20, 2},  // inside, lower and right edges
      {15, 10, -1}, {10, 15, -1}, {10, 10, -1},               // upper and left edges
      {25, 15, -1}, {15, 21, -1}, {0, 0, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(s.PickFace(c.x, c.y), c.face) << c.x << "," << c.y;

  // A face whose corners coincide is never hit; the lower index wins a shared place.
  SetFace(s, 1, {{10, 10}, {10, 20}, {20, 20}, {20, 10}});
  EXPECT_EQ(s.PickFace(15, 15), 1);

  // Corners at the ends of the int range are compared without overflow.
  SetFace(s, 0, {{INT_MIN, INT_MIN}, {INT_MIN, INT_MAX}, {INT_MAX, INT_MAX}, {INT_MAX, INT_MIN}});
  EXPECT_EQ(s.PickFace(0, 0), 0);
  EXPECT_EQ(s.PickFace(INT_MIN, 0), -1);
}

// The still flat view at 20 pixels a step: cube (i, j, k) covers the square from
// (240 - 20 i, 120 + 20 j), 20 pixels wide, and k = 0 is nearest.
class FlatPickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDetached(s, 360, 360);
    s.m_still = 1;
    s.m_threeD = 0;
  }
  static POINT Centre(int i, int j) { return POINT{240 - 20 * i + 10, 120 + 20 * j + 10}; }
  CCubes::FrameState Press(int drag, POINT at) {
    s.m_drag = drag;
    s.m_anchor = s.m_cur = at;
    return RunFrame(s);
  }
  CCubes s;
};

TEST_F(FlatPickTest, FrontMostCellOfTheLastPassWins) {
  struct Case {
    const char* what;
    int layer0, on0, layer4;  // of cells (2, 3, 0) and (2, 3, 4)
    int face, k;
  } cases[] = {
      {"the front layer", 0, 3, 0, 2, 0},
      {"an empty cell of the pass still", 0, 0, 0, 2, 0},
      {"a wire frame", 0, 2, 0, 2, 0},
      {"behind a hidden cell", 2, 3, 0, 2, 1},
      {"the marked slice over everything", 0, 3, 1, 2, 4},
  };
  for (const Case& c : cases) {
    SetUp();
    s.Cell(2, 3, 0).layer = static_cast<std::int16_t>(c.layer0);
    s.Cell(2, 3, 0).on = static_cast<std::int16_t>(c.on0);
    s.Cell(2, 3, 4).layer = static_cast<std::int16_t>(c.layer4);
    const CCubes::FrameState f = Press(3, Centre(2, 3));
    EXPECT_EQ(f.hitFace, c.face) << c.what;
    EXPECT_EQ(f.hitPlace[0], 2) << c.what;
    EXPECT_EQ(f.hitPlace[1], 3) << c.what;
    EXPECT_EQ(f.hitPlace[2], c.k) << c.what;
  }

  // No press waiting: no test, no hit.
  SetUp();
  EXPECT_EQ(Press(0, Centre(2, 3)).hitFace, -1);
  EXPECT_EQ(Press(2, Centre(2, 3)).hitFace, -1);
}

TEST_F(FlatPickTest, PressOutcomes) {
  // Left press on the background: a rotation anchored at the press point.
  Press(3, POINT{5, 5});
  EXPECT_EQ(s.m_drag, 1);
  EXPECT_EQ(s.m_anchor.x, 5);

  // Left press on a cube outside a game: nothing at all.
  Press(3, Centre(1, 1));
  EXPECT_EQ(s.m_drag, 3);
  EXPECT_EQ(s.Cell(1, 1, 0).layer, 0);

  // Right press on the background: still waiting.
  Press(4, POINT{5, 5});
  EXPECT_EQ(s.m_drag, 4);

  // Right press on a cube: its row along the hit face's axis (k) is marked and pulled.
  s.m_pickDims = 2;
  Press(4, Centre(4, 1));
  EXPECT_EQ(s.m_drag, 2);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(s.Cell(4, 1, k).layer, 1) << k;
  EXPECT_EQ(s.Cell(4, 2, 0).layer, 0);
}

TEST_F(FlatPickTest, LeftPressInAGameMovesOnce) {
  s.m_gameOn = 1;
  s.GameStep(0, 0, 0, 0);  // every place free, White to move
  s.m_threeD = 0;
  ASSERT_EQ(s.Cell(2, 3, 0).on, 2);
  Press(3, Centre(2, 3));
  EXPECT_EQ(s.m_drag, 3);
  EXPECT_EQ(s.Cell(2, 3, 0).on, 3);
  EXPECT_EQ(s.Cell(2, 3, 0).color, 0xFFFFFFu);
  const int corners = s.m_corners;
  // The same press in the next frame finds the place taken: no second move.
  s.RenderFrame(1);
  EXPECT_EQ(s.m_corners, corners);
  EXPECT_EQ(s.Cell(2, 3, 1).on, 2);
}

// In turned views the press finds the cube an exact ray-cast sees in front, wherever the point
// is clearly inside one silhouette or clearly on the background.
TEST(Picking, PressFindsTheCubeInFrontInTurnedViews) {
  // One view of each facing case.
  const double views[][2] = {{0.4, 0.3}, {2.0, 0.3}, {3.5, 0.3}, {5.0, 0.3},
                             {0.4, 4.0}, {2.0, 4.0}, {3.5, 4.0}, {5.0, 4.0}};
  for (const auto& view : views) {
    CCubes s;
    ResetDetached(s, 300, 300);
    s.m_n = 3;
    s.m_relSize[0] = 6;
    s.UpdateScale();
    StillAt(s, view[0], view[1]);
    CCubes::FrameState f;
    s.ProjectView(f);
    const RayCaster ray(s, f.originX, f.originY);
    int background = 0, onCube = 0;
    for (int y = 0; y < 300; y += 4)
      for (int x = 0; x < 300; x += 4) {
        const int want = ray.FrontClear(s, x, y, 2.0);
        if (want == -2) continue;
        s.m_drag = 3;
        s.m_anchor = s.m_cur = POINT{x, y};
        const CCubes::FrameState got = RunFrame(s);
        if (want < 0) {
          ++background;
          EXPECT_EQ(got.hitFace, -1) << x << "," << y;
          continue;
        }
        // Near the edges where its faces meet, the truncated corners leave slivers that no
        // face's edge lines hold.
        if (NearInnerEdge(s, f.originX, f.originY, want / 36, (want / 6) % 6, want % 6, x, y, 2.0))
          continue;
        ++onCube;
        EXPECT_GE(got.hitFace, 0);
        EXPECT_EQ(got.hitPlace[0] * 36 + got.hitPlace[1] * 6 + got.hitPlace[2], want)
            << "view " << view[0] << "," << view[1] << " at " << x << "," << y;
      }
    // Enough of the picture was clear to mean something.
    EXPECT_GT(onCube, 150);
    EXPECT_GT(background, 500);
  }
}

}  // namespace
