// The drawing surface: attaching to a window or an own popup, stock and created brushes and
// pens, the drawing calls, and frames that take and give back exactly what they use.
#include <gtest/gtest.h>

#include <cstring>

#include "render_support.h"
#include "scene/cubes.h"

namespace {

TEST(Surface, CreateTakesTheSizeAndResets) {
  struct Case {
    int width, height, wantWidth, wantHeight;
  } cases[] = {{0, 0, 400, 400}, {123, 77, 123, 77}, {0, 50, 400, 50}};
  for (const Case& c : cases) {
    HWND w = CreateHostWindow("surface", c.wantWidth, c.wantHeight);
    {
      CCubes s;
      ASSERT_EQ(s.Create(3, 4, c.width, c.height, w), 1);
      EXPECT_EQ(s.m_width, c.wantWidth);
      EXPECT_EQ(s.m_height, c.wantHeight);
      EXPECT_EQ(s.m_x, 3);
      EXPECT_EQ(s.m_y, 4);
      EXPECT_EQ(s.m_surface, -1);
      EXPECT_EQ(s.m_hwnd, w);
      EXPECT_EQ(s.m_left, 0);
      EXPECT_EQ(s.m_top, 0);
      EXPECT_EQ(s.m_n, 6);  // reset to the defaults
      int bw = 0, bh = 0;
      EXPECT_NE(GdiBitmapPixels(s.m_bitmap, &bw, &bh), nullptr);
      EXPECT_EQ(bw, c.wantWidth);
      EXPECT_EQ(bh, c.wantHeight);
    }
    DestroyWindow(w);
  }
}

TEST(Surface, OnlyColoursOtherThanWhiteAndBlackMakeObjects) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  const int before = GdiLiveObjects();
  struct Case {
    COLORREF color;
    int made;
  } cases[] = {{0xFFFFFF, 0}, {0x000000, 0}, {0xFFFFFE, 1}, {0x010000, 1}};
  for (const Case& c : cases) {
    SelectBrushColor(dc, c.color);
    EXPECT_EQ(GdiLiveObjects(), before + c.made) << std::hex << c.color;
    RestoreBrush();
    EXPECT_EQ(GdiLiveObjects(), before) << std::hex << c.color;
    SelectPenColor(dc, c.color);
    EXPECT_EQ(GdiLiveObjects(), before + c.made) << std::hex << c.color;
    RestorePen();
    EXPECT_EQ(GdiLiveObjects(), before) << std::hex << c.color;
  }
  // A selection into no context still frees what it made.
  SelectBrushColor(nullptr, 0x123456);
  RestoreBrush();
  EXPECT_EQ(GdiLiveObjects(), before);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
}

TEST(Surface, DrawingCallsPaintTheBackBuffer) {
  AttachedScene a(40, 30);
  CCubes& s = a.scene;
  s.BeginSurfaceFrame();
  s.FillArea(RGB(0, 0, 51));
  // A polyline paints every segment from its first point but not its last point.
  const POINT line[3] = {{2, 2}, {12, 2}, {12, 12}};
  s.DrawPolyline(0x0000FF, line, 3);
  // A polygon is filled and then bordered with the context's default black pen.
  const POINT box[4] = {{20, 10}, {30, 10}, {30, 20}, {20, 20}};
  s.FillPolygon(0x00FF00, box, 4);
  s.EndSurfaceFrame();

  const std::uint32_t blue = Pixel(RGB(0, 0, 51)), red = Pixel(0x0000FF);
  EXPECT_EQ(a.At(0, 0), blue);
  EXPECT_EQ(a.At(39, 29), blue);
  EXPECT_EQ(a.At(2, 2), red);
  EXPECT_EQ(a.At(12, 2), red);
  EXPECT_EQ(a.At(12, 11), red);
  EXPECT_EQ(a.At(12, 12), blue);  // the final point
  EXPECT_EQ(a.At(25, 15), Pixel(0x00FF00));
  EXPECT_EQ(a.At(20, 15), 0xFF000000u);
  EXPECT_EQ(s.m_hdcMem, nullptr);  // contexts live only inside a frame

  // Outside a frame there is nothing to draw into: nothing changes, nothing is made.
  const int objects = GdiLiveObjects();
  s.FillPolygon(0x00FF00, box, 4);
  s.DrawPolyline(0x00FF00, line, 3);
  EXPECT_EQ(GdiLiveObjects(), objects);
}

TEST(Surface, FrameBeforeCreateComputesButDrawsNothing) {
  const long taken = GdiContextsTaken();
  const int objects = GdiLiveObjects();
  CCubes s;
  ResetDetached(s, 300, 300);
  s.m_still = 1;
  s.m_drag = 3;
  s.m_anchor = POINT{1, 1};
  s.RenderFrame(1);
  EXPECT_NE(s.m_stepY[1], 0.0);  // the view is there
  EXPECT_EQ(s.m_drag, 1);        // and the press on the background became a rotation
  EXPECT_EQ(GdiContextsTaken(), taken);
  EXPECT_EQ(GdiLiveObjects(), objects);
}

TEST(Surface, FailedRegistrationLeavesAnInertSurface) {
  const int saved = g_cubesClassState;
  g_cubesClassState = -1;
  const long taken = GdiContextsTaken();
  const int objects = GdiLiveObjects();
  {
    CCubes s;
    EXPECT_EQ(s.Create(0, 0, 50, 60, nullptr), 0);
    EXPECT_EQ(s.m_surface, -1);
    EXPECT_EQ(s.m_width, 50);
    EXPECT_EQ(s.m_height, 60);
    EXPECT_EQ(s.m_hwnd, nullptr);
    EXPECT_EQ(s.m_bitmap, nullptr);
    s.m_n = 6;  // no reset ran; give the frames something to walk
    s.m_scale = 3.0;
    s.m_cubeRatio = 1.0;
    for (int c = 0; c < 216; ++c) s.m_cells[c].on = 3;
    for (int f = 0; f < 3; ++f) s.RenderFrame(1);
    EXPECT_EQ(GdiContextsTaken(), taken);
    EXPECT_EQ(GdiLiveObjects(), objects);
  }
  g_cubesClassState = saved;
}

TEST(Surface, OwnPopupIsMadeShownAndDestroyedWithTheScene) {
  const int saved = g_cubesClassState;
  UnregisterClassA("aaCubes", nullptr);  // a fresh registration, whatever ran before
  g_cubesClassState = 0;
  const int windows = LiveWindowCount();
  const int objects = GdiLiveObjects();
  {
    CCubes s;
    ASSERT_EQ(s.Create(5, 6, 120, 90, nullptr), 1);
    EXPECT_EQ(g_cubesClassState, 1);
    ASSERT_NE(s.m_hwnd, nullptr);
    EXPECT_EQ(LiveWindowCount(), windows + 1);
    const Window& w = *s.m_hwnd;
    EXPECT_EQ(w.className, "aaCubes");
    EXPECT_EQ(w.title, "aaCubes");
    EXPECT_EQ(w.style, 0x80400000u);
    EXPECT_EQ(w.x, 5);
    EXPECT_EQ(w.y, 6);
    EXPECT_EQ(w.clientWidth, 120);
    EXPECT_EQ(w.clientHeight, 90);
    EXPECT_TRUE(w.visible);
    const unsigned serial = w.pictureSerial;
    s.RenderFrame(1);
    EXPECT_EQ(w.pictureSerial, serial + 1);  // one copy per frame
    EXPECT_EQ(w.pixels[0], 0xFF000000u);
    // A second scene finds the class registered and makes its own window.
    CCubes t;
    EXPECT_EQ(t.Create(0, 0, 30, 30, nullptr), 1);
    EXPECT_NE(t.m_hwnd, s.m_hwnd);
    EXPECT_EQ(LiveWindowCount(), windows + 2);
  }
  EXPECT_EQ(LiveWindowCount(), windows);
  EXPECT_EQ(GdiLiveObjects(), objects);
  g_cubesClassState = saved;
}

// Thousands of frames of every kind: each takes its two contexts and gives them back once, and
// nothing made for drawing outlives its call.
TEST(Surface, FramesLeakNothing) {
  const int objects = GdiLiveObjects();
  const int contexts = GdiLiveContexts();
  {
    AttachedScene a(160, 168);
    CCubes& s = a.scene;
    const char* const phases[] = {"r", "tm1 nc31", "nf4 cf*** cb123", "tm0 cl*2*", "ns3 tm1"};
    for (int frame = 0; frame < 3000; ++frame) {
      if (frame % 300 == 0) s.RunCommands(phases[(frame / 300) % 5], 0);
      if (frame % 7 == 0) {
        s.m_drag = 3 + frame % 2;
        s.m_anchor = s.m_cur = POINT{frame % 160, (frame * 3) % 168};
      }
      if (frame % 500 == 0) s.m_blink = 9;
      const long taken = GdiContextsTaken(), released = GdiContextsReleased();
      s.RenderFrame(1);
      ASSERT_EQ(GdiContextsTaken() - taken, 2) << frame;
      ASSERT_EQ(GdiContextsReleased() - released, 2) << frame;
      ASSERT_EQ(GdiLiveContexts(), contexts) << frame;
      ASSERT_EQ(GdiLiveObjects(), objects + 1) << frame;  // the back buffer
    }
  }
  EXPECT_EQ(GdiLiveObjects(), objects);
  EXPECT_EQ(GdiLiveContexts(), contexts);
}

}  // namespace
