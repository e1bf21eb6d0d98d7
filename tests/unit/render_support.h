// Helpers of the rendering tests: scenes with and without a window, an exact ray-cast of the
// lattice to check what is in front, and small golden pictures.
#pragma once

#include <gtest/gtest.h>

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/gdi.h"
#include "scene/cubes.h"
#include "tests/support/png.h"

// A scene at its defaults on a drawing area of the given size, never attached to a window.
inline void ResetDetached(CCubes& s, int width, int height) {
  s.m_width = width;
  s.m_height = height;
  s.Reset();
}

// The still view with the 3-D option, at fixed angles.
inline void StillAt(CCubes& s, double a, double b) {
  s.m_still = 1;
  s.m_threeD = 1;
  s.m_fa = a;
  s.m_fb = b;
}

// A scene attached to a host window; the frames' pictures land in that window.
class AttachedScene {
 public:
  AttachedScene(int width, int height) : m_window(CreateHostWindow("render test", width, height)) {
    m_ok = scene.Create(0, 0, width, height, m_window) == 1;
  }
  ~AttachedScene() { DestroyWindow(m_window); }
  AttachedScene(const AttachedScene&) = delete;
  AttachedScene& operator=(const AttachedScene&) = delete;

  bool ok() const { return m_ok; }
  HWND window() const { return m_window; }
  // The window's picture, 0xFFRRGGBB, as the last frame copied it.
  std::uint32_t At(int x, int y) const {
    return m_window->pixels[static_cast<std::size_t>(y) * m_window->clientWidth + x];
  }
  const std::uint32_t* Pixels() const { return m_window->pixels.data(); }
  int Width() const { return m_window->clientWidth; }
  int Height() const { return m_window->clientHeight; }

  CCubes scene;

 private:
  HWND m_window;
  bool m_ok = false;
};

// Renders one frame and hands back its frame-local values, hit included, with the origin of
// the first pass (the passes move it on by the slice offset).
inline CCubes::FrameState RunFrame(CCubes& s) {
  CCubes::FrameState f;
  s.ProjectView(f);
  const double ox = f.originX, oy = f.originY;
  s.DrawFrame(f);
  f.originX = ox;
  f.originY = oy;
  return f;
}

// The screen point of place (i, j, k) for a pass with origin (ox, oy).
inline void PlacePoint(const CCubes& s, double i, double j, double k, double ox, double oy,
                       double* x, double* y) {
  *x = ox + i * s.m_stepX[0] + j * s.m_stepX[1] + k * s.m_stepX[2];
  *y = oy + i * s.m_stepY[0] + j * s.m_stepY[1];
}

// An exact reference of what the viewer sees: the view maps lattice space onto the screen and
// a depth that grows toward the viewer along stepX x stepY. The ray through a screen point is
// intersected with every drawn cube of layer 0; the cube whose part on the ray lies nearest
// wins. Cube (i, j, k) spans i - r .. i, j .. j + r, k - r .. k.
struct RayCaster {
  double m[3][3];  // rows: stepX, stepY, depth direction
  double inv[3][3];
  double ox, oy, r;

  RayCaster(const CCubes& s, double originX, double originY) : ox(originX), oy(originY) {
    r = s.m_cubeRatio;
    for (int n = 0; n < 3; ++n) {
      m[0][n] = s.m_stepX[n];
      m[1][n] = s.m_stepY[n];
    }
    m[2][0] = m[0][1] * m[1][2] - m[0][2] * m[1][1];
    m[2][1] = m[0][2] * m[1][0] - m[0][0] * m[1][2];
    m[2][2] = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b) {
        const int a1 = (a + 1) % 3, a2 = (a + 2) % 3, b1 = (b + 1) % 3, b2 = (b + 2) % 3;
        inv[b][a] = (m[a1][b1] * m[a2][b2] - m[a1][b2] * m[a2][b1]) / det;
      }
  }

  // Lattice point at screen (x, y) and depth t.
  void Lattice(double x, double y, double t, double p[3]) const {
    const double v[3] = {x - ox, y - oy, t};
    for (int a = 0; a < 3; ++a) p[a] = inv[a][0] * v[0] + inv[a][1] * v[1] + inv[a][2] * v[2];
  }

  // The nearest depth at which the ray through (x, y) is inside cube (i, j, k), or false.
  bool Hit(double x, double y, int i, int j, int k, double* nearest) const {
    double p0[3];
    Lattice(x, y, 0.0, p0);
    return HitFrom(p0, i, j, k, nearest);
  }

  // The same for the ray through lattice point p0, running along the depth direction.
  bool HitFrom(const double p0[3], int i, int j, int k, double* nearest) const {
    const double lo[3] = {i - r, static_cast<double>(j), k - r};
    const double hi[3] = {static_cast<double>(i), j + r, static_cast<double>(k)};
    double t0 = -1e300, t1 = 1e300;
    for (int a = 0; a < 3; ++a) {
      const double d = inv[a][2];
      if (std::fabs(d) < 1e-300) {
        if (p0[a] < lo[a] || p0[a] > hi[a]) return false;
        continue;
      }
      double ta = (lo[a] - p0[a]) / d, tb = (hi[a] - p0[a]) / d;
      if (ta > tb) std::swap(ta, tb);
      t0 = std::fmax(t0, ta);
      t1 = std::fmin(t1, tb);
      if (t0 > t1) return false;
    }
    *nearest = t1;
    return true;
  }

  // The front-most drawn cell of layer 0 under (x, y) as i * 36 + j * 6 + k, or -1.
  int Front(const CCubes& s, double x, double y) const {
    double p0[3];
    Lattice(x, y, 0.0, p0);
    int best = -1;
    double bestT = -1e300;
    for (int i = 0; i < s.m_n; ++i)
      for (int j = 0; j < s.m_n; ++j)
        for (int k = 0; k < s.m_n; ++k) {
          const CubeCell& c = s.m_cells[i * 36 + j * 6 + k];
          if (c.layer != 0 || (c.on != 2 && c.on != 3)) continue;
          double t;
          if (HitFrom(p0, i, j, k, &t) && t > bestT) {
            bestT = t;
            best = i * 36 + j * 6 + k;
          }
        }
    return best;
  }

  // Like Front, but -2 unless every point within margin pixels sees the same cell: points
  // near a silhouette are left out, where pixel truncation decides.
  int FrontClear(const CCubes& s, double x, double y, double margin) const {
    const int c = Front(s, x, y);
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (Front(s, x + dx * margin, y + dy * margin) != c) return -2;
    return c;
  }
};

// Whether (px, py) lies within margin pixels of the three edges drawn across the front of the
// cube of place (i, j, k), from its nearest corner; there the faces meet and truncated corners
// decide.
inline bool NearInnerEdge(const CCubes& s, double ox, double oy, int i, int j, int k, double px,
                          double py, double margin) {
  double cx, cy;
  PlacePoint(s, i, j, k, ox, oy, &cx, &cy);
  const DoublePoint n = s.m_outline[7];
  for (int h : {0, 2, 4}) {
    const double ax = cx + n.x, ay = cy + n.y;
    const double bx = cx + s.m_outline[h].x, by = cy + s.m_outline[h].y;
    const double len2 = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
    double t = len2 > 0 ? ((px - ax) * (bx - ax) + (py - ay) * (by - ay)) / len2 : 0.0;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    const double dx = px - (ax + t * (bx - ax)), dy = py - (ay + t * (by - ay));
    if (dx * dx + dy * dy < margin * margin) return true;
  }
  return false;
}

// 64-bit FNV-1a over the pixels' four bytes each, lowest byte first.
inline std::uint64_t PixelHash(const std::uint32_t* pixels, int width, int height) {
  std::uint64_t h = 14695981039346656037ull;
  const long n = static_cast<long>(width) * height;
  for (long p = 0; p < n; ++p)
    for (int b = 0; b < 4; ++b) {
      h ^= (pixels[p] >> (8 * b)) & 0xFFu;
      h *= 1099511628211ull;
    }
  return h;
}

// Saves the picture as name.png in the build folder, then compares its hash with the one kept
// in tests/data/frame_name.fnv. CUBILON_UPDATE_GOLDEN=1 rewrites the kept hash instead.
inline void ExpectGolden(const char* name, const std::uint32_t* pixels, int width, int height) {
  const std::string png = std::string(CUBILON_TEST_OUT) + "/" + name + ".png";
  EXPECT_TRUE(WritePng(png.c_str(), pixels, width, height)) << png;
  const std::uint64_t hash = PixelHash(pixels, width, height);
  const std::string kept = std::string(CUBILON_TEST_DATA) + "/frame_" + name + ".fnv";
  if (std::getenv("CUBILON_UPDATE_GOLDEN")) {
    std::FILE* f = std::fopen(kept.c_str(), "w");
    ASSERT_NE(f, nullptr) << kept;
    std::fprintf(f, "%016" PRIx64 "\n", hash);
    std::fclose(f);
    return;
  }
  std::FILE* f = std::fopen(kept.c_str(), "r");
  ASSERT_NE(f, nullptr) << "no kept hash " << kept << "; the picture is " << png;
  unsigned long long want = 0;
  const int got = std::fscanf(f, "%llx", &want);
  std::fclose(f);
  ASSERT_EQ(got, 1) << kept;
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIx64, hash);
  EXPECT_EQ(hash, static_cast<std::uint64_t>(want))
      << name << " now hashes to " << text << "; look at " << png;
}

inline std::uint32_t Pixel(COLORREF c) { return PixelFromColor(c); }
