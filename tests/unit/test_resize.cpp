// A scene resized after its attach, and frames that clear and copy only what changed: the
// pictures stay those of frames drawn whole, the state stays, and the memory follows the size.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "render_support.h"
#include "scene/cubes.h"

namespace {

TEST(Resize, KeepsTheSceneAndRemakesTheBackBuffer) {
  HWND window = CreateHostWindow("resize", 300, 200);
  const int objects = GdiLiveObjects();
  {
    CCubes s;
    ASSERT_EQ(s.Create(0, 0, 300, 200, window), 1);
    const int withBuffer = GdiLiveObjects();
    s.RunCommands("ns4 ng1 np3 fa30 tm1", 0);
    s.m_threeD = 1;
    s.GameStep(1, 1, 2, 0);
    s.MarkSlice(2, 0, 0, 0);
    s.m_sliceOffset = POINT{7, -3};
    std::strcpy(s.m_input, "c1");
    s.m_inputLen = 2;
    s.RenderFrame(1);
    // Everything but the size and the scale derived from it, compared byte for byte.
    std::vector<unsigned char> cells(sizeof s.m_cells);
    std::memcpy(cells.data(), s.m_cells, sizeof s.m_cells);
    const double fa = s.m_fa, fb = s.m_fb;
    const int corners = s.m_corners;

    struct Size {
      int width, height;
    } sizes[] = {{640, 360}, {120, 500}, {300, 200}};
    for (const Size& z : sizes) {
      SCOPED_TRACE(z.width);
      SetClientSize(window, z.width, z.height);
      ASSERT_EQ(s.Resize(z.width, z.height), 1);
      EXPECT_EQ(s.m_width, z.width);
      EXPECT_EQ(s.m_height, z.height);
      EXPECT_DOUBLE_EQ(s.m_scale, z.height / 12.0);  // N 4 at zoom 1: three steps a cube
      int bw = 0, bh = 0;
      ASSERT_NE(GdiBitmapPixels(s.m_bitmap, &bw, &bh), nullptr);
      EXPECT_EQ(bw, z.width);
      EXPECT_EQ(bh, z.height);
      EXPECT_EQ(GdiLiveObjects(), withBuffer);  // the old buffer went
      s.RenderFrame(1);
      EXPECT_EQ(std::memcmp(cells.data(), s.m_cells, sizeof s.m_cells), 0);
      EXPECT_EQ(s.m_n, 4);
      EXPECT_EQ(s.m_gameOn, 1);
      EXPECT_EQ(s.m_still, 1);
      EXPECT_EQ(s.m_fa, fa);
      EXPECT_EQ(s.m_fb, fb);
      EXPECT_EQ(s.m_corners, corners);
      EXPECT_EQ(s.m_sliceOffset.x, 7);
      EXPECT_STREQ(s.m_input, "c1");
      // The picture fills the new window: the game's grey in the far corner.
      EXPECT_EQ(window->pixels.back(), Pixel(s.m_bg[0])) << std::hex << window->pixels.back();
    }
    // A size the window layer cannot make leaves no buffer, and frames draw nothing.
    EXPECT_EQ(s.Resize(0, 50), 0);
    EXPECT_EQ(s.m_bitmap, nullptr);
    EXPECT_EQ(GdiLiveObjects(), objects);
    s.RenderFrame(1);
    EXPECT_EQ(s.Resize(80, 60), 1);
  }
  EXPECT_EQ(GdiLiveObjects(), objects);
  // A scene that was never attached has nothing to resize.
  CCubes detached;
  EXPECT_EQ(detached.Resize(100, 100), 0);
  EXPECT_EQ(detached.m_bitmap, nullptr);
  DestroyWindow(window);
}

TEST(Resize, WindowPictureGivesBackItsMemory) {
  HWND window = CreateHostWindow("memory", 2000, 1500);
  EXPECT_GE(window->pixels.capacity(), 2000u * 1500u);
  SetClientSize(window, 40, 30);
  EXPECT_EQ(window->pixels.size(), 40u * 30u);
  EXPECT_LT(window->pixels.capacity(), 2u * 40u * 30u);
  DestroyWindow(window);
}

// Two scenes step through the same script of frames: one clears and copies the changed area,
// the other is made to take the whole area every frame. Their windows must match at every
// frame, through motion, pulls, blinks, colour, size and N changes.
TEST(ChangedArea, FramesMatchFramesDrawnWhole) {
  AttachedScene part(220, 180), whole(220, 180);
  ASSERT_TRUE(part.ok());
  ASSERT_TRUE(whole.ok());
  struct Step {
    int frame;
    const char* commands;  // run on both scenes before that frame
  } steps[] = {
      {0, ""},           {40, "fs1.7"},     {60, "ns3"},        {80, "tm1 np3"},
      {90, "np2"},       {120, "nf4"},      {140, "tm0 cl*1*"}, {170, "ns6 fs0.3"},
      {200, "fx90 fy0"}, {230, "nc31 tm1"}, {260, "tm0 fs1"},
  };
  long copiedRows = 0, wholeRows = 0;
  int resizes = 0;
  for (int frame = 0; frame < 300; ++frame) {
    for (const Step& st : steps)
      if (st.frame == frame) {
        part.scene.RunCommands(st.commands, 0);
        whole.scene.RunCommands(st.commands, 0);
      }
    for (CCubes* s : {&part.scene, &whole.scene}) {
      // A right press in the still view, then a marked row pulled about.
      if (frame == 85) {
        s->m_drag = 4;
        s->m_anchor = s->m_cur = POINT{100, 80};
      }
      if (frame == 95)
        for (int k = 0; k < 3; ++k) s->Cell(0, 1, k).layer = 1;
      if (frame > 95 && frame < 115)
        s->m_sliceOffset = POINT{(frame - 95) * 3, (frame % 7) * 5 - 15};
      if (frame > 115 && frame < 130) s->m_sliceOffset = POINT{(115 - frame) * 4, (frame % 5) * 6};
      if (frame == 150) s->m_blink = 6;               // a decided game flashes
      if (frame == 180) s->m_bg[0] = RGB(0, 0, 153);  // a colour change
      if (frame == 210 || frame == 250) {             // the window resized, both ways
        const int w = frame == 210 ? 310 : 150, h = frame == 210 ? 170 : 200;
        SetClientSize(s == &part.scene ? part.window() : whole.window(), w, h);
        s->Resize(w, h);
        ++resizes;
      }
    }
    whole.scene.m_wholeArea = true;
    part.scene.RenderFrame(1);
    whole.scene.RenderFrame(1);
    ASSERT_EQ(part.Width(), whole.Width());
    const std::size_t n = static_cast<std::size_t>(part.Width()) * part.Height();
    ASSERT_EQ(std::memcmp(part.Pixels(), whole.Pixels(), n * 4), 0) << "frame " << frame;
    copiedRows += part.window()->changed.bottom - part.window()->changed.top;
    wholeRows += part.Height();
  }
  EXPECT_EQ(resizes, 4);
  // The moving view at its start size changes a small part of the picture each frame.
  EXPECT_LT(copiedRows, wholeRows * 3 / 4);
}

TEST(ChangedArea, StillPictureChangesNothing) {
  AttachedScene a(200, 160);
  CCubes& s = a.scene;
  s.RunCommands("ns4 tm1", 0);
  s.RenderFrame(1);
  const unsigned serial = a.window()->pictureSerial;
  for (int frame = 0; frame < 3; ++frame) {
    s.RenderFrame(1);
    const RECT& c = a.window()->changed;
    EXPECT_TRUE(c.left >= c.right || c.top >= c.bottom) << frame;
  }
  EXPECT_EQ(a.window()->pictureSerial, serial + 3);  // still one copy a frame
  // The moving view changes at most the box around its lattice, not the whole area.
  s.DoCommand("tm0");
  s.RenderFrame(1);
  const RECT& c = a.window()->changed;
  EXPECT_GT(c.bottom - c.top, 10);
  EXPECT_LT(static_cast<long>(c.right - c.left) * (c.bottom - c.top), 200L * 160 / 2);
}

}  // namespace

namespace {

// The frame as drawn place by place through DrawPlace, each polygon with the memory context's
// black border, the whole area cleared: what RenderFrame's passes must match pixel for pixel.
void ReferenceFrame(CCubes& s) {
  CCubes::FrameState f;
  s.ProjectView(f);
  s.BeginSurfaceFrame();
  s.FillArea(s.m_bg[s.m_blink & 1]);
  const int n = s.m_n;
  double ox = f.originX, oy = f.originY;
  for (int pass = 0; pass <= (s.m_still != 0 ? 1 : 0); ++pass) {
    for (int u = -1; u <= n; ++u) {
      const int j = f.jMinusFacing ? (n - 1) - u : u;
      for (int v = -1; v <= n; ++v) {
        const int k = f.kPlusFacing ? v : (n - 1) - v;
        for (int w = -1; w <= n; ++w) {
          const int i = f.iPlusFacing ? w : (n - 1) - w;
          if (i >= 0 && i < n && j >= 0 && j < n && k >= 0 && k < n) {
            const CubeCell& c = s.Cell(i, j, k);
            if (c.layer == pass) s.DrawPlace(i, j, k, ox, oy, c.color, c.on);
          } else if (pass == 0) {
            COLORREF color;
            if (CornerMarkerAt(i, j, k, n, s.m_corners, &color))
              s.DrawPlace(i, j, k, ox, oy, color, 3);
          }
        }
      }
    }
    ox += s.m_sliceOffset.x;
    oy += s.m_sliceOffset.y;
  }
  s.EndSurfaceFrame();
}

// The passes leave out the border of each polygon that its outline paints over; the pictures
// stay those of polygons with borders: solid cubes, markers, wire frames and the cores of a
// winning line, in turned and moving views.
TEST(ChangedArea, BorderlessPolygonsGiveTheSamePicture) {
  const char* const setups[] = {"", "ns3 tm1", "ns4 nf7 cl*2* tm1", "ns3 ng1 tm1"};
  for (const char* setup : setups) {
    SCOPED_TRACE(setup);
    AttachedScene a(180, 150), b(180, 150);
    for (CCubes* s : {&a.scene, &b.scene}) {
      s->RunCommands(setup, 0);
      s->m_threeD = 1;
      s->m_fa = 0.6;
      s->m_fb = 2.2;
      s->m_corners = 31;
      if (s->m_gameOn != 0) {  // White wins along a row: the row's cubes carry cores
        const int moves[5][3] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {2, 0, 0}};
        for (const auto& m : moves) s->GameStep(1, m[0], m[1], m[2]);
        s->m_blink = 0;
      }
    }
    if (a.scene.m_gameOn != 0) {
      ASSERT_GT(a.scene.m_winLength, 0);
    }
    for (int frame = 0; frame < 4; ++frame) {
      a.scene.RenderFrame(1);
      ReferenceFrame(b.scene);
      const std::size_t n = static_cast<std::size_t>(a.Width()) * a.Height();
      ASSERT_EQ(std::memcmp(a.Pixels(), b.Pixels(), n * 4), 0) << "frame " << frame;
    }
  }
}

}  // namespace
