// The view of a frame: entry test, animation, drag, angle wrap, facing, projection, cube shape.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "render_support.h"
#include "scene/cubes.h"
#include "support.h"

namespace {

const double kTwoPi = 2 * g_pi;
const double kHalfPi = g_pi / 2;
const double kThreeHalfPi = 1.5 * g_pi;

// 360 pixels high with N 6 gives 20 pixels per lattice step.
class ProjectionTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetDetached(s, 360, 360); }
  CCubes s;
};

TEST_F(ProjectionTest, EntryTestChangesNothingWithoutForceOrRequest) {
  s.m_dirty = 0;
  const SceneBytes before(s);
  s.RenderFrame(0);
  EXPECT_EQ(before.FirstDifference(s), -1);

  s.m_dirty = 2;
  s.RenderFrame(0);
  EXPECT_EQ(s.m_dirty, 0);
  EXPECT_DOUBLE_EQ(s.m_fa, 1.0 + 0.0017);  // the requested frame ran
}

TEST_F(ProjectionTest, StillFlatViewLooksAlongK) {
  s.m_still = 1;
  s.m_threeD = 0;
  s.m_fa = 1.3;
  s.m_fb = 0.2;
  s.m_relSize[0] = 4;  // cube edge half a lattice step
  s.UpdateScale();
  CCubes::FrameState f;
  s.ProjectView(f);

  EXPECT_EQ(s.m_fa, 0.0);
  EXPECT_EQ(s.m_fb, g_pi);
  EXPECT_DOUBLE_EQ(f.frameScale, 20.0);
  EXPECT_TRUE(f.iPlusFacing);
  EXPECT_TRUE(f.jMinusFacing);
  EXPECT_FALSE(f.kPlusFacing);
  EXPECT_EQ(f.faceCase, 3);

  // i runs to the left, j downward, k almost not at all: the program's pi is a little above
  // the true one, so sin b is about -4.1e-10.
  EXPECT_DOUBLE_EQ(s.m_stepX[0], -20.0);
  EXPECT_EQ(s.m_stepX[1], 0.0);
  EXPECT_GT(s.m_stepX[2], 0.0);
  EXPECT_NEAR(s.m_stepX[2], 20.0 * 4.1e-10, 20.0 * 0.01e-10);
  EXPECT_EQ(s.m_stepY[0], 0.0);
  EXPECT_DOUBLE_EQ(s.m_stepY[1], 20.0);
  EXPECT_EQ(s.m_stepY[2], 0.0);
  EXPECT_DOUBLE_EQ(s.m_edgeX[0], -10.0);
  EXPECT_DOUBLE_EQ(s.m_edgeY[1], 10.0);

  // The lattice's middle (3, 3, 3) at the middle of the area.
  EXPECT_NEAR(f.originX, 180 + 3 * 20.0, 1e-6);
  EXPECT_DOUBLE_EQ(f.originY, 180 - 3 * 20.0);

  // The face across k is a square of half a step, reaching toward lower i (right) and higher
  // j (down); the faces across i and j are seen edge-on.
  const double square[5][2] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}};
  for (int n = 0; n < 5; ++n) {
    EXPECT_NEAR(s.m_face[2][n].x, square[n][0], 1e-6) << n;
    EXPECT_NEAR(s.m_face[2][n].y, square[n][1], 1e-6) << n;
    EXPECT_NEAR(s.m_face[0][n].x, 0.0, 1e-6) << n;
    EXPECT_NEAR(s.m_face[1][n].y, 0.0, 1e-6) << n;
  }
}

TEST_F(ProjectionTest, MovingViewAdvancesDriftsAndPulses) {
  struct Case {
    double fz, scaleFactor;
  } cases[] = {{kHalfPi, 1.0}, {kThreeHalfPi, 1.0 / 3.0}, {0.0, 0.5}};
  for (const Case& c : cases) {
    ResetDetached(s, 360, 360);
    s.m_dz = 0.0;
    s.m_fz = c.fz;
    s.m_dx = 0.0;
    s.m_fx = kHalfPi;  // drifted fully right
    s.m_dy = 0.0;
    CCubes::FrameState f;
    s.ProjectView(f);
    EXPECT_NEAR(f.frameScale, 20.0 * c.scaleFactor, 1e-9) << c.fz;
    EXPECT_DOUBLE_EQ(s.m_fa, 1.0 + 0.0017);
    EXPECT_DOUBLE_EQ(s.m_fb, 0.0029);
    const double sum = s.m_stepX[0] + s.m_stepX[1] + s.m_stepX[2];
    EXPECT_NEAR(f.originX, 0.9 * 360 - 3 * sum, 1e-6);
    EXPECT_NEAR(f.originY, 0.5 * 360 - 3 * (s.m_stepY[0] + s.m_stepY[1]), 1e-6);
  }
}

TEST(WrapAngle, BringsEveryValueIntoRange) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double in, out;
  } exact[] = {
      {kTwoPi, 0.0},
      {0.0, 0.0},
      {-0.5, -0.5 + kTwoPi},
      {13.0, 13.0 - kTwoPi - kTwoPi},
      {kTwoPi - 1e-12, kTwoPi - 1e-12},
      {-1e-17, 0.0},  // -1e-17 + 2 pi rounds to 2 pi itself
      {std::nan(""), 0.0},
      {inf, 0.0},
      {-inf, 0.0},
  };
  for (const Case& c : exact) EXPECT_EQ(WrapAngle(c.in), c.out) << c.in;

  for (double v : {1e300, 1e308, -1e308, 64 * kTwoPi, -64 * kTwoPi, 1e17, -12345.678}) {
    const double w = WrapAngle(v);
    EXPECT_GE(w, 0.0) << v;
    EXPECT_LT(w, kTwoPi) << v;
  }
  // Below the bound the value is what repeated subtraction gives.
  EXPECT_NEAR(WrapAngle(63 * kTwoPi + 1.0), 1.0, 1e-9);
}

TEST_F(ProjectionTest, FrameWrapsAllFiveAngles) {
  s.m_da = s.m_db = s.m_dx = s.m_dy = s.m_dz = 0.0;
  s.m_fa = 1e300;
  s.m_fb = -1e308;
  s.m_fx = std::nan("");
  s.m_fy = -0.5;
  s.m_fz = kTwoPi;
  s.RenderFrame(1);
  for (double v : {s.m_fa, s.m_fb, s.m_fx, s.m_fy, s.m_fz}) {
    EXPECT_GE(v, 0.0);
    EXPECT_LT(v, kTwoPi);
  }
  EXPECT_EQ(s.m_fx, 0.0);
  EXPECT_EQ(s.m_fy, kTwoPi - 0.5);
  EXPECT_EQ(s.m_fz, 0.0);
}

TEST_F(ProjectionTest, FacingThresholds) {
  const double up = 10.0;
  struct Case {
    double a, b;
    bool iPlus, jMinus, kPlus;
  } cases[] = {
      {kHalfPi, 0.0, true, true, true},                            // a <= pi/2 by equality
      {std::nextafter(kHalfPi, up), 0.0, false, true, true},       // just past pi/2
      {kThreeHalfPi, 0.0, false, false, true},                     // not > 3pi/2
      {std::nextafter(kThreeHalfPi, up), 0.0, true, false, true},  // just past 3pi/2
      {0.0, g_pi, true, true, false},                              // b <= pi by equality
      {0.0, std::nextafter(g_pi, up), false, false, false},        // b just past pi
      {1.0, kHalfPi, true, true, true},                            // b <= pi/2
      {1.0, std::nextafter(kHalfPi, up), true, true, false},
      {1.0, kThreeHalfPi, false, false, false},  // b not > 3pi/2
      {1.0, std::nextafter(kThreeHalfPi, up), false, false, true},
  };
  for (const Case& c : cases) {
    StillAt(s, c.a, c.b);
    CCubes::FrameState f;
    s.ProjectView(f);
    EXPECT_EQ(f.iPlusFacing, c.iPlus) << c.a << " " << c.b;
    EXPECT_EQ(f.jMinusFacing, c.jMinus) << c.a << " " << c.b;
    EXPECT_EQ(f.kPlusFacing, c.kPlus) << c.a << " " << c.b;
    EXPECT_EQ(f.faceCase, c.iPlus + 2 * c.jMinus + 4 * c.kPlus);
  }
}

TEST_F(ProjectionTest, RotationDragTurnsByPointerMotion) {
  StillAt(s, 1.0, 0.5);
  s.m_drag = 1;
  s.m_anchor = POINT{100, 100};
  s.m_cur = POINT{110, 90};
  s.RenderFrame(1);
  EXPECT_DOUBLE_EQ(s.m_fa, 1.0 + std::sin(0.5) * -10 * 0.003);
  EXPECT_DOUBLE_EQ(s.m_fb, 0.5 - 10 * 0.003);
  EXPECT_EQ(s.m_anchor.x, 110);
  EXPECT_EQ(s.m_anchor.y, 90);

  // Not moved: nothing turns.
  const double a = s.m_fa, b = s.m_fb;
  s.RenderFrame(1);
  EXPECT_EQ(s.m_fa, a);
  EXPECT_EQ(s.m_fb, b);

  // Without the 3-D option the drag turns only the frame in which the pointer moved.
  s.m_threeD = 0;
  s.m_cur = POINT{120, 90};
  s.RenderFrame(1);
  EXPECT_DOUBLE_EQ(s.m_fb, g_pi - 10 * 0.003);
  s.RenderFrame(1);
  EXPECT_EQ(s.m_fb, g_pi);
}

// The cube's corners abc as the frame sees them: displacement on screen and depth toward the
// viewer (along stepX x stepY, the direction in which nearer places lie).
struct CubeCorners {
  DoublePoint at[8];
  double depth[8];
  explicit CubeCorners(const CCubes& s) {
    const double d[3] = {s.m_stepX[1] * s.m_stepY[2] - s.m_stepX[2] * s.m_stepY[1],
                         s.m_stepX[2] * s.m_stepY[0] - s.m_stepX[0] * s.m_stepY[2],
                         s.m_stepX[0] * s.m_stepY[1] - s.m_stepX[1] * s.m_stepY[0]};
    for (int c = 0; c < 8; ++c) {
      const int a = (c >> 2) & 1, b = (c >> 1) & 1, w = c & 1;
      at[c].x = -a * s.m_edgeX[0] + b * s.m_edgeX[1] - w * s.m_edgeX[2];
      at[c].y = -a * s.m_edgeY[0] + b * s.m_edgeY[1];
      // Lattice offset of the corner: -a r along i, +b r along j, -w r along k.
      depth[c] = s.m_cubeRatio * (-a * d[0] + b * d[1] - w * d[2]);
    }
  }
  // Which corner a displacement is, or -1.
  int Find(const DoublePoint& p) const {
    int found = -1;
    for (int c = 0; c < 8; ++c)
      if (std::fabs(p.x - at[c].x) < 1e-9 && std::fabs(p.y - at[c].y) < 1e-9) found = c;
    return found;
  }
};

int Neighbours(int a, int b) {
  const int x = a ^ b;
  return x == 1 || x == 2 || x == 4;
}

double Cross(const DoublePoint& o, const DoublePoint& a, const DoublePoint& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// For views of every facing case: the faces meet at the nearest corner, the outline runs round
// the silhouette and then draws the three edges at the nearest corner, and the facing flags
// agree with the depth.
TEST_F(ProjectionTest, CubeShapeFollowsTheNearestCorner) {
  std::set<int> cases;
  for (double a : {0.4, 2.0, 3.5, 5.0})
    for (double b : {0.3, 2.0, 4.0, 5.5}) {
      StillAt(s, a, b);
      s.m_relSize[0] = 6;
      s.UpdateScale();
      CCubes::FrameState f;
      s.ProjectView(f);
      cases.insert(f.faceCase);
      const CubeCorners cube(s);
      SCOPED_TRACE(testing::Message() << "a " << a << " b " << b << " case " << f.faceCase);

      int nearest = 0, farthest = 0;
      for (int c = 1; c < 8; ++c) {
        if (cube.depth[c] > cube.depth[nearest]) nearest = c;
        if (cube.depth[c] < cube.depth[farthest]) farthest = c;
      }
      // +i sides face the viewer when the nearest corner has a = 0, and so on.
      EXPECT_EQ(f.iPlusFacing, ((nearest >> 2) & 1) == 0);
      EXPECT_EQ(f.jMinusFacing, ((nearest >> 1) & 1) == 0);
      EXPECT_EQ(f.kPlusFacing, (nearest & 1) == 0);

      // Face f holds the four corners sharing the nearest corner's digit along axis f, as a
      // ring of cube edges starting at the corner with the other two digits 0.
      const int axisBit[3] = {4, 2, 1};
      for (int face = 0; face < 3; ++face) {
        int ring[5];
        for (int n = 0; n < 5; ++n) ring[n] = cube.Find(s.m_face[face][n]);
        EXPECT_EQ(ring[0], nearest & axisBit[face]) << face;
        EXPECT_EQ(ring[4], ring[0]) << face;
        for (int n = 0; n < 4; ++n) {
          ASSERT_GE(ring[n], 0);
          EXPECT_EQ(ring[n] & axisBit[face], nearest & axisBit[face]) << face << " " << n;
          EXPECT_TRUE(Neighbours(ring[n], ring[n + 1])) << face << " " << n;
        }
      }

      int o[11];
      for (int n = 0; n < 11; ++n) o[n] = cube.Find(s.m_outline[n]);
      EXPECT_EQ(o[6], o[0]);
      EXPECT_EQ(o[7], nearest);
      EXPECT_EQ(o[9], nearest);
      EXPECT_EQ(o[8], o[4]);
      EXPECT_EQ(o[10], o[2]);
      std::set<int> hexagon(o, o + 6);
      EXPECT_EQ(hexagon.size(), 6u);
      EXPECT_EQ(hexagon.count(nearest), 0u);
      EXPECT_EQ(hexagon.count(farthest), 0u);
      for (int n = 0; n < 6; ++n) EXPECT_TRUE(Neighbours(o[n], o[n + 1])) << n;
      for (int n : {0, 2, 4}) EXPECT_TRUE(Neighbours(o[n], nearest)) << n;
      // The hexagon is convex and holds the two hidden-in-projection corners: the silhouette.
      const double turn = Cross(s.m_outline[0], s.m_outline[1], s.m_outline[2]);
      for (int n = 0; n < 6; ++n) {
        const DoublePoint& p = s.m_outline[n];
        const DoublePoint& q = s.m_outline[n + 1];
        EXPECT_GT(Cross(p, q, s.m_outline[(n + 2) % 6]) * turn, 0.0) << n;
        EXPECT_GT(Cross(p, q, cube.at[nearest]) * turn, 0.0) << n;
        EXPECT_GT(Cross(p, q, cube.at[farthest]) * turn, 0.0) << n;
      }
    }
  EXPECT_EQ(cases.size(), 8u);
}

}  // namespace
