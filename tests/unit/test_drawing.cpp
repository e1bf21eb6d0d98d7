// Frame drawing: what the picture shows (background, cubes back to front, edges, markers, the
// pulled slice, blinking), small golden frames, and views that push coordinates to extremes.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "render_support.h"
#include "scene/cubes.h"

namespace {

const std::uint32_t kBlackPixel = 0xFF000000u;
const std::uint32_t kWhitePixel = 0xFFFFFFFFu;
const COLORREF kGrey = RGB(128, 128, 128);  // not among the six colour levels

std::uint32_t CellPixel(int i, int j, int k) { return Pixel(RGB(i * 51, j * 51, k * 51)); }

TEST(TruncToInt, TowardZeroAndSaturating) {
  struct Case {
    double in;
    int out;
  } cases[] = {
      {-0.7, 0},
      {0.7, 0},
      {-1.5, -1},
      {239.9999, 239},
      {std::nan(""), 0},
      {1e300, INT_MAX},
      {-1e300, INT_MIN},
      {2147483647.9, INT_MAX},
      {2147483648.0, INT_MAX},
      {-2147483648.9, INT_MIN},
      {-2147483649.0, INT_MIN},
      {HUGE_VAL, INT_MAX},
      {-HUGE_VAL, INT_MIN},
  };
  for (const Case& c : cases) EXPECT_EQ(TruncToInt(c.in), c.out) << c.in;
}

// The still flat view at 20 pixels a step on 360 x 360: cube (i, j, k) covers the square from
// (240 - 20 i, 120 + 20 j) to 20 pixels right and down, and the layer k = 0 is drawn last.
class FlatPictureTest : public ::testing::Test {
 protected:
  FlatPictureTest() : a(360, 360), s(a.scene) {}
  void SetUp() override {
    ASSERT_TRUE(a.ok());
    s.m_still = 1;
    s.m_threeD = 0;
  }
  static int Left(int i) { return 240 - 20 * i; }
  static int Top(int j) { return 120 + 20 * j; }
  AttachedScene a;
  CCubes& s;
};

TEST_F(FlatPictureTest, BackgroundCubeColoursAndEdges) {
  s.RenderFrame(1);
  EXPECT_EQ(a.At(0, 0), kBlackPixel);
  EXPECT_EQ(a.At(359, 359), kBlackPixel);
  EXPECT_EQ(a.At(Left(2) + 10, Top(3) + 10), CellPixel(2, 3, 0));
  EXPECT_EQ(a.At(Left(5) + 3, Top(0) + 17), CellPixel(5, 0, 0));
  // Edges: the top of the lattice, and the line between two rows inside it.
  EXPECT_EQ(a.At(Left(2) + 10, Top(0)), kWhitePixel);
  EXPECT_EQ(a.At(Left(2) + 10, Top(4)), kWhitePixel);
  EXPECT_EQ(a.At(Left(2) + 10, Top(6) + 1), kBlackPixel);  // just below the lattice
}

TEST_F(FlatPictureTest, OnlySolidCellsOfThePassCoverWhatIsBehind) {
  struct Case {
    const char* what;
    int on, layer;
    std::uint32_t centre;
  } cases[] = {
      {"solid", 3, 0, CellPixel(2, 3, 0)},
      {"wire frame", 2, 0, CellPixel(2, 3, 1)},
      {"empty", 0, 0, CellPixel(2, 3, 1)},
      {"hidden solid", 3, 2, CellPixel(2, 3, 1)},
  };
  for (const Case& c : cases) {
    s.DoCommand("c1***");
    s.Cell(2, 3, 0).on = static_cast<std::int16_t>(c.on);
    s.Cell(2, 3, 0).layer = static_cast<std::int16_t>(c.layer);
    s.RenderFrame(1);
    EXPECT_EQ(a.At(Left(2) + 10, Top(3) + 10), c.centre) << c.what;
  }
}

TEST_F(FlatPictureTest, MarkedSliceIsDrawnLastAndPulled) {
  for (int k = 0; k < 6; ++k) s.Cell(2, 2, k).layer = 1;
  s.m_sliceOffset = POINT{25, 0};
  s.RenderFrame(1);
  EXPECT_EQ(a.At(Left(2) + 10, Top(2) + 10), kBlackPixel);         // its place is empty
  EXPECT_EQ(a.At(Left(2) + 35, Top(2) + 10), CellPixel(2, 2, 0));  // over its neighbours

  // The moving view has one pass: the marked cells are not drawn at all.
  s.m_still = 0;
  s.RenderFrame(1);
  for (int p = 0; p < 360 * 360; ++p)
    for (int k = 0; k < 6; ++k) ASSERT_NE(a.Pixels()[p], CellPixel(2, 2, k)) << p;
}

TEST_F(FlatPictureTest, BlinkSwapsBackgroundAndLineEntries) {
  const COLORREF bg[2] = {RGB(51, 0, 0), RGB(0, 51, 0)};
  const COLORREF fg[2] = {RGB(0, 0, 204), RGB(204, 0, 204)};
  struct Case {
    int blink;
    int frames[3][2];  // background and line entry of three frames in a row
  } cases[] = {
      {1, {{1, 0}, {0, 0}, {0, 0}}},
      {2, {{0, 1}, {1, 0}, {0, 0}}},
      {0, {{0, 0}, {0, 0}, {0, 0}}},
  };
  for (const Case& c : cases) {
    s.m_bg[0] = bg[0];
    s.m_bg[1] = bg[1];
    s.m_fg[0] = fg[0];
    s.m_fg[1] = fg[1];
    s.m_blink = c.blink;
    for (int f = 0; f < 3; ++f) {
      s.RenderFrame(1);
      EXPECT_EQ(a.At(0, 0), Pixel(bg[c.frames[f][0]])) << c.blink << " frame " << f;
      EXPECT_EQ(a.At(Left(2) + 10, Top(0)), Pixel(fg[c.frames[f][1]])) << c.blink << " frame " << f;
    }
    EXPECT_EQ(s.m_blink, 0);
  }
}

// The calm flash holds each colour for m_blinkPace frames: background and lines swap at most
// twice a second, over the same countdown, and end on the usual colours.
TEST_F(FlatPictureTest, CalmFlashHoldsEachPhase) {
  s.m_bg[0] = RGB(51, 0, 0);
  s.m_bg[1] = RGB(0, 51, 0);
  s.m_blinkPace = 10;
  s.m_blink = 100;
  std::vector<int> changes;
  std::uint32_t last = 0;
  for (int f = 0; f < 110; ++f) {
    s.RenderFrame(1);
    if (f > 0 && a.At(0, 0) != last) changes.push_back(f);
    last = a.At(0, 0);
  }
  ASSERT_FALSE(changes.empty());
  for (std::size_t n = 1; n < changes.size(); ++n) EXPECT_GE(changes[n] - changes[n - 1], 10);
  EXPECT_LE(changes.back(), 100);
  EXPECT_EQ(a.At(0, 0), Pixel(s.m_bg[0]));
}

// Centre of the cube drawn for place (i, j, k) in a still view.
POINT CubeCentre(const CCubes& s, const CCubes::FrameState& f, int i, int j, int k) {
  double x, y;
  PlacePoint(s, i, j, k, f.originX, f.originY, &x, &y);
  x += 0.5 * (-s.m_edgeX[0] + s.m_edgeX[1] - s.m_edgeX[2]);
  y += 0.5 * (-s.m_edgeY[0] + s.m_edgeY[1]);
  return POINT{static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
}

// The cubes of the deciding line carry a core in the line colour, blinking with the flash and
// staying after it; other cubes of the winner show their plain colour.
TEST_F(FlatPictureTest, WinningLineCubesCarryACore) {
  s.RunCommands("ns3 ng1", 0);
  s.m_still = 1;
  s.m_threeD = 0;
  s.m_fg[0] = RGB(255, 0, 0);
  for (const auto& m :
       std::vector<std::array<int, 3>>{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {2, 0, 0}})
    s.GameStep(1, m[0], m[1], m[2]);
  ASSERT_EQ(g_gameOver, 1);
  ASSERT_EQ(s.m_winLength, 3);
  bool sawLineColour = false, sawWhite = false;
  for (int f = 0; f < 105; ++f) {
    const CCubes::FrameState frame = RunFrame(s);
    const POINT won = CubeCentre(s, frame, 1, 0, 0);
    const POINT plain = CubeCentre(s, frame, 0, 1, 0);  // Black's, not on the line
    const std::uint32_t core = a.At(won.x, won.y);
    sawLineColour |= core == Pixel(RGB(255, 0, 0));
    sawWhite |= core == kWhitePixel;
    EXPECT_EQ(a.At(plain.x, plain.y), kBlackPixel) << f;
  }
  EXPECT_TRUE(sawLineColour && sawWhite) << "the core blinks with the flash";
  const CCubes::FrameState frame = RunFrame(s);
  for (int i = 0; i < 3; ++i) {
    const POINT c = CubeCentre(s, frame, i, 0, 0);
    EXPECT_EQ(a.At(c.x, c.y), Pixel(RGB(255, 0, 0))) << i << ": the core stays after the flash";
  }
  s.GameStep(0, 0, 0, 0);
  EXPECT_EQ(s.m_winLength, 0);
  g_gameOver = 0;
}

TEST(CornerMarkers, EachBitDrawsItsMarker) {
  AttachedScene a(200, 200);
  CCubes& s = a.scene;
  s.DoCommand("ns3");
  s.DoCommand("c0***");  // only the markers remain
  s.m_bg[0] = kGrey;
  StillAt(s, 0.7, 0.5);
  struct Marker {
    int i, j, k, bit;
    COLORREF color;
  } markers[] = {{-1, -1, -1, 8, 0x000000},
                 {3, -1, -1, 1, 0x0000FF},
                 {-1, 3, -1, 2, 0x00FF00},
                 {-1, -1, 3, 4, 0xFF0000},
                 {3, 3, 3, 16, 0xFFFFFF}};
  for (int corners : {23, 8, 31}) {
    s.m_corners = corners;
    const CCubes::FrameState f = RunFrame(s);
    for (const Marker& m : markers) {
      const POINT c = CubeCentre(s, f, m.i, m.j, m.k);
      const std::uint32_t want = (corners & m.bit) ? Pixel(m.color) : Pixel(kGrey);
      EXPECT_EQ(a.At(c.x, c.y), want) << "corners " << corners << " bit " << m.bit;
    }
  }
}

// Back to front: at every pixel clearly inside one cube's silhouette and away from its inner
// edges, the picture shows the cube an exact ray-cast finds nearest; elsewhere the background.
TEST(Traversal, NearestCubeCoversEveryPixel) {
  // One view of each facing case.
  const double views[][2] = {{0.4, 0.3}, {2.0, 0.3}, {3.5, 0.3}, {5.0, 0.3},
                             {0.4, 4.0}, {2.0, 4.0}, {3.5, 4.0}, {5.0, 4.0}};
  for (const auto& view : views) {
    AttachedScene a(300, 300);
    CCubes& s = a.scene;
    s.m_n = 3;
    s.m_relSize[0] = 6;
    s.m_bg[0] = kGrey;
    s.UpdateScale();
    StillAt(s, view[0], view[1]);
    const CCubes::FrameState f = RunFrame(s);
    const RayCaster ray(s, f.originX, f.originY);
    int onCube = 0;
    for (int y = 0; y < 300; y += 3)
      for (int x = 0; x < 300; x += 3) {
        const double px = x + 0.5, py = y + 0.5;  // fills sample pixel centres
        const int want = ray.FrontClear(s, px, py, 3.0);
        if (want == -2) continue;
        if (want < 0) {
          EXPECT_EQ(a.At(x, y), Pixel(kGrey)) << x << "," << y;
          continue;
        }
        const int i = want / 36, j = (want / 6) % 6, k = want % 6;
        if (NearInnerEdge(s, ray.ox, ray.oy, i, j, k, px, py, 3.0)) continue;
        ++onCube;
        EXPECT_EQ(a.At(x, y), CellPixel(i, j, k)) << "view " << view[0] << "," << view[1] << " at "
                                                  << x << "," << y << " cube " << i << j << k;
      }
    EXPECT_GT(onCube, 150) << view[0] << "," << view[1];
  }
}

// Small pictures kept by hash; each is also saved as a PNG next to the test binary.
TEST(GoldenFrames, StillAndMovingViews) {
  {
    AttachedScene a(96, 96);
    CCubes& s = a.scene;
    s.DoCommand("ns3");
    s.m_still = 1;
    s.RenderFrame(1);
    ExpectGolden("still_flat", a.Pixels(), a.Width(), a.Height());
  }
  {
    AttachedScene a(120, 120);
    CCubes& s = a.scene;
    s.RunCommands("ns4 nf6 cl*1* nc31", 0);
    for (int k = 0; k < 4; ++k) s.Cell(3, 0, k).layer = 1;
    s.m_sliceOffset = POINT{9, -6};
    StillAt(s, 0.7, 0.5);
    s.RenderFrame(1);
    ExpectGolden("still_turned", a.Pixels(), a.Width(), a.Height());
  }
  {
    AttachedScene a(120, 126);
    a.scene.RenderFrame(1);
    ExpectGolden("moving", a.Pixels(), a.Width(), a.Height());
  }
  {
    // The default view as the program shows it, for a person to look at.
    AttachedScene a(400, 420);
    for (int f = 0; f < 40; ++f) a.scene.RenderFrame(1);
    const std::string png = std::string(CUBILON_TEST_OUT) + "/default_view.png";
    EXPECT_TRUE(WritePng(png.c_str(), a.Pixels(), a.Width(), a.Height()));
  }
}

// Zoom, angles, phases and sizes far beyond their use push screen points to and past the ends
// of the int range; frames still end, stay inside the bitmap and keep the angles in range.
TEST(ExtremeViews, FramesStayBounded) {
  const char* const setups[] = {"fs1e12",  "fa1e300", "fs-7",    "fs1e300", "fx90 fs40",
                                "nf99999", "da1e300", "dz1e300", "fs1e-300"};
  for (const char* setup : setups) {
    AttachedScene a(120, 120);
    CCubes& s = a.scene;
    s.RunCommands(setup, 0);
    for (int f = 0; f < 3; ++f) s.RenderFrame(1);
    s.DoCommand("tm1");
    s.m_threeD = 1;
    for (int drag : {3, 4, 3}) {
      s.m_drag = drag;
      s.m_anchor = s.m_cur = POINT{60, 60};
      s.RenderFrame(1);
    }
    for (double v : {s.m_fa, s.m_fb, s.m_fx, s.m_fy, s.m_fz}) {
      EXPECT_GE(v, 0.0) << setup;
      EXPECT_LT(v, 2 * g_pi) << setup;
    }
  }
  // Values no command produces: a scale that is not a number, and an infinite one.
  for (double scale : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
    AttachedScene a(64, 64);
    a.scene.m_scale = scale;
    a.scene.RenderFrame(1);
    a.scene.m_still = 1;
    a.scene.m_drag = 3;
    a.scene.RenderFrame(1);
    EXPECT_EQ(a.At(0, 0), kBlackPixel);
  }
}

}  // namespace
