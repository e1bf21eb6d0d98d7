// The drawing layer: fills, even-odd polygons, stepped lines and clipping checked against
// plain references, object and context bookkeeping, copies into windows, and the PNG writer.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/gdi.h"
#include "platform/win.h"
#include "tests/support/png.h"

namespace {

constexpr std::uint32_t kBack = 0xFF000000u;  // a new bitmap is black
constexpr COLORREF kRed = 0x0000FF;
constexpr std::uint32_t kRedPixel = 0xFFFF0000u;
constexpr COLORREF kGreen = 0x00FF00;
constexpr std::uint32_t kGreenPixel = 0xFF00FF00u;

// A memory context with its own bitmap, as the scene composes a frame.
class Canvas {
 public:
  Canvas(int width, int height) : width_(width), height_(height) {
    HDC screen = GetDC(nullptr);
    dc_ = CreateCompatibleDC(screen);
    bitmap_ = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    standIn_ = SelectObject(dc_, bitmap_);
  }
  ~Canvas() {
    SelectObject(dc_, standIn_);
    DeleteDC(dc_);
    DeleteObject(bitmap_);
  }
  HDC dc() const { return dc_; }
  HBITMAP bitmap() const { return bitmap_; }
  std::uint32_t At(int x, int y) const {
    int w, h;
    const std::uint32_t* p = GdiBitmapPixels(bitmap_, &w, &h);
    return p[y * w + x];
  }
  std::vector<std::uint32_t> Pixels() const {
    int w, h;
    const std::uint32_t* p = GdiBitmapPixels(bitmap_, &w, &h);
    return std::vector<std::uint32_t>(p, p + w * h);
  }
  void Clear(std::uint32_t pixel) {
    int w, h;
    std::uint32_t* p = GdiPixels(dc_, &w, &h);
    std::fill(p, p + w * h, pixel);
  }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_, height_;
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ standIn_;
};

// Selects a pen and a brush for the lifetime of the object and deletes the created ones.
class Tools {
 public:
  Tools(HDC dc, HPEN pen, HBRUSH brush) : dc_(dc), pen_(pen), brush_(brush) {
    oldPen_ = SelectObject(dc, pen);
    oldBrush_ = SelectObject(dc, brush);
  }
  ~Tools() {
    SelectObject(dc_, oldPen_);
    SelectObject(dc_, oldBrush_);
    DeleteObject(pen_);  // fails harmlessly for stock objects
    DeleteObject(brush_);
  }

 private:
  HDC dc_;
  HPEN pen_, oldPen_;
  HBRUSH brush_, oldBrush_;
};

std::string Where(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// Even-odd rule at the centre of pixel (x, y), in doubled coordinates and exact integers:
// counts the edges crossed to the right of the centre.
bool InsideEvenOdd(const std::vector<POINT>& poly, int x, int y) {
  __int128 px = 2 * __int128{x} + 1, py = 2 * __int128{y} + 1;
  bool inside = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    __int128 xi = 2 * __int128{poly[i].x}, yi = 2 * __int128{poly[i].y};
    __int128 xj = 2 * __int128{poly[j].x}, yj = 2 * __int128{poly[j].y};
    if ((yi > py) == (yj > py)) continue;
    // Is px left of the crossing xi + (py - yi) (xj - xi) / (yj - yi)?
    __int128 lhs = (px - xi) * (yj - yi), rhs = (py - yi) * (xj - xi);
    if (yj > yi ? lhs < rhs : lhs > rhs) inside = !inside;
  }
  return inside;
}

// The one-pixel line rule: step i of max(|dx|, |dy|) steps sits i along the major axis and
// round(i * minor / major), halves away from the start, along the minor one; the end point
// is not a step.
struct LineStep {
  long long x, y;
};
LineStep StepAt(long long x0, long long y0, long long x1, long long y1, long long i) {
  long long dx = x1 - x0, dy = y1 - y0;
  long long adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
  if (adx >= ady) {
    long long o = static_cast<long long>((2 * __int128{i} * ady + adx) / (2 * __int128{adx}));
    return {x0 + sx * i, y0 + sy * o};
  }
  long long o = static_cast<long long>((2 * __int128{i} * adx + ady) / (2 * __int128{ady}));
  return {x0 + sx * o, y0 + sy * i};
}
long long Steps(long long x0, long long y0, long long x1, long long y1) {
  return std::max(x1 > x0 ? x1 - x0 : x0 - x1, y1 > y0 ? y1 - y0 : y0 - y1);
}

// The picture a line leaves in a width x height bitmap, stepped unclipped through a canvas
// that has a wide margin round the bitmap (every step of these lines lands in the canvas).
std::vector<std::uint32_t> SteppedUnclipped(int width, int height, int margin, POINT a, POINT b) {
  int cw = width + 2 * margin, ch = height + 2 * margin;
  static std::vector<std::uint32_t> canvas;  // kept blank between calls
  if (canvas.size() != static_cast<std::size_t>(cw) * ch)
    canvas.assign(static_cast<std::size_t>(cw) * ch, kBack);
  long long n = Steps(a.x, a.y, b.x, b.y);
  auto paint = [&](std::uint32_t pixel) {
    for (long long i = 0; i < n; ++i) {
      LineStep s = StepAt(a.x, a.y, b.x, b.y, i);
      canvas.at(static_cast<std::size_t>((s.y + margin) * cw + (s.x + margin))) = pixel;
    }
  };
  paint(kRedPixel);
  std::vector<std::uint32_t> out;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) out.push_back(canvas[(y + margin) * cw + x + margin]);
  }
  paint(kBack);
  return out;
}

// The same picture for lines far too long to step: each column (or row, for steep lines)
// of the bitmap is one step at most, found from the rule directly.
std::vector<std::uint32_t> LineByColumns(int width, int height, POINT a, POINT b) {
  std::vector<std::uint32_t> out(static_cast<std::size_t>(width) * height, kBack);
  long long dx = static_cast<long long>(b.x) - a.x, dy = static_cast<long long>(b.y) - a.y;
  bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
  long long n = Steps(a.x, a.y, b.x, b.y);
  int majorSize = xMajor ? width : height;
  for (int m = 0; m < majorSize; ++m) {
    long long ax = a.x, ay = a.y;
    long long i = xMajor ? (dx < 0 ? ax - m : m - ax) : (dy < 0 ? ay - m : m - ay);
    if (i < 0 || i >= n) continue;
    LineStep s = StepAt(a.x, a.y, b.x, b.y, i);
    if (s.x >= 0 && s.x < width && s.y >= 0 && s.y < height) out[s.y * width + s.x] = kRedPixel;
  }
  return out;
}

void DrawLine(const Canvas& c, POINT a, POINT b) {
  MoveToEx(c.dc(), a.x, a.y, nullptr);
  LineTo(c.dc(), b.x, b.y);
}

// ---- fills ---------------------------------------------------------------------------------

TEST(Raster, FillRectCoversHalfOpenRectangleClipped) {
  const RECT cases[] = {
      {2, 3, 7, 8},
      {-5, -5, 4, 3},
      {15, 6, 40, 40},
      {-100, 2, 100, 4},
      {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
      {5, 5, 5, 9},
      {8, 2, 3, 6},  // empty, inverted
      {INT_MAX - 1, 0, INT_MAX, 5},
      {0, INT_MIN, 3, INT_MIN + 2},
  };
  Canvas c(20, 10);
  HBRUSH red = CreateSolidBrush(kRed);
  for (const RECT& r : cases) {
    SCOPED_TRACE(Where(r.left, r.top) + "-" + Where(r.right, r.bottom));
    c.Clear(kBack);
    EXPECT_EQ(FillRect(c.dc(), &r, red), 1);
    for (int y = 0; y < c.height(); ++y) {
      for (int x = 0; x < c.width(); ++x) {
        bool in = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
        ASSERT_EQ(c.At(x, y), in ? kRedPixel : kBack) << Where(x, y);
      }
    }
  }
  RECT all = {0, 0, 20, 10};
  c.Clear(kBack);
  EXPECT_EQ(FillRect(c.dc(), &all, GetStockObject(NULL_BRUSH)), 1);  // draws nothing
  EXPECT_EQ(c.At(0, 0), kBack);
  EXPECT_EQ(FillRect(c.dc(), &all, GetStockObject(BLACK_PEN)), 0);  // not a brush
  EXPECT_EQ(FillRect(c.dc(), nullptr, red), 0);
  DeleteObject(red);
}

// Polygons filled with no pen, so the fill alone is compared with the even-odd rule at
// pixel centres: convex, concave, self-overlapping, on the border, far outside, and with
// coordinates at the ends of the int range.
TEST(Raster, PolygonFillMatchesEvenOddAtPixelCentres) {
  const std::vector<std::vector<POINT>> cases = {
      {{3, 2}, {30, 9}, {11, 25}},                           // triangle
      {{20, 1}, {27, 26}, {6, 10}, {34, 10}, {13, 26}},      // pentagram
      {{2, 2}, {30, 2}, {30, 20}, {16, 8}, {2, 20}},         // concave
      {{2, 2}, {30, 22}, {30, 2}, {2, 22}},                  // bowtie
      {{-10, -8}, {25, 5}, {50, -3}, {44, 40}, {-3, 31}},    // over every border
      {{5, 5}, {6, 5}, {35, 6}, {5, 6}},                     // thin slivers
      {{0, 0}, {1, 27}, {2, 0}, {3, 27}, {4, 0}, {39, 13}},  // steep zig-zag
      {{INT_MIN, INT_MIN}, {INT_MAX, 3}, {7, INT_MAX}},      // huge
      {{INT_MIN, 12}, {INT_MAX, 11}, {INT_MAX, 14}, {INT_MIN, 16}},
      {{-2000000000, -5}, {2000000000, 40}, {17, -2000000000}},
      {{-1000000000, -999999990},
       {1000000007, 1000000020},
       {-1000000000, 1000000000}},                             // long edges
      {{3, -2000000000}, {30, 2000000000}, {-5, 2000000001}},  // through it
      {{10, 10}, {10, 10}, {10, 10}},                          // a point: nothing
  };
  Canvas c(40, 28);
  Tools tools(c.dc(), GetStockObject(NULL_PEN), CreateSolidBrush(kRed));
  for (const auto& poly : cases) {
    SCOPED_TRACE(Where(poly[0].x, poly[0].y) + " ... " + std::to_string(poly.size()) + " points");
    c.Clear(kBack);
    ASSERT_TRUE(Polygon(c.dc(), poly.data(), static_cast<int>(poly.size())));
    for (int y = 0; y < c.height(); ++y) {
      for (int x = 0; x < c.width(); ++x) {
        ASSERT_EQ(c.At(x, y), InsideEvenOdd(poly, x, y) ? kRedPixel : kBack) << Where(x, y);
      }
    }
  }
}

TEST(Raster, PentagramCentreStaysEmptyAndRectanglePolygonMatchesFillRect) {
  Canvas c(40, 28);
  Tools tools(c.dc(), GetStockObject(NULL_PEN), CreateSolidBrush(kRed));
  const POINT star[] = {{20, 1}, {27, 26}, {6, 10}, {34, 10}, {13, 26}};
  ASSERT_TRUE(Polygon(c.dc(), star, 5));
  EXPECT_EQ(c.At(20, 14), kBack);      // the pentagon in the middle is crossed twice
  EXPECT_EQ(c.At(20, 5), kRedPixel);   // top tip
  EXPECT_EQ(c.At(10, 11), kRedPixel);  // left tip

  Canvas ref(40, 28);
  HBRUSH red = CreateSolidBrush(kRed);
  RECT r = {-3, 4, 17, 30};
  FillRect(ref.dc(), &r, red);
  DeleteObject(red);
  c.Clear(kBack);
  const POINT box[] = {{-3, 4}, {17, 4}, {17, 30}, {-3, 30}};
  ASSERT_TRUE(Polygon(c.dc(), box, 4));
  EXPECT_EQ(c.Pixels(), ref.Pixels());
}

TEST(Raster, PolygonBorderIsTheClosedPenPath) {
  Canvas c(12, 10);
  const POINT box[] = {{2, 2}, {8, 2}, {8, 6}, {2, 6}};
  {
    Tools tools(c.dc(), CreatePen(PS_SOLID, 0, kGreen), GetStockObject(NULL_BRUSH));
    ASSERT_TRUE(Polygon(c.dc(), box, 4));
  }
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 12; ++x) {
      bool border =
          (x >= 2 && x <= 8 && (y == 2 || y == 6)) || (y >= 2 && y <= 6 && (x == 2 || x == 8));
      ASSERT_EQ(c.At(x, y), border ? kGreenPixel : kBack) << Where(x, y);
    }
  }
  // A new context fills with the stock white brush and strokes with the one-pixel black pen.
  c.Clear(kRedPixel);
  ASSERT_TRUE(Polygon(c.dc(), box, 4));
  EXPECT_EQ(c.At(8, 6), kBack);  // every vertex is painted, the last one too
  EXPECT_EQ(c.At(5, 2), kBack);
  EXPECT_EQ(c.At(5, 4), 0xFFFFFFFFu);
  EXPECT_EQ(c.At(1, 4), kRedPixel);
  EXPECT_EQ(c.At(9, 4), kRedPixel);

  EXPECT_FALSE(Polygon(c.dc(), box, 1));
  EXPECT_FALSE(Polygon(c.dc(), nullptr, 4));
  std::vector<POINT> tooMany(257, POINT{1, 1});
  EXPECT_FALSE(Polygon(c.dc(), tooMany.data(), 257));
}

// A polygon with a path after it in one call leaves what Polygon, MoveToEx and PolylineTo
// leave one after the other, whichever of the brush and the pen draws nothing: the path is
// in the pen (none without one), over the fill. Each case is drawn twice at two places, so
// the second copy comes from the kept shape. Arguments Polygon or a path refuses draw nothing.
TEST(Raster, PolygonThenPolylineDrawsAsTheCallsInTurn) {
  const POINT box[] = {{2, 2}, {12, 3}, {10, 9}, {3, 8}};
  const POINT path[] = {{2, 2}, {10, 9}, {7, 0}};
  const struct {
    const char* name;
    bool pen, brush;
  } cases[] = {{"pen and brush", true, true}, {"no pen", false, true}, {"no brush", true, false}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    Canvas one(40, 30), calls(40, 30);
    for (Canvas* c : {&one, &calls}) {
      SelectObject(c->dc(), k.pen ? CreatePen(PS_SOLID, 0, kGreen) : GetStockObject(NULL_PEN));
      SelectObject(c->dc(), k.brush ? CreateSolidBrush(kRed) : GetStockObject(NULL_BRUSH));
    }
    for (int dx : {0, 20, 0, 20}) {
      POINT b[4], p[3];
      for (int i = 0; i < 4; ++i) b[i] = POINT{box[i].x + dx, box[i].y + dx / 2};
      for (int i = 0; i < 3; ++i) p[i] = POINT{path[i].x + dx, path[i].y + dx / 2};
      ASSERT_TRUE(PolygonThenPolyline(one.dc(), b, 4, p, 3));
      ASSERT_TRUE(Polygon(calls.dc(), b, 4));
      MoveToEx(calls.dc(), p[0].x, p[0].y, nullptr);
      ASSERT_TRUE(PolylineTo(calls.dc(), p + 1, 2));
      ASSERT_EQ(one.Pixels(), calls.Pixels());
    }
    for (Canvas* c : {&one, &calls}) {
      DeleteObject(SelectObject(c->dc(), GetStockObject(BLACK_PEN)));
      DeleteObject(SelectObject(c->dc(), GetStockObject(WHITE_BRUSH)));
    }
  }
  // The same points split in other places between the polygon and the path, or with the
  // path one point shorter (its last one the first point again, which a key shows as nothing
  // more), are other shapes: none may be painted from what was kept of another.
  const POINT eight[] = {{2, 2}, {12, 3}, {10, 9}, {3, 8}, {2, 2}, {10, 9}, {7, 0}, {2, 2}};
  const struct {
    int first, all;
  } splits[] = {{4, 8}, {4, 7}, {5, 7}, {5, 8}, {3, 7}, {6, 7}, {2, 7}};
  Canvas one(40, 30), calls(40, 30);
  HPEN pen = CreatePen(PS_SOLID, 0, kGreen);
  HBRUSH brush = CreateSolidBrush(kRed);
  for (Canvas* c : {&one, &calls}) {
    SelectObject(c->dc(), pen);
    SelectObject(c->dc(), brush);
  }
  for (const auto& split : splits) {
    for (int dx : {0, 20}) {
      SCOPED_TRACE(std::to_string(split.first) + " of " + std::to_string(split.all) +
                   " in the polygon at " + std::to_string(dx));
      POINT q[8];
      for (int i = 0; i < 8; ++i) q[i] = POINT{eight[i].x + dx, eight[i].y + dx / 2};
      one.Clear(kBack);
      calls.Clear(kBack);
      const int first = split.first, then = split.all - split.first;
      ASSERT_TRUE(PolygonThenPolyline(one.dc(), q, first, q + first, then));
      ASSERT_TRUE(Polygon(calls.dc(), q, first));
      MoveToEx(calls.dc(), q[first].x, q[first].y, nullptr);
      ASSERT_TRUE(PolylineTo(calls.dc(), q + first + 1, then - 1));
      ASSERT_EQ(one.Pixels(), calls.Pixels());
    }
  }
  for (Canvas* c : {&one, &calls}) {
    SelectObject(c->dc(), GetStockObject(BLACK_PEN));
    SelectObject(c->dc(), GetStockObject(WHITE_BRUSH));
  }
  DeleteObject(pen);
  DeleteObject(brush);

  Canvas c(12, 10);
  const std::vector<std::uint32_t> before = c.Pixels();
  EXPECT_FALSE(PolygonThenPolyline(c.dc(), box, 1, path, 3));
  EXPECT_FALSE(PolygonThenPolyline(c.dc(), nullptr, 4, path, 3));
  EXPECT_FALSE(PolygonThenPolyline(c.dc(), box, 4, nullptr, 3));
  EXPECT_FALSE(PolygonThenPolyline(c.dc(), box, 4, path, 0));
  EXPECT_EQ(c.Pixels(), before);
}

// ---- lines ---------------------------------------------------------------------------------

TEST(Raster, PolylineLeavesOnlyTheFinalPointUnpainted) {
  Canvas c(8, 6);
  Tools tools(c.dc(), CreatePen(PS_SOLID, 1, kRed), GetStockObject(WHITE_BRUSH));
  POINT previous = {-1, -1};
  ASSERT_TRUE(MoveToEx(c.dc(), 1, 1, &previous));
  EXPECT_EQ(previous.x, 0);  // a new context starts at (0, 0)
  const POINT path[] = {{5, 1}, {5, 4}};
  ASSERT_TRUE(PolylineTo(c.dc(), path, 2));
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 8; ++x) {
      bool painted = (y == 1 && x >= 1 && x <= 5) || (x == 5 && y >= 1 && y <= 3);
      ASSERT_EQ(c.At(x, y), painted ? kRedPixel : kBack) << Where(x, y);
    }
  }
  ASSERT_TRUE(MoveToEx(c.dc(), 0, 0, &previous));
  EXPECT_EQ(previous.x, 5);
  EXPECT_EQ(previous.y, 4);
  EXPECT_TRUE(PolylineTo(c.dc(), path, 0));
  EXPECT_FALSE(PolylineTo(c.dc(), nullptr, 3));
}

// Lines in every direction, many crossing the border, must leave exactly the pixels that
// the same lines stepped without clipping leave inside the bitmap.
TEST(Raster, ClippedLinesMatchUnclippedStepping) {
  const int w = 40, h = 30, margin = 300;
  std::vector<std::pair<POINT, POINT>> lines = {
      {{-20, 15}, {60, 15}},   {{20, -20}, {20, 50}},   {{-10, -10}, {50, 50}},
      {{45, -3}, {-6, 33}},    {{39, 29}, {39, 29}},    {{0, 0}, {40, 30}},
      {{39, -100}, {38, 200}}, {{-100, 29}, {200, 30}}, {{-1, -1}, {3, 50}},
      {{41, 2}, {-2, 3}},
  };
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> coordinate(-250, 290);
  for (int i = 0; i < 1500; ++i) {
    lines.push_back(
        {{coordinate(random), coordinate(random)}, {coordinate(random), coordinate(random)}});
  }
  std::uniform_int_distribution<int> across(0, w - 1), down(0, h - 1);
  for (int i = 0; i < 500; ++i) {  // wholly inside
    lines.push_back({{across(random), down(random)}, {across(random), down(random)}});
  }
  Canvas c(w, h);
  Tools tools(c.dc(), CreatePen(PS_SOLID, 0, kRed), GetStockObject(WHITE_BRUSH));
  for (const auto& line : lines) {
    c.Clear(kBack);
    DrawLine(c, line.first, line.second);
    ASSERT_EQ(c.Pixels(), SteppedUnclipped(w, h, margin, line.first, line.second))
        << Where(line.first.x, line.first.y) << " to " << Where(line.second.x, line.second.y);
  }
}

// Lines and polygons spanning the whole int range end at once and paint what the rules say.
TEST(Raster, ExtremeCoordinatesClipExactlyAndQuickly) {
  const int w = 24, h = 16;
  const std::vector<std::pair<POINT, POINT>> lines = {
      {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}},
      {{INT_MAX, INT_MIN}, {INT_MIN, INT_MAX}},
      {{-2000000000, 7}, {2000000000, 9}},
      {{5, -2000000000}, {6, 2000000000}},
      {{INT_MIN, 8}, {INT_MAX, 8}},
      {{INT_MIN, 0}, {20, 5}},
      {{INT_MAX, INT_MAX}, {3, 3}},
      {{-1000000007, -999999991}, {1000000009, 1000000033}},
      {{INT_MIN, INT_MAX}, {INT_MAX, INT_MAX}},
      {{INT_MIN + 5, 3}, {INT_MIN + 5, 9}},
  };
  // A window picture whose buffer runs on past the client area: rows there are a canary that
  // a stray write past the last row would change.
  const std::uint32_t canary = 0xFF123456u;
  HWND view = CreateHostWindow("canary", w, h);
  view->pixels.resize(w * h * 3, canary);
  HDC dc = GetDC(view);
  auto tools = std::make_unique<Tools>(dc, CreatePen(PS_SOLID, 0, kRed), CreateSolidBrush(kRed));
  auto start = std::chrono::steady_clock::now();
  for (const auto& line : lines) {
    std::fill_n(view->pixels.begin(), w * h, kBack);
    MoveToEx(dc, line.first.x, line.first.y, nullptr);
    LineTo(dc, line.second.x, line.second.y);
    ASSERT_EQ(std::vector<std::uint32_t>(view->pixels.begin(), view->pixels.begin() + w * h),
              LineByColumns(w, h, line.first, line.second))
        << Where(line.first.x, line.first.y) << " to " << Where(line.second.x, line.second.y);
    ASSERT_EQ(std::count(view->pixels.begin() + w * h, view->pixels.end(), canary), 2 * w * h);
  }
  const POINT huge[] = {
      {INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}};
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(Polygon(dc, huge, 4));
  EXPECT_EQ(std::count(view->pixels.begin(), view->pixels.begin() + w * h, kRedPixel), w * h);
  EXPECT_EQ(std::count(view->pixels.begin() + w * h, view->pixels.end(), canary), 2 * w * h);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(seconds, 1.0);
  tools.reset();
  ReleaseDC(view, dc);
  DestroyWindow(view);
}

// Steps points green into a w x h picture from `from` through all of them, by the rules.
void StepInto(std::vector<std::uint32_t>& out, int w, int h, const std::vector<POINT>& points,
              POINT from) {
  for (const POINT& to : points) {
    for (long long i = 0, n = Steps(from.x, from.y, to.x, to.y); i < n; ++i) {
      LineStep s = StepAt(from.x, from.y, to.x, to.y, i);
      if (s.x >= 0 && s.x < w && s.y >= 0 && s.y < h)
        out[static_cast<std::size_t>(s.y) * w + s.x] = kGreenPixel;
    }
    from = to;
  }
}

// What the rules leave of a polygon filled red (when fill) in a w x h picture, then its
// points stepped green from `from` through all of them.
std::vector<std::uint32_t> FilledAndStepped(int w, int h, const std::vector<POINT>& poly,
                                            POINT from, bool fill) {
  std::vector<std::uint32_t> out(static_cast<std::size_t>(w) * h, kBack);
  for (int y = 0; fill && y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (InsideEvenOdd(poly, x, y)) out[static_cast<std::size_t>(y) * w + x] = kRedPixel;
    }
  }
  StepInto(out, w, h, poly, from);
  return out;
}

// A polygon or a path drawn again at another place is painted from what the raster kept of
// it: every copy must still leave what the rules say. Random shapes of three to nine points
// (self-crossing ones too), each drawn at places wholly inside (kept, then painted again),
// overlapping the border (drawn directly), and on a bitmap of another row length; so many of
// them that the kept shapes outgrow their pool and are dropped on the way. Each is drawn as a
// polygon, as a path, and as a polygon with a path of one to six points after it in one call
// (kept as one shape up to twelve points in all, beyond that as two).
TEST(Raster, ShapesDrawnAgainElsewhereMatchTheRules) {
  auto reference = FilledAndStepped;
  std::mt19937 random(2024);
  std::uniform_int_distribution<int> points(3, 9), size(1, 80), pathPoints(1, 6);
  Canvas a(150, 120), b(97, 120);
  HPEN pen = CreatePen(PS_SOLID, 0, kGreen);
  HBRUSH brush = CreateSolidBrush(kRed);
  for (Canvas* c : {&a, &b}) {
    SelectObject(c->dc(), pen);
    SelectObject(c->dc(), brush);
  }
  for (int shape = 0; shape < 500; ++shape) {
    const int extent = size(random);
    std::uniform_int_distribution<int> coordinate(0, extent);
    std::vector<POINT> base(points(random)), basePath(pathPoints(random));
    for (POINT& p : base) p = POINT{coordinate(random), coordinate(random)};
    for (POINT& p : basePath) p = POINT{coordinate(random), coordinate(random)};
    const struct {
      Canvas* canvas;
      int dx, dy;
    } places[] = {
        {&a, 3, 2}, {&a, 150 - 1 - extent, 120 - 1 - extent}, {&a, 40, 30},
        {&a, 150 - extent / 2, 7}, {&b, 5, 9}, {&a, -extent / 2, 50},
    };
    for (const auto& place : places) {
      std::vector<POINT> poly = base, path = basePath;
      for (POINT& p : poly) p = POINT{p.x + place.dx, p.y + place.dy};
      for (POINT& p : path) p = POINT{p.x + place.dx, p.y + place.dy};
      Canvas& c = *place.canvas;
      SCOPED_TRACE("shape " + std::to_string(shape) + " at " + Where(place.dx, place.dy) +
                   " on " + std::to_string(c.width()));
      c.Clear(kBack);
      ASSERT_TRUE(Polygon(c.dc(), poly.data(), static_cast<int>(poly.size())));
      ASSERT_EQ(c.Pixels(), reference(c.width(), c.height(), poly, poly.back(), true));
      c.Clear(kBack);
      MoveToEx(c.dc(), poly[0].x, poly[0].y, nullptr);
      ASSERT_TRUE(PolylineTo(c.dc(), poly.data() + 1, static_cast<int>(poly.size()) - 1));
      ASSERT_EQ(c.Pixels(), reference(c.width(), c.height(),
                                      std::vector<POINT>(poly.begin() + 1, poly.end()), poly[0],
                                      false));
      c.Clear(kBack);
      ASSERT_TRUE(PolygonThenPolyline(c.dc(), poly.data(), static_cast<int>(poly.size()),
                                      path.data(), static_cast<int>(path.size())));
      std::vector<std::uint32_t> both = reference(c.width(), c.height(), poly, poly.back(), true);
      StepInto(both, c.width(), c.height(), std::vector<POINT>(path.begin() + 1, path.end()),
               path[0]);
      ASSERT_EQ(c.Pixels(), both);
      POINT position;
      MoveToEx(c.dc(), 0, 0, &position);
      ASSERT_EQ(position.x, path.back().x);
      ASSERT_EQ(position.y, path.back().y);
    }
  }
  for (Canvas* c : {&a, &b}) {
    SelectObject(c->dc(), GetStockObject(BLACK_PEN));
    SelectObject(c->dc(), GetStockObject(WHITE_BRUSH));
  }
  DeleteObject(pen);
  DeleteObject(brush);
}

// Shapes whose kept form would need a step wider than 16 bits: a fill broken by twelve rows
// of nothing on rows of 8000 and 8192 pixels (the widest bitmap), beside a plain one. Drawn
// at two places each, the second where a kept copy would be painted.
TEST(Raster, ShapesWithWideStepsStillMatchTheRules) {
  // Rows 14 to 25 of the sliver between the two boxes hold no pixel centre.
  const std::vector<POINT> waist = {{0, 0},  {4, 0},  {4, 2},  {3, 2},  {2, 26}, {4, 26},
                                    {4, 28}, {0, 28}, {0, 26}, {2, 26}, {2, 2},  {0, 2}};
  const std::vector<POINT> quad = {{0, 0}, {9, 1}, {7, 8}, {1, 6}};
  const struct {
    int width, height;
    const std::vector<POINT>* shape;
    POINT at[2];
  } cases[] = {
      {8000, 40, &waist, {{10, 3}, {7000, 11}}},
      {8192, 32, &waist, {{8187, 0}, {5, 2}}},
      {8192, 32, &quad, {{2, 1}, {8180, 20}}},
  };
  HPEN pen = CreatePen(PS_SOLID, 0, kGreen);
  HBRUSH brush = CreateSolidBrush(kRed);
  for (const auto& c : cases) {
    Canvas canvas(c.width, c.height);
    SelectObject(canvas.dc(), pen);
    SelectObject(canvas.dc(), brush);
    for (const POINT& at : c.at) {
      std::vector<POINT> poly = *c.shape;
      for (POINT& p : poly) p = POINT{p.x + at.x, p.y + at.y};
      SCOPED_TRACE(std::to_string(c.width) + " wide, at " + Where(at.x, at.y));
      canvas.Clear(kBack);
      ASSERT_TRUE(Polygon(canvas.dc(), poly.data(), static_cast<int>(poly.size())));
      ASSERT_EQ(canvas.Pixels(), FilledAndStepped(c.width, c.height, poly, poly.back(), true));
      canvas.Clear(kBack);
      MoveToEx(canvas.dc(), poly[0].x, poly[0].y, nullptr);
      ASSERT_TRUE(PolylineTo(canvas.dc(), poly.data() + 1, static_cast<int>(poly.size()) - 1));
      ASSERT_EQ(canvas.Pixels(),
                FilledAndStepped(c.width, c.height,
                                 std::vector<POINT>(poly.begin() + 1, poly.end()), poly[0], false));
    }
    SelectObject(canvas.dc(), GetStockObject(BLACK_PEN));
    SelectObject(canvas.dc(), GetStockObject(WHITE_BRUSH));
  }
  DeleteObject(pen);
  DeleteObject(brush);
}

// ---- objects and contexts ------------------------------------------------------------------

TEST(Objects, CountsReturnToStartAfterCreateSelectDelete) {
  int objects = GdiLiveObjects(), contexts = GdiLiveContexts();
  long taken = GdiContextsTaken(), released = GdiContextsReleased();

  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 16, 8);
  HBRUSH brush = CreateSolidBrush(0x123456);
  HPEN pen = CreatePen(PS_SOLID, 0, 0x654321);
  ASSERT_TRUE(bitmap && brush && pen);
  EXPECT_EQ(GdiLiveObjects(), objects + 3);
  EXPECT_EQ(GdiLiveContexts(), contexts + 2);

  // The objects a new memory context starts with come back from the first selections.
  HGDIOBJ standIn = SelectObject(mem, bitmap);
  ASSERT_NE(standIn, nullptr);
  EXPECT_EQ(SelectObject(mem, brush), GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(SelectObject(mem, pen), GetStockObject(BLACK_PEN));
  EXPECT_EQ(SelectObject(mem, bitmap), bitmap);  // already there: it replaces itself

  // Selected objects cannot be deleted; a bitmap is in one context at a time.
  EXPECT_FALSE(DeleteObject(brush));
  EXPECT_FALSE(DeleteObject(pen));
  EXPECT_FALSE(DeleteObject(bitmap));
  HDC other = CreateCompatibleDC(mem);
  EXPECT_EQ(SelectObject(other, bitmap), nullptr);
  EXPECT_EQ(SelectObject(screen, bitmap), nullptr);  // only memory contexts hold bitmaps
  EXPECT_EQ(SelectObject(other, brush), GetStockObject(WHITE_BRUSH));  // brushes may be shared
  EXPECT_TRUE(DeleteDC(other));

  EXPECT_EQ(SelectObject(mem, GetStockObject(WHITE_BRUSH)), brush);
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_EQ(GdiLiveObjects(), objects + 2);
  // Deleting the context releases what it still holds, as the frame end does.
  EXPECT_TRUE(DeleteDC(mem));
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_TRUE(DeleteObject(bitmap));
  EXPECT_EQ(ReleaseDC(nullptr, screen), 1);

  EXPECT_EQ(GdiLiveObjects(), objects);
  EXPECT_EQ(GdiLiveContexts(), contexts);
  EXPECT_EQ(GdiContextsTaken() - taken, 3);
  EXPECT_EQ(GdiContextsReleased() - released, 3);
}

TEST(Objects, StockObjectsAreNeverCountedOrDeleted) {
  int objects = GdiLiveObjects();
  const int stock[] = {WHITE_BRUSH, BLACK_BRUSH, NULL_BRUSH, WHITE_PEN, BLACK_PEN, NULL_PEN};
  HDC mem = CreateCompatibleDC(nullptr);
  for (int which : stock) {
    HGDIOBJ o = GetStockObject(which);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(GetStockObject(which), o);
    EXPECT_NE(SelectObject(mem, o), nullptr);
    EXPECT_FALSE(DeleteObject(o));
    EXPECT_EQ(GetStockObject(which), o);
  }
  EXPECT_EQ(GetStockObject(3), nullptr);
  EXPECT_EQ(GdiLiveObjects(), objects);
  EXPECT_TRUE(DeleteDC(mem));
  // The stand-in bitmap of a memory context draws nothing and can be selected back.
  HDC a = CreateCompatibleDC(nullptr);
  EXPECT_EQ(GdiPixels(a, nullptr, nullptr), nullptr);
  RECT r = {0, 0, 5, 5};
  EXPECT_EQ(FillRect(a, &r, GetStockObject(BLACK_BRUSH)), 1);
  EXPECT_TRUE(DeleteDC(a));
}

// DC_BRUSH and DC_PEN draw in colours kept per context: white and black in a new one, set
// by SetDCBrushColor and SetDCPenColor (which hand back the colour replaced), for fills,
// polygon borders and lines alike; another context's colours stay; no object is made.
TEST(Objects, ContextBrushAndPenDrawInTheContextsColours) {
  const int objects = GdiLiveObjects();
  Canvas a(12, 8), b(12, 8);
  const RECT all = {0, 0, 12, 8};
  HGDIOBJ dcBrush = GetStockObject(DC_BRUSH), dcPen = GetStockObject(DC_PEN);
  ASSERT_NE(dcBrush, nullptr);
  ASSERT_NE(dcPen, nullptr);
  EXPECT_FALSE(DeleteObject(dcBrush));
  EXPECT_FALSE(DeleteObject(dcPen));
  for (const Canvas* c : {&a, &b}) {
    SelectObject(c->dc(), dcBrush);
    SelectObject(c->dc(), dcPen);
  }
  EXPECT_EQ(FillRect(a.dc(), &all, dcBrush), 1);
  EXPECT_EQ(a.At(5, 5), 0xFFFFFFFFu);  // a new context's brush is white

  EXPECT_EQ(SetDCBrushColor(a.dc(), kGreen), 0xFFFFFFu);
  EXPECT_EQ(SetDCBrushColor(a.dc(), kRed), kGreen);
  EXPECT_EQ(SetDCPenColor(a.dc(), kGreen), 0x000000u);
  const POINT square[4] = {{1, 1}, {9, 1}, {9, 6}, {1, 6}};
  ASSERT_TRUE(Polygon(a.dc(), square, 4));
  EXPECT_EQ(a.At(4, 3), kRedPixel);    // the fill in the brush colour
  EXPECT_EQ(a.At(1, 1), kGreenPixel);  // the border in the pen colour
  EXPECT_EQ(a.At(9, 6), kGreenPixel);
  ASSERT_TRUE(MoveToEx(a.dc(), 0, 7, nullptr));
  ASSERT_TRUE(LineTo(a.dc(), 11, 7));
  EXPECT_EQ(a.At(10, 7), kGreenPixel);

  // The other context kept its own: white brush, black pen.
  b.Clear(kRedPixel);
  ASSERT_TRUE(Polygon(b.dc(), square, 4));
  EXPECT_EQ(b.At(4, 3), 0xFFFFFFFFu);
  EXPECT_EQ(b.At(1, 1), kBack);

  EXPECT_EQ(SetDCBrushColor(reinterpret_cast<HDC>(std::uintptr_t{0x7F}), kRed), CLR_INVALID);
  EXPECT_EQ(SetDCPenColor(nullptr, kRed), CLR_INVALID);
  EXPECT_EQ(GdiLiveObjects(), objects + 2);  // the two canvases' bitmaps, nothing more
}

TEST(Objects, DeadAndStrayHandlesAreRefused) {
  int objects = GdiLiveObjects(), contexts = GdiLiveContexts();
  HDC mem = CreateCompatibleDC(nullptr);
  HBRUSH brush = CreateSolidBrush(kRed);
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_FALSE(DeleteObject(brush));        // double free
  HBRUSH reuse = CreateSolidBrush(kGreen);  // may take the freed slot: the old handle stays dead
  EXPECT_FALSE(DeleteObject(brush));
  EXPECT_EQ(SelectObject(mem, brush), nullptr);
  RECT r = {0, 0, 1, 1};
  EXPECT_EQ(FillRect(mem, &r, brush), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_TRUE(DeleteObject(reuse));

  int local = 0;
  const HGDIOBJ strays[] = {
      nullptr, reinterpret_cast<HGDIOBJ>(&local), reinterpret_cast<HGDIOBJ>(0x12345),
      reinterpret_cast<HGDIOBJ>(~std::uintptr_t{0}), reinterpret_cast<HGDIOBJ>(mem)};
  for (HGDIOBJ stray : strays) {
    EXPECT_FALSE(DeleteObject(stray));
    EXPECT_EQ(SelectObject(mem, stray), nullptr);
    EXPECT_EQ(GdiBitmapPixels(stray, nullptr, nullptr), nullptr);
  }
  EXPECT_EQ(SelectObject(reinterpret_cast<HDC>(&local), GetStockObject(WHITE_BRUSH)), nullptr);
  EXPECT_EQ(CreateCompatibleDC(reinterpret_cast<HDC>(0x4242)), nullptr);
  EXPECT_EQ(CreateCompatibleBitmap(reinterpret_cast<HDC>(brush), 4, 4), nullptr);
  EXPECT_EQ(CreateCompatibleBitmap(mem, 0, 4), nullptr);
  EXPECT_EQ(CreateCompatibleBitmap(mem, 4, -1), nullptr);
  EXPECT_EQ(CreateCompatibleBitmap(mem, INT_MAX, INT_MAX), nullptr);

  EXPECT_EQ(ReleaseDC(nullptr, mem), 0);  // memory contexts are deleted, not released
  EXPECT_TRUE(DeleteDC(mem));
  EXPECT_FALSE(DeleteDC(mem));
  EXPECT_FALSE(MoveToEx(mem, 0, 0, nullptr));
  EXPECT_FALSE(LineTo(mem, 1, 1));
  HDC screen = GetDC(nullptr);
  EXPECT_FALSE(DeleteDC(screen));  // taken with GetDC, so given back with ReleaseDC
  int w = 1;
  EXPECT_FALSE(ReleaseDC(reinterpret_cast<HWND>(&w), screen));
  EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
  EXPECT_EQ(ReleaseDC(nullptr, screen), 0);
  EXPECT_EQ(GetDC(reinterpret_cast<HWND>(&w)), nullptr);  // not a window record
  EXPECT_EQ(GdiLiveObjects(), objects);
  EXPECT_EQ(GdiLiveContexts(), contexts);
}

TEST(Objects, FullTablesRefuseAndRecover) {
  int objects = GdiLiveObjects(), contexts = GdiLiveContexts();
  std::vector<HBRUSH> brushes;
  for (HBRUSH b; (b = CreateSolidBrush(kRed)) != nullptr && brushes.size() < 1000;)
    brushes.push_back(b);
  EXPECT_EQ(GdiLiveObjects(), 64);
  EXPECT_EQ(CreatePen(PS_SOLID, 0, kRed), nullptr);
  std::vector<HDC> dcs;
  for (HDC d; (d = CreateCompatibleDC(nullptr)) != nullptr && dcs.size() < 1000;) dcs.push_back(d);
  EXPECT_EQ(GdiLiveContexts(), 16);
  EXPECT_EQ(GetDC(nullptr), nullptr);
  for (HBRUSH b : brushes) EXPECT_TRUE(DeleteObject(b));
  for (HDC d : dcs) EXPECT_TRUE(DeleteDC(d));
  EXPECT_EQ(GdiLiveObjects(), objects);
  EXPECT_EQ(GdiLiveContexts(), contexts);
  HBRUSH again = CreateSolidBrush(kRed);
  EXPECT_NE(again, nullptr);
  EXPECT_TRUE(DeleteObject(again));
}

// ---- copies into windows -------------------------------------------------------------------

struct PictureLog {
  int calls = 0;
  Window* window = nullptr;
  unsigned serial = 0;
};
void OnPicture(Window* window, void* context) {
  auto* log = static_cast<PictureLog*>(context);
  ++log->calls;
  log->window = window;
  log->serial = window->pictureSerial;
}

TEST(Copy, BitBltIntoWindowCopiesClipsAndNotifies) {
  int contexts = GdiLiveContexts();
  HWND view = CreateHostWindow("view", 30, 20);
  PictureLog log;
  view->onPicture = OnPicture;
  view->onPictureContext = &log;
  Canvas c(30, 20);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 30; ++x)
      GdiPixels(c.dc(), nullptr, nullptr)[y * 30 + x] = 0xFF000000u | (y << 8) | x;
  }

  HDC dc = GetDC(view);
  ASSERT_TRUE(BitBlt(dc, 0, 0, 30, 20, c.dc(), 0, 0, SRCCOPY));
  EXPECT_EQ(view->pixels, c.Pixels());
  EXPECT_EQ(view->pictureSerial, 1u);
  EXPECT_EQ(log.calls, 1);
  EXPECT_EQ(log.window, view);
  EXPECT_EQ(log.serial, 1u);

  // A shifted copy: only what lies inside both pictures moves.
  std::fill(view->pixels.begin(), view->pixels.end(), 0u);
  ASSERT_TRUE(BitBlt(dc, -5, 4, 100, 100, c.dc(), 2, 1, SRCCOPY));
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 30; ++x) {
      int sx = x + 5 + 2, sy = y - 4 + 1;
      bool copied = y >= 4 && sx < 30 && sy < 20;
      ASSERT_EQ(view->pixels[y * 30 + x], copied ? c.At(sx, sy) : 0u) << Where(x, y);
    }
  }
  EXPECT_EQ(log.calls, 2);
  // The copy names the rows it wrote, across the columns it covered; the same copy again
  // finds them all in place and names none, but still announces itself.
  EXPECT_EQ(view->changed.left, 0);
  EXPECT_EQ(view->changed.top, 4);
  EXPECT_EQ(view->changed.right, 23);
  EXPECT_EQ(view->changed.bottom, 20);
  ASSERT_TRUE(BitBlt(dc, -5, 4, 100, 100, c.dc(), 2, 1, SRCCOPY));
  EXPECT_EQ(view->changed.bottom - view->changed.top, 0);
  view->pixels[10 * 30 + 3] = 0u;
  ASSERT_TRUE(BitBlt(dc, -5, 4, 100, 100, c.dc(), 2, 1, SRCCOPY));
  EXPECT_EQ(view->changed.top, 10);
  EXPECT_EQ(view->changed.bottom, 11);
  EXPECT_EQ(log.calls, 4);
  EXPECT_TRUE(BitBlt(dc, INT_MIN, INT_MAX, INT_MAX, INT_MAX, c.dc(), INT_MAX, INT_MIN, SRCCOPY));
  EXPECT_FALSE(BitBlt(dc, 0, 0, 30, 20, c.dc(), 0, 0, 0x00EE0086u));
  EXPECT_EQ(log.calls, 5);

  // Copying into the memory picture touches no window.
  ASSERT_TRUE(BitBlt(c.dc(), 0, 0, 30, 20, dc, 0, 0, SRCCOPY));
  EXPECT_EQ(log.calls, 5);
  EXPECT_EQ(ReleaseDC(view, dc), 1);

  // A context outliving its window draws nothing and is still given back.
  HDC late = GetDC(view);
  EXPECT_TRUE(DestroyWindow(view));
  RECT r = {0, 0, 5, 5};
  EXPECT_EQ(FillRect(late, &r, GetStockObject(WHITE_BRUSH)), 1);
  EXPECT_TRUE(BitBlt(late, 0, 0, 30, 20, c.dc(), 0, 0, SRCCOPY));
  EXPECT_EQ(GdiPixels(late, nullptr, nullptr), nullptr);
  EXPECT_EQ(ReleaseDC(view, late), 1);
  EXPECT_EQ(GdiLiveContexts(), contexts + 1);  // the canvas
}

TEST(Copy, ScreenContextHasNoPixels) {
  HDC screen = GetDC(nullptr);
  int w = -1, h = -1;
  EXPECT_EQ(GdiPixels(screen, &w, &h), nullptr);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, 0);
  const POINT tri[] = {{0, 0}, {10, 0}, {0, 10}};
  EXPECT_TRUE(Polygon(screen, tri, 3));
  Canvas c(4, 4);
  EXPECT_TRUE(BitBlt(c.dc(), 0, 0, 4, 4, screen, 0, 0, SRCCOPY));
  EXPECT_EQ(c.At(0, 0), kBack);
  EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
}

// ---- pictures ------------------------------------------------------------------------------

std::uint32_t Be32(const std::vector<unsigned char>& b, std::size_t at) {
  return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) |
         (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}

std::uint32_t BitwiseCrc(const unsigned char* p, std::size_t n) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < n; ++i) {
    crc ^= p[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Reads the file back: signature, header, chunk checksums, and the stored deflate blocks
// decoded into the rows that must equal the pixels.
TEST(Png, WritesAReadableRgbFile) {
  const int w = 200, h = 120;  // more raw bytes than one stored block holds
  std::vector<std::uint32_t> pixels(w * h);
  for (int i = 0; i < w * h; ++i)
    pixels[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
  std::string path = std::string(CUBILON_TEST_OUT) + "/png_roundtrip.png";
  ASSERT_TRUE(WritePng(path.c_str(), pixels.data(), w, h));
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
  ASSERT_GT(b.size(), 8u);
  const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  ASSERT_EQ(std::memcmp(b.data(), signature, 8), 0);

  std::vector<std::string> types;
  std::vector<unsigned char> z;
  for (std::size_t at = 8; at + 12 <= b.size();) {
    std::uint32_t len = Be32(b, at);
    ASSERT_LE(at + 12 + len, b.size());
    std::string type(b.begin() + at + 4, b.begin() + at + 8);
    EXPECT_EQ(Be32(b, at + 8 + len), BitwiseCrc(&b[at + 4], len + 4)) << type;
    if (type == "IHDR") {
      ASSERT_EQ(len, 13u);
      EXPECT_EQ(Be32(b, at + 8), static_cast<std::uint32_t>(w));
      EXPECT_EQ(Be32(b, at + 12), static_cast<std::uint32_t>(h));
      EXPECT_EQ(b[at + 16], 8);  // bit depth
      EXPECT_EQ(b[at + 17], 2);  // RGB
    }
    if (type == "IDAT") z.insert(z.end(), b.begin() + at + 8, b.begin() + at + 8 + len);
    types.push_back(type);
    at += 12 + len;
  }
  EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));

  ASSERT_GE(z.size(), 6u);
  EXPECT_EQ((z[0] * 256 + z[1]) % 31, 0);
  std::vector<unsigned char> raw;
  std::size_t at = 2;
  for (bool last = false; !last;) {
    ASSERT_LE(at + 5, z.size());
    last = z[at] & 1;
    ASSERT_EQ(z[at] & 6, 0);  // stored
    std::size_t len = z[at + 1] | (z[at + 2] << 8);
    ASSERT_EQ(len ^ 0xFFFFu, static_cast<std::size_t>(z[at + 3] | (z[at + 4] << 8)));
    ASSERT_LE(at + 5 + len, z.size());
    raw.insert(raw.end(), z.begin() + at + 5, z.begin() + at + 5 + len);
    at += 5 + len;
  }
  ASSERT_EQ(raw.size(), static_cast<std::size_t>(h * (1 + 3 * w)));
  std::uint32_t a = 1, s = 0;
  for (unsigned char byte : raw) {
    a = (a + byte) % 65521;
    s = (s + a) % 65521;
  }
  EXPECT_EQ(Be32(z, at), (s << 16) | a);
  for (int y = 0; y < h; ++y) {
    ASSERT_EQ(raw[y * (1 + 3 * w)], 0);
    for (int x = 0; x < w; ++x) {
      const unsigned char* p = &raw[y * (1 + 3 * w) + 1 + 3 * x];
      ASSERT_EQ(0xFF000000u | (p[0] << 16) | (p[1] << 8) | p[2], pixels[y * w + x]) << Where(x, y);
    }
  }
  std::remove(path.c_str());

  EXPECT_FALSE(WritePng(path.c_str(), pixels.data(), 0, 5));
  EXPECT_FALSE(WritePng(path.c_str(), nullptr, 4, 4));
  EXPECT_FALSE(WritePng((std::string(CUBILON_TEST_OUT) + "/no/such/dir/x.png").c_str(),
                        pixels.data(), 4, 4));
}

}  // namespace
