// The raster: fills rectangles and even-odd polygons and steps one-pixel lines into
// 0xFFRRGGBB pixels, clipped to the target, with exact integer arithmetic for any int input.
#include "platform/raster.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace raster {
namespace {

// Products of two coordinate differences can pass 2^63 when points lie far outside the
// picture; such edges and lines take the 128-bit path, all others the 64-bit one.
typedef __int128 Wide;
constexpr std::int64_t kNarrowLimit = std::int64_t{1} << 30;

template <typename T>
T FloorDiv(T a, T b) {  // b > 0
  T q = a / b;
  if (a % b != 0 && a < 0) --q;
  return q;
}

template <typename T>
T CeilDiv(T a, T b) {  // b > 0
  T q = a / b;
  if (a % b != 0 && a > 0) ++q;
  return q;
}

// Fills n pixels with blocks of four (one 16-byte store each) that may overlap: spans up to
// 32 pixels, the most common, take a fixed pattern of stores from the front and from the
// back, longer ones a loop. A plain loop of unknown length (std::fill_n at -O2) stays scalar
// and costs about three times as much, most of it in mispredicted ends of short spans.
inline void FillRow(std::uint32_t* p, std::ptrdiff_t n, std::uint32_t pixel) {
  const std::uint32_t block[4] = {pixel, pixel, pixel, pixel};
  auto put = [&block](std::uint32_t* at) { std::memcpy(at, block, sizeof block); };
  std::uint32_t* end = p + n;
  if (n > 32) {
    for (; p < end - 16; p += 16) {
      put(p);
      put(p + 4);
      put(p + 8);
      put(p + 12);
    }
    n = end - p;  // 1 to 16 left
  }
  if (n >= 16) {
    put(p);
    put(p + 4);
    put(p + 8);
    put(p + 12);
    put(end - 16);
    put(end - 12);
    put(end - 8);
    put(end - 4);
  } else if (n >= 8) {
    put(p);
    put(p + 4);
    put(end - 8);
    put(end - 4);
  } else if (n >= 4) {
    put(p);
    put(end - 4);
  } else if (n > 0) {  // 1 to 3 pixels: first, middle and last cover them all
    p[0] = pixel;
    p[n / 2] = pixel;
    p[n - 1] = pixel;
  }
}

}  // namespace

void FillSpans(const Target& t, int left, int top, int right, int bottom, std::uint32_t pixel) {
  for (int y = top; y < bottom; ++y) {
    FillRow(t.pixels + static_cast<std::size_t>(y) * t.width + left, right - left, pixel);
  }
}

namespace {

// One pixel-wide line from (x0, y0) towards (x1, y1), the end point left out. Along the
// major axis step i (0 <= i < am) sits at m0 + i; the minor offset is
// floor((2 i an + am) / (2 am)), i.e. i * an / am rounded, halves away from the start.
struct LineSteps {
  std::int64_t m0, n0;  // start on the major and the minor axis
  std::int64_t am, an;  // lengths along them
  int sm, sn;           // directions
  std::int64_t majorSize, minorSize;
  // Filled in by ClipSteps: the steps lo ... hi are inside; o and e are the minor offset
  // and the remainder of its division at step lo.
  std::int64_t lo, hi, o, e;
};

// Finds the steps that land inside the target from the formula, so that the stepping loop
// paints exactly the pixels an unclipped stepper would, with no test per pixel. False when
// none does.
bool ClipSteps(LineSteps* s) {
  std::int64_t lo = 0, hi = s->am - 1;
  // Steps whose major coordinate is inside.
  if (s->sm > 0) {
    lo = std::max(lo, -s->m0);
    hi = std::min(hi, s->majorSize - 1 - s->m0);
  } else {
    lo = std::max(lo, s->m0 - (s->majorSize - 1));
    hi = std::min(hi, s->m0);
  }
  // Minor offsets that are inside, then the steps that have them (the offset never falls).
  std::int64_t oLo = s->sn > 0 ? -s->n0 : s->n0 - (s->minorSize - 1);
  std::int64_t oHi = s->sn > 0 ? s->minorSize - 1 - s->n0 : s->n0;
  oLo = std::max<std::int64_t>(oLo, 0);
  oHi = std::min(oHi, s->an);
  if (lo > hi || oLo > oHi) return false;
  std::int64_t am = s->am, an = s->an;
  bool narrow = am <= kNarrowLimit;
  if (an > 0) {
    if (narrow) {
      lo = std::max(lo, CeilDiv((2 * oLo - 1) * am, 2 * an));
      hi = std::min(hi, CeilDiv((2 * oHi + 1) * am, 2 * an) - 1);
    } else {
      lo = std::max(lo,
                    static_cast<std::int64_t>(CeilDiv<Wide>(Wide(2 * oLo - 1) * am, Wide(2 * an))));
      hi = std::min(
          hi, static_cast<std::int64_t>(CeilDiv<Wide>(Wide(2 * oHi + 1) * am, Wide(2 * an)) - 1));
    }
    if (lo > hi) return false;
  }
  if (narrow) {
    std::int64_t z = 2 * lo * an + am;
    s->o = z / (2 * am);
    s->e = z % (2 * am);
  } else {
    Wide z = Wide(2 * lo) * an + am;
    s->o = static_cast<std::int64_t>(z / (2 * am));
    s->e = static_cast<std::int64_t>(z % (2 * am));
  }
  s->lo = lo;
  s->hi = hi;
  return true;
}

}  // namespace

void StepLine(const Target& t, int x0, int y0, int x1, int y1, std::uint32_t pixel) {
  if (t.pixels == nullptr) return;
  std::int64_t dx = std::int64_t{x1} - x0;
  std::int64_t dy = std::int64_t{y1} - y0;
  bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
  std::int64_t dm = xMajor ? dx : dy, dn = xMajor ? dy : dx;
  LineSteps s;
  s.m0 = xMajor ? x0 : y0;
  s.n0 = xMajor ? y0 : x0;
  s.am = dm < 0 ? -dm : dm;
  s.an = dn < 0 ? -dn : dn;
  s.sm = dm < 0 ? -1 : 1;
  s.sn = dn < 0 ? -1 : 1;
  s.majorSize = xMajor ? t.width : t.height;
  s.minorSize = xMajor ? t.height : t.width;
  if (s.am == 0) return;
  std::ptrdiff_t stepMajor = xMajor ? s.sm : std::ptrdiff_t{s.sm} * t.width;
  std::ptrdiff_t stepMinor = xMajor ? std::ptrdiff_t{s.sn} * t.width : s.sn;
  std::uint32_t* px = t.pixels;

  // A line with both ends inside, the common case, needs no clipping and no division.
  bool inside = x0 >= 0 && x1 >= 0 && x0 < t.width && x1 < t.width && y0 >= 0 && y1 >= 0 &&
                y0 < t.height && y1 < t.height;
  if (inside) {
    s.lo = 0;
    s.hi = s.am - 1;
    s.o = 0;
    s.e = s.am;
  } else if (!ClipSteps(&s)) {
    return;
  }

  std::int64_t major = s.m0 + s.sm * s.lo, minor = s.n0 + s.sn * s.o;
  std::int64_t x = xMajor ? major : minor, y = xMajor ? minor : major;
  std::ptrdiff_t at = static_cast<std::ptrdiff_t>(y * t.width + x);
  // The error is kept less twoAm, so a minor step is due when it reaches zero; the choice is
  // made with conditional moves, neither a branch to mispredict nor a long chain of
  // arithmetic from one pixel to the next.
  std::int64_t twoAn = 2 * s.an, twoAm = 2 * s.am, e = s.e - twoAm;
  std::ptrdiff_t stepBoth = stepMajor + stepMinor;
  for (std::int64_t n = s.hi - s.lo + 1; n > 0; --n) {
    px[at] = pixel;
    std::int64_t grown = e + twoAn;
    bool carry = grown >= 0;
    e = carry ? grown - twoAm : grown;
    at += carry ? stepBoth : stepMajor;
  }
}

namespace {

// StepLine for a line whose both ends lie inside the target: the same steps from the same
// error, without the set-up clipping needs. Inside a target every coordinate and difference
// is below 2^13, so plain ints hold them.
inline void StepInside(const Target& t, POINT a, POINT b, std::uint32_t pixel) {
  const int dx = b.x - a.x, dy = b.y - a.y;
  const int adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  const std::ptrdiff_t sx = dx < 0 ? -1 : 1;
  const std::ptrdiff_t sy = dy < 0 ? -std::ptrdiff_t{t.width} : t.width;
  const bool xMajor = adx >= ady;
  const int am = xMajor ? adx : ady, twoAn = 2 * (xMajor ? ady : adx), twoAm = 2 * am;
  const std::ptrdiff_t stepMajor = xMajor ? sx : sy, stepBoth = sx + sy;
  std::uint32_t* p = t.pixels + static_cast<std::ptrdiff_t>(a.y) * t.width + a.x;
  int e = -am;
  for (int n = am; n > 0; --n) {
    *p = pixel;
    e += twoAn;
    const bool carry = e >= 0;
    e -= carry ? twoAm : 0;
    p += carry ? stepBoth : stepMajor;
  }
}

}  // namespace

void StepPath(const Target& t, POINT from, const POINT* points, int count, std::uint32_t pixel) {
  if (t.pixels == nullptr || count <= 0) return;
  // A path that lies inside the target (a cube's outline, nearly always) takes each segment
  // without clipping; one box test covers them all.
  int left = from.x, right = from.x, top = from.y, bottom = from.y;
  for (int i = 0; i < count; ++i) {
    left = std::min(left, points[i].x);
    right = std::max(right, points[i].x);
    top = std::min(top, points[i].y);
    bottom = std::max(bottom, points[i].y);
  }
  POINT a = from;
  if (left >= 0 && top >= 0 && right < t.width && bottom < t.height) {
    for (int i = 0; i < count; ++i) {
      StepInside(t, a, points[i], pixel);
      a = points[i];
    }
  } else {
    for (int i = 0; i < count; ++i) {
      StepLine(t, a.x, a.y, points[i].x, points[i].y, pixel);
      a = points[i];
    }
  }
}

namespace {

// A polygon edge walked down the rows it crosses. Row y is crossed when y + 0.5 lies between
// the end points' y; the first pixel whose centre is at or right of the crossing is x, the
// least whole number at or above (crossing - 0.5), which lies d / e left of x (0 <= d < e).
// Whole part and remainder keep it exact, so no rounding can move a pixel; from one row to
// the next the crossing moves by stepX + stepR / e.
struct Edge {
  int top, bottom;  // rows [top, bottom) inside the target
  std::int64_t x, d, e, stepX, stepR;
};

bool SetUpEdge(Edge* edge, POINT a, POINT b, int height) {
  if (a.y == b.y) return false;
  if (a.y > b.y) std::swap(a, b);
  std::int64_t top = std::max<std::int64_t>(a.y, 0), bottom = std::min<std::int64_t>(b.y, height);
  if (top >= bottom) return false;
  std::int64_t dx = std::int64_t{b.x} - a.x, dy = std::int64_t{b.y} - a.y;
  std::int64_t k = top - a.y;
  std::int64_t e = 4 * dy;
  // The step per row: 4dx = stepX * e + stepR, with dx = stepX * dy + rest.
  const std::int64_t stepX = FloorDiv(dx, dy), rest = dx - stepX * dy;
  // At row a.y + k, (crossing - 0.5 - a.x) * e = v = (2k + 1) * 2dx - 2dy, and x - a.x is
  // v / e rounded up.
  std::int64_t q, d;
  if (k == 0) {
    // An edge that starts inside: v = 2 stepX dy + 2 rest - 2dy, so the one division above
    // gives the start too. With stepX = 2m, v / e = m - (dy - rest) / 2dy, which rounds up
    // to m; with stepX = 2m + 1, v / e = m + rest / 2dy.
    const std::int64_t m = stepX >> 1;  // floor(stepX / 2)
    if ((stepX & 1) == 0) {
      q = m;
      d = 2 * dy - 2 * rest;
    } else if (rest == 0) {
      q = m;
      d = 0;
    } else {
      q = m + 1;
      d = 4 * dy - 2 * rest;
    }
  } else {
    std::int64_t r;
    if (k <= kNarrowLimit && dx <= kNarrowLimit && dx >= -kNarrowLimit) {
      std::int64_t v = (2 * k + 1) * 2 * dx - 2 * dy;
      q = FloorDiv(v, e);
      r = v - q * e;
    } else {
      Wide v = Wide(2 * k + 1) * (2 * dx) - 2 * dy;
      Wide wq = FloorDiv<Wide>(v, Wide(e));
      q = static_cast<std::int64_t>(wq);
      r = static_cast<std::int64_t>(v - wq * e);
    }
    if (r != 0) {
      ++q;
      d = e - r;
    } else {
      d = 0;
    }
  }
  edge->top = static_cast<int>(top);
  edge->bottom = static_cast<int>(bottom);
  edge->x = a.x + q;
  edge->d = d;
  edge->e = e;
  edge->stepX = stepX;
  edge->stepR = 4 * rest;
  return true;
}

// To the next row: the crossing moves right by stepX + stepR / e, so d falls by stepR, and
// where it falls below zero x moves one further and d takes e back. The borrow comes from
// d's sign as a mask: which rows take it follows no pattern a predictor could learn.
inline void StepEdge(Edge* e) {
  e->d -= e->stepR;
  const std::int64_t borrow = e->d >> 63;  // all ones when d fell below zero
  e->d += e->e & borrow;
  e->x += e->stepX - borrow;
}

inline void FillSpan(std::uint32_t* row, std::int64_t a, std::int64_t b, int width,
                     std::uint32_t pixel) {
  std::int64_t left = std::max<std::int64_t>(a, 0), right = std::min<std::int64_t>(b, width);
  if (left < right) FillRow(row + left, right - left, pixel);
}

// Fills the rows [y, stop) between two edges, and leaves the edges at row stop. Where the
// polygon's points all lie within 0 .. width, so do the spans: the crossings lie between the
// points, and x is a crossing rounded up by less than one. Those spans take no clipping.
template <bool kClip>
inline void FillBetween(std::uint32_t* row, int y, int stop, Edge* ea, Edge* eb, int width,
                        std::uint32_t pixel) {
  Edge a = *ea, b = *eb;
  for (; y < stop; ++y, row += width) {
    const std::int64_t left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    if (kClip)
      FillSpan(row, left, right, width, pixel);
    else if (left < right)
      FillRow(row + left, right - left, pixel);
    StepEdge(&a);
    StepEdge(&b);
  }
  *ea = a;
  *eb = b;
}

}  // namespace

// Even-odd fill sampled at pixel centres, one horizontal span at a time. Rows are taken in
// runs over which the set of crossing edges stays the same; a run crossed by two edges (every
// row of a convex polygon) keeps both in registers and needs no sorting.
void FillPolygon(const Target& t, const POINT* points, int count, std::uint32_t pixel) {
  Edge store[kMaxPolygonPoints];
  Edge* edges[kMaxPolygonPoints];  // by first row
  int n = 0;
  bool within = true;  // every point's x within 0 .. width
  for (int i = 0; i < count; ++i) {
    within = within && points[i].x >= 0 && points[i].x <= t.width;
    Edge* e = &store[n];
    if (!SetUpEdge(e, points[i], points[i + 1 < count ? i + 1 : 0], t.height)) continue;
    int j = n++;
    for (; j > 0 && edges[j - 1]->top > e->top; --j) edges[j] = edges[j - 1];
    edges[j] = e;
  }
  if (n == 0) return;

  Edge* active[kMaxPolygonPoints];
  std::int64_t xs[kMaxPolygonPoints];
  int activeCount = 0, next = 0;
  int y = edges[0]->top;
  while (next < n || activeCount > 0) {
    if (activeCount == 0 && edges[next]->top > y) y = edges[next]->top;
    while (next < n && edges[next]->top == y) active[activeCount++] = edges[next++];
    int stop = next < n ? edges[next]->top : t.height;
    for (int i = 0; i < activeCount; ++i) stop = std::min(stop, active[i]->bottom);

    std::uint32_t* row = t.pixels + static_cast<std::size_t>(y) * t.width;
    if (activeCount == 2) {
      if (within)
        FillBetween<false>(row, y, stop, active[0], active[1], t.width, pixel);
      else
        FillBetween<true>(row, y, stop, active[0], active[1], t.width, pixel);
      y = stop;
    } else {
      for (; y < stop; ++y, row += t.width) {
        for (int i = 0; i < activeCount; ++i) {
          std::int64_t x = active[i]->x;
          int j = i;
          for (; j > 0 && xs[j - 1] > x; --j) xs[j] = xs[j - 1];
          xs[j] = x;
          StepEdge(active[i]);
        }
        for (int i = 0; i + 1 < activeCount; i += 2)
          FillSpan(row, xs[i], xs[i + 1], t.width, pixel);
      }
    }
    int kept = 0;
    for (int i = 0; i < activeCount; ++i) {
      if (active[i]->bottom != y) active[kept++] = active[i];
    }
    activeCount = kept;
  }
}

}  // namespace raster
