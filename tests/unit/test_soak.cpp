// Soak: a long scripted mix of animation, commands, drags, slice pulls and whole games, after
// which no drawing object or context has leaked and the scene's invariants still hold.
// CUBILON_SOAK_FRAMES sets the number of frames (default 100000); CUBILON_SOAK_LONG=1 runs ten
// times as many and prints the resident memory at the start and the end.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/gdi.h"
#include "scene/cubes.h"
#include "tests/support/redraw_scene.h"

namespace {

long ResidentKiB() {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return -1;
  char line[256];
  long kib = -1;
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, "VmRSS:", 6) == 0) kib = std::strtol(line + 6, nullptr, 10);
  std::fclose(f);
  return kib;
}

// Screen centre of the cube at place (i, j, k) in a still view, from the frame's projection.
POINT CubeCentre(const CCubes& s, int i, int j, int k) {
  const int n = s.m_n;
  const double ox =
      0.5 * s.m_width - 0.5 * n * (s.m_stepX[0] + s.m_stepX[1] + s.m_stepX[2]) + s.m_left;
  const double oy = 0.5 * s.m_height - 0.5 * n * (s.m_stepY[0] + s.m_stepY[1]) + s.m_top;
  const double x = ox + i * s.m_stepX[0] + j * s.m_stepX[1] + k * s.m_stepX[2];
  const double y = oy + i * s.m_stepY[0] + j * s.m_stepY[1];
  // The cube spans one edge toward lower i, one toward higher j and one toward lower k.
  const double cx = x + 0.5 * (-s.m_edgeX[0] + s.m_edgeX[1] - s.m_edgeX[2]);
  const double cy = y + 0.5 * (-s.m_edgeY[0] + s.m_edgeY[1]);
  return POINT{static_cast<int>(cx), static_cast<int>(cy)};
}

void Press(RedrawScene& s, HWND w, UINT down, UINT up, WPARAM flags, POINT from, POINT to) {
  s.HandleInput(w, down, flags, MAKELPARAM(from.x, from.y));
  s.HandleInput(w, WM_MOUSEMOVE, flags, MAKELPARAM(to.x, to.y));
  s.HandleInput(w, up, 0, MAKELPARAM(to.x, to.y));
}

void Type(RedrawScene& s, HWND w, const char* text) {
  for (const char* p = text; *p; ++p) s.HandleInput(w, WM_CHAR, static_cast<unsigned char>(*p), 0);
  s.HandleInput(w, WM_KEYDOWN, VK_RETURN, 0);
}

void ExpectInvariants(const CCubes& s) {
  ASSERT_GE(s.m_n, 1);
  ASSERT_LE(s.m_n, 6);
  for (double v : {s.m_fa, s.m_fb, s.m_fx, s.m_fy, s.m_fz}) {
    ASSERT_TRUE(std::isfinite(v));
    ASSERT_GE(v, 0.0);
    ASSERT_LT(v, 2 * g_pi);
  }
  ASSERT_GE(s.m_drag, 0);
  ASSERT_LE(s.m_drag, 4);
  ASSERT_GE(s.m_inputLen, 0);
  ASSERT_LE(s.m_inputLen, 14);
  ASSERT_EQ(s.m_input[s.m_inputLen], '\0');
}

const char* const kCommands[] = {
    "c1***", "cl***", "cc******", "cc***500", "cb123",   "cf5**", "fa45 fb30",   "da2 db-1",
    "fs1.5", "ns4",   "ns6",      "nf4",      "nc23",    "tc",    "lq",          "l4",
    "np3",   "r",     "fs1e12",   "fa1e300",  "dz1e300", "fs-7",  "ns3 c0*1* x", "r"};

}  // namespace

TEST(Soak, LongMixedRunLeaksNothingAndKeepsInvariants) {
  const char* env = std::getenv("CUBILON_SOAK_FRAMES");
  const bool longMode = std::getenv("CUBILON_SOAK_LONG") != nullptr;
  long target = env ? std::atol(env) : 100000;
  if (longMode) target *= 10;

  g_gameOver = 0;
  const int objectsBefore = GdiLiveObjects();
  const int contextsBefore = GdiLiveContexts();
  const long takenBefore = GdiContextsTaken();
  const long releasedBefore = GdiContextsReleased();
  const long rssStart = ResidentKiB();
  {
    HWND w = CreateHostWindow("soak", 200, 210);
    RedrawScene s;
    ASSERT_EQ(s.Create(0, 0, 200, 210, w), 1);
    long cycle = 0;
    while (s.frames < target) {
      ++cycle;
      // Animation with whatever the last commands left.
      for (int f = 0; f < 200; ++f) s.Frame();
      s.RunCommands(kCommands[cycle % (sizeof kCommands / sizeof kCommands[0])], 0);
      s.DoCommand("r");

      // A rotation drag on the background and a slice pull in the still view.
      s.DoCommand("tm1");
      s.m_pickDims = 1 + static_cast<int>(cycle % 4);
      s.Frame();
      Press(s, w, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, POINT{2, 2}, POINT{40, 30});
      const POINT c = CubeCentre(s, 2, 3, 0);
      Press(s, w, WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON, c, POINT{c.x + 15, c.y - 9});
      s.HandleInput(w, WM_LBUTTONDBLCLK, 0, MAKELPARAM(c.x, c.y));
      Type(s, w, "fa45");
      s.HandleInput(w, WM_KEYDOWN, VK_BACK, 0);
      s.DoCommand("tm0");

      // A whole game at N 3 in the flat still view: White takes the row j = 0, Black j = 1.
      s.m_threeD = 0;
      s.DoCommand("ns3");
      s.RunCommands("ng1 tm1", 0);
      s.Frame();
      int moves = 0;
      for (int m = 0; m < 6 && !g_gameOver; ++m) {
        const POINT p = CubeCentre(s, m / 2, m % 2, 0);
        const int before = TakenPlaces(s);
        s.HandleInput(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        s.HandleInput(w, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
        ASSERT_LE(TakenPlaces(s), before + 1);
        ++moves;
      }
      ASSERT_EQ(g_gameOver, 1) << "cycle " << cycle;
      ASSERT_LE(TakenPlaces(s), moves);
      for (int f = 0; f < 20; ++f) s.Frame();
      s.m_gameOn = 0;
      s.DoCommand("r");
      ExpectInvariants(s);
      if (::testing::Test::HasFatalFailure()) return;
    }
    s.Frame();
    ExpectInvariants(s);
    DestroyWindow(w);
  }
  const long rssEnd = ResidentKiB();
  EXPECT_EQ(GdiLiveObjects(), objectsBefore);
  EXPECT_EQ(GdiLiveContexts(), contextsBefore);
  EXPECT_EQ(GdiContextsTaken() - takenBefore, GdiContextsReleased() - releasedBefore);
  if (longMode)
    std::printf("soak: resident memory %ld KiB at start, %ld KiB at the end\n", rssStart, rssEnd);
}
