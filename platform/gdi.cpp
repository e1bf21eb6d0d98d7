// Drawing contexts and objects in fixed tables, and the raster that fills rectangles and
// even-odd polygons and steps one-pixel lines into 0xFFRRGGBB pixels, clipped to the target.
#include "platform/gdi.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

namespace {

// ---- tables --------------------------------------------------------------------------------
// Handles are not addresses: an object handle is (generation << 8) | (slot + 1), a context
// handle the same with bit 7 set. A freed slot's generation moves on, so a stale or stray
// handle never matches a live slot and is refused without reading anything through it.

enum class Kind : unsigned char { Free, Brush, Pen, Bitmap };

struct ObjectSlot {
  Kind kind;
  bool empty;           // null brush or pen: its part of a drawing is left out
  std::uint32_t pixel;  // colour as a pixel, converted when the object is made
  int width, height;    // bitmaps
  std::vector<std::uint32_t> pixels;
  int selections;  // contexts it is selected into; a selected object cannot be deleted
  std::uint32_t generation;
  int nextFree;
};

// The first slots are the stock objects, which are never counted, freed or deleted.
enum : int {
  kStockWhiteBrush,
  kStockBlackBrush,
  kStockNullBrush,
  kStockWhitePen,
  kStockBlackPen,
  kStockNullPen,
  kStockBitmap,  // a memory context's stand-in until a bitmap is selected: it has no pixels
  kStockCount
};
constexpr int kObjectSlots = 64;
constexpr int kObjectCount = kStockCount + kObjectSlots;
constexpr int kContextSlots = 16;
constexpr std::uintptr_t kContextTag = 0x80;
static_assert(kObjectCount < 0x80 && kContextSlots < 0x7F, "slot numbers fit below the tag bit");

// Bitmaps are at most this many pixels on a side.
constexpr int kMaxBitmapSide = 8192;
// Polygons with more points are refused: the edge list is a fixed local array.
constexpr int kMaxPolygonPoints = 256;

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kBlack = 0xFF000000u;

ObjectSlot g_objects[kObjectCount] = {
    {Kind::Brush, false, kWhite, 0, 0, {}, 0, 0, -1},
    {Kind::Brush, false, kBlack, 0, 0, {}, 0, 0, -1},
    {Kind::Brush, true, kBlack, 0, 0, {}, 0, 0, -1},
    {Kind::Pen, false, kWhite, 0, 0, {}, 0, 0, -1},
    {Kind::Pen, false, kBlack, 0, 0, {}, 0, 0, -1},
    {Kind::Pen, true, kBlack, 0, 0, {}, 0, 0, -1},
    {Kind::Bitmap, false, kBlack, 0, 0, {}, 0, 0, -1},
};
int g_freeObject = -1;               // head of the list of freed slots
int g_objectHighWater = kStockCount;  // slots from here on were never used
int g_liveObjects = 0;

enum class DcKind : unsigned char { Free, Window, Screen, Memory };

struct ContextSlot {
  DcKind kind;
  Window* window;     // window contexts; null once the window is destroyed
  const void* owner;  // the window handle GetDC was given, for ReleaseDC
  int brush, pen, bitmap;  // selected object slots
  POINT position;
  std::uint32_t generation;
  int nextFree;
};

ContextSlot g_contexts[kContextSlots];
int g_freeContext = -1;
int g_contextHighWater = 0;
int g_liveContexts = 0;
long g_contextsTaken = 0;
long g_contextsReleased = 0;

bool IsStock(int slot) { return slot < kStockCount; }

HGDIOBJ ObjectHandle(int slot) {
  std::uintptr_t v = (std::uintptr_t{g_objects[slot].generation} << 8) | std::uintptr_t(slot + 1);
  return reinterpret_cast<HGDIOBJ>(v);
}

// The slot a live object handle names, or -1.
int ObjectSlotOf(HGDIOBJ handle) {
  auto v = reinterpret_cast<std::uintptr_t>(handle);
  std::uintptr_t low = v & 0xFF;
  if (low == 0 || low > std::uintptr_t(kObjectCount)) return -1;
  int slot = static_cast<int>(low - 1);
  const ObjectSlot& o = g_objects[slot];
  if (o.kind == Kind::Free || (v >> 8) != o.generation) return -1;
  return slot;
}

int CheckedObject(HGDIOBJ handle) {
  int slot = ObjectSlotOf(handle);
  if (slot < 0) SetLastError(ERROR_INVALID_HANDLE);
  return slot;
}

int NewObject(Kind kind) {
  int slot;
  if (g_freeObject >= 0) {
    slot = g_freeObject;
    g_freeObject = g_objects[slot].nextFree;
  } else if (g_objectHighWater < kObjectCount) {
    slot = g_objectHighWater++;
  } else {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return -1;
  }
  ObjectSlot& o = g_objects[slot];
  o.kind = kind;
  o.empty = false;
  o.pixel = kBlack;
  o.width = o.height = 0;
  o.selections = 0;
  ++g_liveObjects;
  return slot;
}

void FreeObject(int slot) {
  ObjectSlot& o = g_objects[slot];
  o.kind = Kind::Free;
  std::vector<std::uint32_t>().swap(o.pixels);
  ++o.generation;
  o.nextFree = g_freeObject;
  g_freeObject = slot;
  --g_liveObjects;
}

HDC ContextHandle(int slot) {
  std::uintptr_t v =
      (std::uintptr_t{g_contexts[slot].generation} << 8) | kContextTag | std::uintptr_t(slot + 1);
  return reinterpret_cast<HDC>(v);
}

ContextSlot* ContextOf(HDC handle) {
  auto v = reinterpret_cast<std::uintptr_t>(handle);
  std::uintptr_t low = v & 0xFF;
  if (!(low & kContextTag)) return nullptr;
  low &= ~kContextTag;
  if (low == 0 || low > std::uintptr_t(kContextSlots)) return nullptr;
  ContextSlot& c = g_contexts[low - 1];
  if (c.kind == DcKind::Free || (v >> 8) != c.generation) return nullptr;
  return &c;
}

ContextSlot* CheckedContext(HDC handle) {
  ContextSlot* c = ContextOf(handle);
  if (c == nullptr) SetLastError(ERROR_INVALID_HANDLE);
  return c;
}

HDC NewContext(DcKind kind, Window* window) {
  int slot;
  if (g_freeContext >= 0) {
    slot = g_freeContext;
    g_freeContext = g_contexts[slot].nextFree;
  } else if (g_contextHighWater < kContextSlots) {
    slot = g_contextHighWater++;
  } else {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  ContextSlot& c = g_contexts[slot];
  c.kind = kind;
  c.window = window;
  c.owner = window;
  c.brush = kStockWhiteBrush;
  c.pen = kStockBlackPen;
  c.bitmap = kStockBitmap;
  c.position = {0, 0};
  ++g_liveContexts;
  ++g_contextsTaken;
  return ContextHandle(slot);
}

void FreeContext(ContextSlot* c) {
  for (int slot : {c->brush, c->pen, c->bitmap}) {
    if (!IsStock(slot)) --g_objects[slot].selections;
  }
  c->kind = DcKind::Free;
  c->window = nullptr;
  c->owner = nullptr;
  ++c->generation;
  int slot = static_cast<int>(c - g_contexts);
  c->nextFree = g_freeContext;
  g_freeContext = slot;
  --g_liveContexts;
  ++g_contextsReleased;
}

// ---- raster --------------------------------------------------------------------------------

struct Target {
  std::uint32_t* pixels;
  int width;
  int height;
};

Target TargetOf(const ContextSlot& c) {
  if (c.kind == DcKind::Memory && !IsStock(c.bitmap)) {
    ObjectSlot& b = g_objects[c.bitmap];
    return {b.pixels.data(), b.width, b.height};
  }
  if (c.kind == DcKind::Window && c.window != nullptr) {
    Window* w = c.window;
    if (w->clientWidth > 0 && w->clientHeight > 0 &&
        w->pixels.size() >= static_cast<std::size_t>(w->clientWidth) * static_cast<std::size_t>(w->clientHeight)) {
      return {w->pixels.data(), w->clientWidth, w->clientHeight};
    }
  }
  return {nullptr, 0, 0};
}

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

void FillSpans(const Target& t, int left, int top, int right, int bottom, std::uint32_t pixel) {
  for (int y = top; y < bottom; ++y) {
    FillRow(t.pixels + static_cast<std::size_t>(y) * t.width + left, right - left, pixel);
  }
}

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
      lo = std::max(lo, static_cast<std::int64_t>(CeilDiv<Wide>(Wide(2 * oLo - 1) * am, Wide(2 * an))));
      hi = std::min(hi, static_cast<std::int64_t>(CeilDiv<Wide>(Wide(2 * oHi + 1) * am, Wide(2 * an)) - 1));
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

// A polygon edge walked down the rows it crosses. Row y is crossed when y + 0.5 lies between
// the end points' y; the first pixel whose centre is at or right of the crossing is
// x + (r != 0), where x + r / e is (crossing - 0.5), kept exact with a whole part and a
// remainder so that no rounding can move a pixel.
struct Edge {
  int top, bottom;  // rows [top, bottom) inside the target
  std::int64_t x, r, e, stepX, stepR;
};

bool SetUpEdge(Edge* edge, POINT a, POINT b, int height) {
  if (a.y == b.y) return false;
  if (a.y > b.y) std::swap(a, b);
  std::int64_t top = std::max<std::int64_t>(a.y, 0), bottom = std::min<std::int64_t>(b.y, height);
  if (top >= bottom) return false;
  std::int64_t dx = std::int64_t{b.x} - a.x, dy = std::int64_t{b.y} - a.y;
  std::int64_t k = top - a.y;
  std::int64_t e = 4 * dy;
  std::int64_t q, r;
  // (crossing - 0.5 - a.x) * e = (2k + 1) * 2dx - 2dy at row a.y + k.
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
  edge->top = static_cast<int>(top);
  edge->bottom = static_cast<int>(bottom);
  edge->x = a.x + q;
  edge->r = r;
  edge->e = e;
  edge->stepX = FloorDiv(4 * dx, e);
  edge->stepR = 4 * dx - edge->stepX * e;
  return true;
}

inline std::int64_t EdgeX(const Edge& e) { return e.x + (e.r != 0); }

inline void StepEdge(Edge* e) {
  e->r += e->stepR;
  std::int64_t carry = e->r >= e->e;
  e->r -= e->e & -carry;
  e->x += e->stepX + carry;
}

inline void FillSpan(std::uint32_t* row, std::int64_t a, std::int64_t b, int width, std::uint32_t pixel) {
  std::int64_t left = std::max<std::int64_t>(a, 0), right = std::min<std::int64_t>(b, width);
  if (left < right) FillRow(row + left, right - left, pixel);
}

// Even-odd fill sampled at pixel centres, one horizontal span at a time. Rows are taken in
// runs over which the set of crossing edges stays the same; a run crossed by two edges (every
// row of a convex polygon) keeps both in registers and needs no sorting.
void FillPolygon(const Target& t, const POINT* points, int count, std::uint32_t pixel) {
  Edge store[kMaxPolygonPoints];
  Edge* edges[kMaxPolygonPoints];  // by first row
  int n = 0;
  for (int i = 0; i < count; ++i) {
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
      Edge a = *active[0], b = *active[1];
      for (; y < stop; ++y, row += t.width) {
        std::int64_t xa = EdgeX(a), xb = EdgeX(b);
        FillSpan(row, std::min(xa, xb), std::max(xa, xb), t.width, pixel);
        StepEdge(&a);
        StepEdge(&b);
      }
      *active[0] = a;
      *active[1] = b;
    } else {
      for (; y < stop; ++y, row += t.width) {
        for (int i = 0; i < activeCount; ++i) {
          std::int64_t x = EdgeX(*active[i]);
          int j = i;
          for (; j > 0 && xs[j - 1] > x; --j) xs[j] = xs[j - 1];
          xs[j] = x;
          StepEdge(active[i]);
        }
        for (int i = 0; i + 1 < activeCount; i += 2) FillSpan(row, xs[i], xs[i + 1], t.width, pixel);
      }
    }
    int kept = 0;
    for (int i = 0; i < activeCount; ++i) {
      if (active[i]->bottom != y) active[kept++] = active[i];
    }
    activeCount = kept;
  }
}

}  // namespace

// ---- contexts ------------------------------------------------------------------------------

HDC GetDC(HWND window) {
  if (window != nullptr && !IsWindow(window)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  return NewContext(window != nullptr ? DcKind::Window : DcKind::Screen, window);
}

int ReleaseDC(HWND window, HDC dc) {
  ContextSlot* c = CheckedContext(dc);
  if (c == nullptr) return 0;
  if (c->kind == DcKind::Memory || c->owner != window) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  FreeContext(c);
  return 1;
}

HDC CreateCompatibleDC(HDC dc) {
  if (dc != nullptr && CheckedContext(dc) == nullptr) return nullptr;
  return NewContext(DcKind::Memory, nullptr);
}

BOOL DeleteDC(HDC dc) {
  ContextSlot* c = CheckedContext(dc);
  if (c == nullptr) return FALSE;
  if (c->kind != DcKind::Memory) {  // GetDC's contexts go back through ReleaseDC
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  FreeContext(c);
  return TRUE;
}

void GdiForgetWindow(HWND window) {
  if (window == nullptr) return;
  for (ContextSlot& c : g_contexts) {
    if (c.kind == DcKind::Window && c.window == window) c.window = nullptr;
  }
}

// ---- objects -------------------------------------------------------------------------------

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
  if (CheckedContext(dc) == nullptr) return nullptr;
  if (width <= 0 || height <= 0 || width > kMaxBitmapSide || height > kMaxBitmapSide) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  int slot = NewObject(Kind::Bitmap);
  if (slot < 0) return nullptr;
  ObjectSlot& b = g_objects[slot];
  try {
    b.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kBlack);
  } catch (const std::bad_alloc&) {
    FreeObject(slot);
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  b.width = width;
  b.height = height;
  return ObjectHandle(slot);
}

HBRUSH CreateSolidBrush(COLORREF color) {
  int slot = NewObject(Kind::Brush);
  if (slot < 0) return nullptr;
  g_objects[slot].pixel = PixelFromColor(color);
  return ObjectHandle(slot);
}

// Every pen is drawn one pixel wide, whatever width is asked; styles other than PS_NULL
// draw solid.
HPEN CreatePen(int style, int, COLORREF color) {
  int slot = NewObject(Kind::Pen);
  if (slot < 0) return nullptr;
  g_objects[slot].pixel = PixelFromColor(color);
  g_objects[slot].empty = style == PS_NULL;
  return ObjectHandle(slot);
}

HGDIOBJ GetStockObject(int which) {
  switch (which) {
    case WHITE_BRUSH: return ObjectHandle(kStockWhiteBrush);
    case BLACK_BRUSH: return ObjectHandle(kStockBlackBrush);
    case NULL_BRUSH: return ObjectHandle(kStockNullBrush);
    case WHITE_PEN: return ObjectHandle(kStockWhitePen);
    case BLACK_PEN: return ObjectHandle(kStockBlackPen);
    case NULL_PEN: return ObjectHandle(kStockNullPen);
    default: SetLastError(ERROR_INVALID_PARAMETER); return nullptr;
  }
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  ContextSlot* c = CheckedContext(dc);
  int slot = CheckedObject(object);
  if (c == nullptr || slot < 0) return nullptr;
  ObjectSlot& o = g_objects[slot];
  int* place = o.kind == Kind::Brush ? &c->brush : o.kind == Kind::Pen ? &c->pen : &c->bitmap;
  if (o.kind == Kind::Bitmap) {
    // Only a memory context draws into a bitmap, and a bitmap is in one context at a time.
    if (c->kind != DcKind::Memory || (!IsStock(slot) && o.selections > 0 && *place != slot)) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
    }
  }
  int previous = *place;
  if (previous != slot) {
    if (!IsStock(slot)) ++o.selections;
    if (!IsStock(previous)) --g_objects[previous].selections;
    *place = slot;
  }
  return ObjectHandle(previous);
}

BOOL DeleteObject(HGDIOBJ object) {
  int slot = CheckedObject(object);
  if (slot < 0) return FALSE;
  if (IsStock(slot) || g_objects[slot].selections > 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  FreeObject(slot);
  return TRUE;
}

// ---- drawing -------------------------------------------------------------------------------

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  ContextSlot* c = CheckedContext(dc);
  int slot = CheckedObject(brush);
  if (c == nullptr || slot < 0 || rect == nullptr || g_objects[slot].kind != Kind::Brush) return 0;
  Target t = TargetOf(*c);
  if (t.pixels == nullptr || g_objects[slot].empty) return 1;
  int left = std::max(rect->left, 0), right = std::min(rect->right, t.width);
  int top = std::max(rect->top, 0), bottom = std::min(rect->bottom, t.height);
  if (left < right && top < bottom) FillSpans(t, left, top, right, bottom, g_objects[slot].pixel);
  return 1;
}

BOOL Polygon(HDC dc, const POINT* points, int count) {
  ContextSlot* c = CheckedContext(dc);
  if (c == nullptr) return FALSE;
  if (points == nullptr || count < 2 || count > kMaxPolygonPoints) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  Target t = TargetOf(*c);
  if (t.pixels == nullptr) return TRUE;
  const ObjectSlot& brush = g_objects[c->brush];
  const ObjectSlot& pen = g_objects[c->pen];
  if (!brush.empty) FillPolygon(t, points, count, brush.pixel);
  if (!pen.empty) {
    for (int i = 0; i < count; ++i) {
      const POINT& a = points[i];
      const POINT& b = points[i + 1 < count ? i + 1 : 0];
      StepLine(t, a.x, a.y, b.x, b.y, pen.pixel);
    }
  }
  return TRUE;
}

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous) {
  ContextSlot* c = CheckedContext(dc);
  if (c == nullptr) return FALSE;
  if (previous != nullptr) *previous = c->position;
  c->position = {x, y};
  return TRUE;
}

BOOL PolylineTo(HDC dc, const POINT* points, int count) {
  ContextSlot* c = CheckedContext(dc);
  if (c == nullptr) return FALSE;
  if (count < 0 || (points == nullptr && count > 0)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  Target t = TargetOf(*c);
  const ObjectSlot& pen = g_objects[c->pen];
  bool paint = t.pixels != nullptr && !pen.empty;
  for (int i = 0; i < count; ++i) {
    if (paint) StepLine(t, c->position.x, c->position.y, points[i].x, points[i].y, pen.pixel);
    c->position = points[i];
  }
  return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
  POINT p = {x, y};
  return PolylineTo(dc, &p, 1);
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, DWORD rop) {
  ContextSlot* d = CheckedContext(dest);
  ContextSlot* s = CheckedContext(source);
  if (d == nullptr || s == nullptr) return FALSE;
  if (rop != SRCCOPY) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  Target td = TargetOf(*d), ts = TargetOf(*s);
  if (td.pixels != nullptr && ts.pixels != nullptr) {
    // Offsets (i, j) into the rectangle that are inside both the source and the destination.
    std::int64_t i0 = std::max<std::int64_t>({0, -std::int64_t{x}, -std::int64_t{sx}});
    std::int64_t i1 = std::min<std::int64_t>({width, std::int64_t{td.width} - x, std::int64_t{ts.width} - sx});
    std::int64_t j0 = std::max<std::int64_t>({0, -std::int64_t{y}, -std::int64_t{sy}});
    std::int64_t j1 = std::min<std::int64_t>({height, std::int64_t{td.height} - y, std::int64_t{ts.height} - sy});
    if (i0 < i1 && j0 < j1) {
      std::size_t bytes = static_cast<std::size_t>(i1 - i0) * sizeof(std::uint32_t);
      // Within one picture a copy downwards runs from the bottom row up, so rows not yet
      // copied are not overwritten first.
      bool upward = td.pixels == ts.pixels && y > sy;
      for (std::int64_t n = 0; n < j1 - j0; ++n) {
        std::int64_t j = upward ? j1 - 1 - n : j0 + n;
        std::memmove(td.pixels + (y + j) * td.width + (x + i0), ts.pixels + (sy + j) * ts.width + (sx + i0),
                     bytes);
      }
    }
  }
  if (d->kind == DcKind::Window && d->window != nullptr) {
    Window* w = d->window;
    ++w->pictureSerial;
    if (w->onPicture != nullptr) w->onPicture(w, w->onPictureContext);
  }
  return TRUE;
}

std::uint32_t* GdiPixels(HDC dc, int* width, int* height) {
  ContextSlot* c = ContextOf(dc);
  Target t = c != nullptr ? TargetOf(*c) : Target{nullptr, 0, 0};
  if (width != nullptr) *width = t.width;
  if (height != nullptr) *height = t.height;
  return t.pixels;
}

const std::uint32_t* GdiBitmapPixels(HBITMAP bitmap, int* width, int* height) {
  int slot = ObjectSlotOf(bitmap);
  bool ok = slot >= 0 && !IsStock(slot) && g_objects[slot].kind == Kind::Bitmap;
  if (width != nullptr) *width = ok ? g_objects[slot].width : 0;
  if (height != nullptr) *height = ok ? g_objects[slot].height : 0;
  return ok ? g_objects[slot].pixels.data() : nullptr;
}

int GdiLiveObjects() { return g_liveObjects; }
int GdiLiveContexts() { return g_liveContexts; }
long GdiContextsTaken() { return g_contextsTaken; }
long GdiContextsReleased() { return g_contextsReleased; }
