// The raster: fills rectangles and even-odd polygons and steps one-pixel lines into
// 0xFFRRGGBB pixels, clipped to the target, with exact integer arithmetic for any int input.
#include "platform/raster.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
// is below 2^13, so plain ints hold them. Each step hands put the offset of its pixel, `at`
// being the offset of a's: the painter writes there, the shape recorder keeps it.
template <typename Put>
inline void StepInside(std::ptrdiff_t width, POINT a, POINT b, std::ptrdiff_t at, Put put) {
  const int dx = b.x - a.x, dy = b.y - a.y;
  const int adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  const std::ptrdiff_t sx = dx < 0 ? -1 : 1;
  const std::ptrdiff_t sy = dy < 0 ? -width : width;
  const bool xMajor = adx >= ady;
  const int am = xMajor ? adx : ady, twoAn = 2 * (xMajor ? ady : adx), twoAm = 2 * am;
  const std::ptrdiff_t stepMajor = xMajor ? sx : sy, stepBoth = sx + sy;
  int e = -am;
  for (int n = am; n > 0; --n) {
    put(at);
    e += twoAn;
    const bool carry = e >= 0;
    e -= carry ? twoAm : 0;
    at += carry ? stepBoth : stepMajor;
  }
}

// ---- shapes drawn again at other places -----------------------------------------------------
// A frame draws many copies of one shape at whole-pixel offsets: every cube of a frame is the
// same hexagon, its points truncated at one of a few sub-pixel phases, and the next frame
// turns it only a little. With every point inside the target, the pixels of a polygon or a
// path depend only on the points relative to the first one and on the row length, never on
// where it stands. So the raster keeps what it drew as offsets from the first point's pixel
// and paints a copy from them, with no scan conversion and no stepping: a fill as its spans,
// each a 16-bit step from the start of the one before and a 16-bit length, painted in the
// blocks FillRow stores; lines (a polygon's border with the path drawn over it, if any) as
// their pixels in memory order, each once, in groups of four 16-bit steps (KeepLines). The
// tables are fixed and small (120 KB in all: the program should stay near a bare window's
// memory), so nothing is allocated; when the pool is full everything in it is dropped at once.
// Like the object tables, they serve the one thread that draws.

constexpr int kShapePoints = 12;              // shapes with more points draw directly
constexpr int kShapeSlots = 1024;             // direct-mapped by a hash of the shape
constexpr std::int32_t kShapePool = 1 << 14;  // 16-bit words of all kept shapes
constexpr std::int64_t kShapeMost = 4096;     // words; larger shapes draw directly
// Keys and steps are 16 bits wide: a target kept from is narrower and lower than this.
constexpr int kShapeTargetMost = 1 << 14;
// Words in front of a kept shape's spans: the offsets of its first span's and first line
// pixel's pixel from the origin's, 32 bits each, low half first.
constexpr int kShapeHead = 4;

enum ShapeKind { kPolygonShape = 1, kPathShape = 2 };

// A shape's points less its origin, each as two 16-bit numbers (x, y), zeros past the last:
// 12 points in 48 bytes, compared and hashed as whole words. A difference beyond 16 bits
// saturates; a shape is only kept inside a target narrower and lower than 2^14, so no kept
// key holds a saturated number and a key that does matches none. The differences are exact
// only for points within a target's size of it (NearTarget): beyond, 32-bit ones may wrap.
struct alignas(16) ShapeKey {
  std::uint64_t word[6];
};

// One slot, a cache line: the key, then what tells the shape apart and where its words are.
struct alignas(64) Shape {
  ShapeKey key;
  // generation << 32 | width << 16 | first << 8 | then << 4 | kind: the pool generation it
  // was kept in (any other, 0 included, leaves the slot empty), the row length its offsets
  // were made for, the numbers of its points (ShapePoints) and its kind.
  std::uint64_t tag;
  std::uint16_t begin;  // its first word in the pool: the head, the spans, then the lines
  std::uint16_t spans;  // spans of the fill, two words each
  std::uint16_t lines;  // line pixels, one word each
  std::uint16_t keptX;  // the origin's column where it was kept
};
static_assert(sizeof(Shape) == 64, "a slot is one cache line");
static_assert(kShapePool <= 1 << 16 && kShapeMost <= 0xFFFF && kShapeTargetMost <= 1 << 16,
              "a slot's fields hold 16 bits");

Shape g_shapes[kShapeSlots];
std::uint16_t g_shapeWords[kShapePool];
std::int32_t g_shapeUsed = 0;
std::uint32_t g_shapeGeneration = 1;
// The pixel offsets of one shape's lines while they are put in order, and the bitmap that
// orders them.
std::int32_t g_lineOffsets[kShapeMost];
constexpr int kLineBitWords = 1024;
std::uint64_t g_lineBits[kLineBitWords];

// Whether a shape of count points in this target may be kept.
bool ShapeFits(const Target& t, int count) {
  return count <= kShapePoints && t.width < kShapeTargetMost && t.height < kShapeTargetMost;
}

// The points of a shape in the order its key takes them: a polygon's, then those of a path
// drawn after it (none for a polygon or a path alone).
struct ShapePoints {
  const POINT* first;
  int firstCount;
  const POINT* then = nullptr;
  int thenCount = 0;

  int Count() const { return firstCount + thenCount; }
  const POINT& operator[](int i) const { return i < firstCount ? first[i] : then[i - firstCount]; }
};

// Makes the key of the points less origin (at most kShapePoints of them) and tells whether the
// origin and every point lie inside the target. Two points at a time: one subtraction, one
// range test and, per four points, one saturating pack for both coordinates. Each point is
// read on its own: the caller has just written them one by one, and a wider read across two
// of those writes would wait for them to reach the cache.
inline bool MakeKey(const Target& t, POINT origin, const ShapePoints& points, ShapeKey* key) {
  const int count = points.Count();
#if defined(__SSE2__)
  static_assert(sizeof(POINT) == 2 * sizeof(int), "points as pairs");
  const __m128i o = _mm_set_epi32(origin.y, origin.x, origin.y, origin.x);
  const __m128i size = _mm_set_epi32(t.height, t.width, t.height, t.width);
  const __m128i before = _mm_set1_epi32(-1);
  auto within = [&](__m128i p) {
    return _mm_and_si128(_mm_cmpgt_epi32(p, before), _mm_cmpgt_epi32(size, p));
  };
  auto point = [&points](int i) {
    return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&points[i]));
  };
  __m128i in = within(o);
  // Points 2j and 2j + 1 less the origin; a lone last point has the origin beside it, which
  // differs by nothing, and pairs past the last are zeros. Written out pair by pair, so the
  // differences stay in registers.
  auto pair = [&](int j) {
    const int i = 2 * j;
    if (i >= count) return _mm_setzero_si128();
    const __m128i p = _mm_unpacklo_epi64(point(i), i + 1 < count ? point(i + 1) : o);
    in = _mm_and_si128(in, within(p));
    return _mm_sub_epi32(p, o);
  };
  const __m128i d[6] = {pair(0), pair(1), pair(2), pair(3), pair(4), pair(5)};
  __m128i* out = reinterpret_cast<__m128i*>(key->word);
  _mm_store_si128(out, _mm_packs_epi32(d[0], d[1]));
  _mm_store_si128(out + 1, _mm_packs_epi32(d[2], d[3]));
  _mm_store_si128(out + 2, _mm_packs_epi32(d[4], d[5]));
  return _mm_movemask_epi8(in) == 0xFFFF;
#else
  auto within = [&t](POINT p) {
    return (p.x >= 0) & (p.y >= 0) & (p.x < t.width) & (p.y < t.height);
  };
  auto saturate = [](std::int64_t v) {
    return static_cast<std::int16_t>(v < -32768 ? -32768 : (v > 32767 ? 32767 : v));
  };
  bool in = within(origin);
  std::int16_t k[2 * kShapePoints] = {};
  for (int i = 0; i < count; ++i) {
    in &= within(points[i]);
    k[2 * i] = saturate(std::int64_t{points[i].x} - origin.x);
    k[2 * i + 1] = saturate(std::int64_t{points[i].y} - origin.y);
  }
  std::memcpy(key->word, k, sizeof k);
  return in;
#endif
}

inline bool SameKey(const ShapeKey& a, const ShapeKey& b) {
#if defined(__SSE2__)
  const __m128i* x = reinterpret_cast<const __m128i*>(a.word);
  const __m128i* y = reinterpret_cast<const __m128i*>(b.word);
  const __m128i same =
      _mm_and_si128(_mm_and_si128(_mm_cmpeq_epi8(_mm_load_si128(x), _mm_load_si128(y)),
                                  _mm_cmpeq_epi8(_mm_load_si128(x + 1), _mm_load_si128(y + 1))),
                    _mm_cmpeq_epi8(_mm_load_si128(x + 2), _mm_load_si128(y + 2)));
  return _mm_movemask_epi8(same) == 0xFFFF;
#else
  std::uint64_t differ = 0;
  for (int i = 0; i < 6; ++i) differ |= a.word[i] ^ b.word[i];
  return differ == 0;
#endif
}

// The slot of the shape with this key; true when it holds that shape already. Otherwise the
// slot takes the new key, empty until KeepShape. A lookup that may not claim leaves the slot
// as it was. The hash multiplies each word by its own constant, all at once: a chain of
// multiplications one after the other would cost as much as the rest of the lookup.
bool FindShape(ShapeKind kind, int width, const ShapePoints& points, const ShapeKey& key,
               Shape** slot, bool claim = true) {
  const std::uint64_t look = static_cast<std::uint64_t>(width) << 16 |
                             static_cast<std::uint64_t>(points.firstCount) << 8 |
                             static_cast<std::uint64_t>(points.thenCount) << 4 | kind;
  const std::uint64_t* w = key.word;
  const std::uint64_t h = (w[0] * 0x9E3779B97F4A7C15u + w[1] * 0xC2B2AE3D27D4EB4Fu) ^
                          (w[2] * 0x165667B19E3779F9u + w[3] * 0xD6E8FEB86659FD93u) ^
                          (w[4] * 0xFF51AFD7ED558CCDu + w[5] * 0xC4CEB9FE1A85EC53u) ^
                          (look * 0x94D049BB133111EBu);
  Shape* s = &g_shapes[(h >> 54) & (kShapeSlots - 1)];
  *slot = s;
  const std::uint64_t tag = static_cast<std::uint64_t>(g_shapeGeneration) << 32 | look;
  const bool found = s->tag == tag && SameKey(s->key, key);
  if (found || !claim) return found;
  s->tag = look;  // generation 0: empty
  s->key = key;
  return false;
}

// Room for at most `most` words of a new shape and its head, or null for a shape too large
// to keep.
std::uint16_t* ShapeRoom(std::int64_t most) {
  if (most > kShapeMost) return nullptr;
  if (g_shapeUsed + kShapeHead + most > kShapePool) {
    g_shapeUsed = 0;
    if (++g_shapeGeneration == 0) {  // after 2^32 rounds: no old slot may look current
      for (Shape& s : g_shapes) s.tag &= 0xFFFFFFFFu;
      g_shapeGeneration = 1;
    }
  }
  return g_shapeWords + g_shapeUsed + kShapeHead;
}

// Where a kept shape's spans and lines start, from the origin's pixel.
inline std::int32_t FillAt(const Shape& s) {
  const std::uint16_t* head = g_shapeWords + s.begin;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(head[0]) |
                                   static_cast<std::uint32_t>(head[1]) << 16);
}
inline std::int32_t LineAt(const Shape& s) {
  const std::uint16_t* head = g_shapeWords + s.begin;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(head[2]) |
                                   static_cast<std::uint32_t>(head[3]) << 16);
}
// The kept spans and lines themselves.
inline const std::uint16_t* SpanWords(const Shape& s) {
  return g_shapeWords + s.begin + kShapeHead;
}
inline const std::uint16_t* LineWords(const Shape& s) { return SpanWords(s) + 2 * s.spans; }

// The words of count line pixels in KeepLines' groups.
constexpr std::int64_t LineWordsFor(std::int64_t count) { return (count + 3) & ~std::int64_t{3}; }

// Takes the words written at ShapeRoom's pointer as the shape's parts.
void KeepShape(Shape* s, int keptX, std::int32_t fillAt, std::int32_t spans, std::int32_t lineAt,
               std::int32_t lines) {
  std::uint16_t* head = g_shapeWords + g_shapeUsed;
  head[0] = static_cast<std::uint16_t>(static_cast<std::uint32_t>(fillAt));
  head[1] = static_cast<std::uint16_t>(static_cast<std::uint32_t>(fillAt) >> 16);
  head[2] = static_cast<std::uint16_t>(static_cast<std::uint32_t>(lineAt));
  head[3] = static_cast<std::uint16_t>(static_cast<std::uint32_t>(lineAt) >> 16);
  s->begin = static_cast<std::uint16_t>(g_shapeUsed);
  s->keptX = static_cast<std::uint16_t>(keptX);
  s->spans = static_cast<std::uint16_t>(spans);
  s->lines = static_cast<std::uint16_t>(lines);
  s->tag |= static_cast<std::uint64_t>(g_shapeGeneration) << 32;
  g_shapeUsed += kShapeHead + 2 * spans + LineWordsFor(lines);
}

// Writes the line pixel offsets [g_lineOffsets, end), in memory order and each once, to out in
// groups of four: the step from the first pixel of the group before to the group's first (of
// the first group: 0 from *first), then the steps from that one to each of the other three.
// The last group is filled up with steps of 0, its first pixel again, so that painting needs
// no test for a part of a group: LineWordsFor(count) words in all. False when a step needs
// more than 16 bits.
bool KeepLines(const std::int32_t* end, std::uint16_t* out, std::int32_t* first,
               std::int32_t* count) {
  const std::int32_t n = static_cast<std::int32_t>(end - g_lineOffsets);
  *first = n == 0 ? 0 : g_lineOffsets[0];
  *count = n;
  std::int32_t base = *first;
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t at = g_lineOffsets[i];
    if (at - base > 0xFFFF) return false;
    out[i] = static_cast<std::uint16_t>(at - base);
    if ((i & 3) == 0) base = at;
  }
  for (std::int32_t i = n; (i & 3) != 0; ++i) out[i] = 0;
  return true;
}

// Paints the kept lines: count pixels, the first at `at`, in KeepLines' groups. Within a
// group the four stores hang on one address, so they do not wait on one another.
void PaintLines(std::uint32_t* at, const std::uint16_t* steps, std::int32_t count,
                std::uint32_t pixel) {
  for (; count > 0; count -= 4, steps += 4) {
    at += steps[0];
    at[0] = pixel;
    at[steps[1]] = pixel;
    at[steps[2]] = pixel;
    at[steps[3]] = pixel;
  }
}

// Whether every point lies within a target's size of the target, the nearest a shape with
// some pixel in it can be: then no difference of the points wraps in 32 bits, so their key
// matches a kept one only when the points do, and every row and column stays far within an
// int.
bool NearTarget(const Target& t, POINT from, const POINT* points, int count) {
  auto near = [&t](POINT p) {
    return (p.x > -t.width) & (p.x < 2 * t.width) & (p.y > -t.height) & (p.y < 2 * t.height);
  };
  bool all = near(from);
  for (int i = 0; i < count; ++i) all &= near(points[i]);
  return all;
}

// Where a kept part starts in the kept picture: its first pixel's column there and its row
// from the origin's. Kept inside the target, that column lies in 0 .. width.
void KeptStart(const Target& t, int keptX, std::int32_t at, int* x, int* dy) {
  const std::int32_t fromRow = at + keptX;  // offset from the start of the origin's row
  *dy = FloorDiv(fromRow, t.width);
  *x = fromRow - *dy * t.width;
}

// Paints kept spans with the shape's origin now at `origin`, clipped to the target. Following
// the column of the kept picture along the steps, wrapped at the row length, tells each
// span's row and column. (The target's fields are read once: a store of a pixel might alias
// them.)
void PaintSpansClipped(const Target& t, POINT origin, int keptX, std::int32_t at,
                       const std::uint16_t* word, int spans, std::uint32_t pixel) {
  const int width = t.width, height = t.height;
  std::uint32_t* const pixels = t.pixels;
  int x = 0, y = 0;
  KeptStart(t, keptX, at, &x, &y);
  y += origin.y;
  const int shift = origin.x - keptX;
  for (; spans > 0; --spans, word += 2) {
    for (x += word[0]; x >= width; x -= width) ++y;
    if (y >= height) return;
    const int left = std::max(x + shift, 0), right = std::min(x + shift + word[1], width);
    if (y >= 0 && left < right)
      FillRow(pixels + static_cast<std::ptrdiff_t>(y) * width + left, right - left, pixel);
  }
}

// The same for kept lines: a pixel lands when its row and its column lie inside.
void PaintLinesClipped(const Target& t, POINT origin, int keptX, std::int32_t at,
                       const std::uint16_t* steps, std::int32_t count, std::uint32_t pixel) {
  const int width = t.width, height = t.height;
  int x = 0, y = 0;
  KeptStart(t, keptX, at, &x, &y);
  y += origin.y;
  const int shift = origin.x - keptX;
  std::uint32_t* const pixels = t.pixels;
  std::ptrdiff_t row = static_cast<std::ptrdiff_t>(y) * width + shift;  // less x: the pixel
  bool rowInside = y >= 0 && y < height;
  // The steps of KeepLines' groups taken as the steps from each pixel to the next.
  int from = 0;  // the pixel last reached, from its group's first
  for (std::int32_t i = 0; i < count; ++i) {
    const int offset = steps[i];
    x += offset - from;
    from = (i & 3) == 0 ? 0 : offset;
    if (x >= width) {
      do {
        x -= width;
        ++y;
        row += width;
      } while (x >= width);
      if (y >= height) return;
      rowInside = y >= 0;
    }
    if (rowInside & (static_cast<unsigned>(x + shift) < static_cast<unsigned>(width)))
      pixels[row + x] = pixel;
  }
}

// A path: stepped from `from` through points[0 .. count).
struct Path {
  POINT from;
  const POINT* points;
  int count;
};

// The number of pixels stepped along the paths.
std::int64_t PathSteps(const Path* paths, int n) {
  std::int64_t steps = 0;
  for (const Path* p = paths; p < paths + n; ++p) {
    POINT from = p->from;
    for (int i = 0; i < p->count; ++i) {
      steps += std::max(std::abs(std::int64_t{p->points[i].x} - from.x),
                        std::abs(std::int64_t{p->points[i].y} - from.y));
      from = p->points[i];
    }
  }
  return steps;
}

// Puts the offsets from origin of the pixels of paths that lie inside the target in
// g_lineOffsets, in memory order and each once; returns their end. Lines of one colour may be
// painted in any order, and a pixel stepped twice (where a path goes back over itself, or
// two paths meet) needs painting once. The pixels are marked in a bitmap over the paths' box,
// rows of whole words, and read back row by row, lowest bit first: that is memory order, with
// no sorting. A box too large for the bitmap takes a sort.
std::int32_t* LineOffsets(std::ptrdiff_t width, POINT origin, const Path* paths, int n) {
  int left = paths[0].from.x, right = left, top = paths[0].from.y, bottom = top;
  for (const Path* p = paths; p < paths + n; ++p) {
    left = std::min(left, p->from.x);
    right = std::max(right, p->from.x);
    top = std::min(top, p->from.y);
    bottom = std::max(bottom, p->from.y);
    for (int i = 0; i < p->count; ++i) {
      left = std::min(left, p->points[i].x);
      right = std::max(right, p->points[i].x);
      top = std::min(top, p->points[i].y);
      bottom = std::max(bottom, p->points[i].y);
    }
  }
  const int rowWords = (right - left) / 64 + 1, rows = bottom - top + 1;
  std::int32_t* out = g_lineOffsets;
  if (std::int64_t{rowWords} * rows > kLineBitWords) {
    for (const Path* p = paths; p < paths + n; ++p) {
      POINT from = p->from;
      for (int i = 0; i < p->count; ++i) {
        StepInside(width, from, p->points[i], (from.y - origin.y) * width + (from.x - origin.x),
                   [&out](std::ptrdiff_t at) { *out++ = static_cast<std::int32_t>(at); });
        from = p->points[i];
      }
    }
    std::sort(g_lineOffsets, out);
    return std::unique(g_lineOffsets, out);
  }
  std::uint64_t* const bits = g_lineBits;
  std::fill_n(bits, rowWords * rows, std::uint64_t{0});
  const std::ptrdiff_t stride = 64 * rowWords;  // bits a row
  for (const Path* p = paths; p < paths + n; ++p) {
    POINT from = p->from;
    for (int i = 0; i < p->count; ++i) {
      StepInside(stride, from, p->points[i], (from.y - top) * stride + (from.x - left),
                 [bits](std::ptrdiff_t at) { bits[at >> 6] |= std::uint64_t{1} << (at & 63); });
      from = p->points[i];
    }
  }
  const std::uint64_t* word = bits;
  std::int32_t rowAt = static_cast<std::int32_t>((top - origin.y) * width + (left - origin.x));
  for (int y = 0; y < rows; ++y, rowAt += static_cast<std::int32_t>(width)) {
    for (int w = 0; w < rowWords; ++w) {
      for (std::uint64_t b = *word++; b != 0; b &= b - 1)
        *out++ = rowAt + 64 * w + __builtin_ctzll(b);
    }
  }
  return out;
}

}  // namespace

void StepPath(const Target& t, POINT from, const POINT* points, int count, std::uint32_t pixel) {
  if (t.pixels == nullptr || count <= 0) return;
  // A path that lies inside the target (a cube's outline, nearly always) takes each segment
  // without clipping; one test of all its points covers them all.
  Shape* shape = nullptr;
  bool inside;
  if (ShapeFits(t, count)) {
    const ShapePoints shapePoints{points, count};
    const Path path{from, points, count};
    ShapeKey key;
    inside = MakeKey(t, from, shapePoints, &key);
    if (inside && !FindShape(kPathShape, t.width, shapePoints, key, &shape)) {
      std::uint16_t* out = ShapeRoom(LineWordsFor(PathSteps(&path, 1)));
      std::int32_t lineAt = 0, lines = 0;
      if (out != nullptr && KeepLines(LineOffsets(t.width, from, &path, 1), out, &lineAt, &lines))
        KeepShape(shape, from.x, 0, 0, lineAt, lines);
      else
        shape = nullptr;
    } else if (!inside) {
      // A path crossing the border that was kept where it lay inside is painted from that,
      // clipped; one not kept is not kept now either, and takes no slot from one that is.
      if (NearTarget(t, from, points, count) &&
          FindShape(kPathShape, t.width, shapePoints, key, &shape, false)) {
        PaintLinesClipped(t, from, shape->keptX, LineAt(*shape), LineWords(*shape), shape->lines,
                          pixel);
        return;
      }
    }
  } else {
    int left = from.x, right = from.x, top = from.y, bottom = from.y;
    for (int i = 0; i < count; ++i) {
      left = std::min(left, points[i].x);
      right = std::max(right, points[i].x);
      top = std::min(top, points[i].y);
      bottom = std::max(bottom, points[i].y);
    }
    inside = left >= 0 && top >= 0 && right < t.width && bottom < t.height;
  }
  POINT a = from;
  if (inside) {
    const std::ptrdiff_t width = t.width;
    if (shape != nullptr) {
      PaintLines(t.pixels + from.y * width + from.x + LineAt(*shape), LineWords(*shape),
                 shape->lines, pixel);
      return;
    }
    std::uint32_t* px = t.pixels;
    for (int i = 0; i < count; ++i) {
      StepInside(width, a, points[i], a.y * width + a.x,
                 [px, pixel](std::ptrdiff_t at) { px[at] = pixel; });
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

// Even-odd scan conversion sampled at pixel centres, one horizontal span at a time, handed to
// rows: Between(y, stop, a, b, within) takes the rows [y, stop) lying between two edges and
// leaves the edges at stop; Span(y, left, right) takes one span of a row crossed by more.
// Rows are taken in runs over which the set of crossing edges stays the same; a run crossed
// by two edges (every row of a convex polygon) keeps both in registers and needs no sorting.
template <typename Rows>
void ScanPolygon(const Target& t, const POINT* points, int count, Rows& rows) {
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

    if (activeCount == 2) {
      rows.Between(y, stop, active[0], active[1], within);
      y = stop;
    } else {
      for (; y < stop; ++y) {
        for (int i = 0; i < activeCount; ++i) {
          std::int64_t x = active[i]->x;
          int j = i;
          for (; j > 0 && xs[j - 1] > x; --j) xs[j] = xs[j - 1];
          xs[j] = x;
          StepEdge(active[i]);
        }
        for (int i = 0; i + 1 < activeCount; i += 2) rows.Span(y, xs[i], xs[i + 1]);
      }
    }
    int kept = 0;
    for (int i = 0; i < activeCount; ++i) {
      if (active[i]->bottom != y) active[kept++] = active[i];
    }
    activeCount = kept;
  }
}

// The rows of a scan painted into the target, clipped where a point lies outside 0 .. width.
struct PaintRows {
  const Target& t;
  std::uint32_t pixel;

  void Between(int y, int stop, Edge* a, Edge* b, bool within) {
    std::uint32_t* row = t.pixels + static_cast<std::size_t>(y) * t.width;
    if (within)
      FillBetween<false>(row, y, stop, a, b, t.width, pixel);
    else
      FillBetween<true>(row, y, stop, a, b, t.width, pixel);
  }
  void Span(int y, std::int64_t left, std::int64_t right) {
    FillSpan(t.pixels + static_cast<std::size_t>(y) * t.width, left, right, t.width, pixel);
  }
};

// The rows of a scan of a polygon wholly inside the target, kept as pairs of 16-bit words:
// the step from the first pixel of the span before (of the first span: 0 from fillAt, its
// offset from the origin's pixel) and the length. Inside, no span needs clipping; a step
// wider than 16 bits marks the scan as not kept.
struct KeepRows {
  std::ptrdiff_t width;
  POINT origin;
  std::uint16_t* out;
  std::int32_t spans = 0, fillAt = 0, last = 0;
  bool wide = false;

  void Keep(std::ptrdiff_t at, std::int64_t n) {
    if (spans == 0) fillAt = last = static_cast<std::int32_t>(at);
    wide |= at - last > 0xFFFF;
    out[0] = static_cast<std::uint16_t>(at - last);
    out[1] = static_cast<std::uint16_t>(n);
    out += 2;
    last = static_cast<std::int32_t>(at);
    ++spans;
  }
  void Between(int y, int stop, Edge* ea, Edge* eb, bool) {
    Edge a = *ea, b = *eb;
    std::ptrdiff_t row = (y - origin.y) * width - origin.x;
    for (; y < stop; ++y, row += width) {
      const std::int64_t left = std::min(a.x, b.x), right = std::max(a.x, b.x);
      if (left < right) Keep(row + left, right - left);
      StepEdge(&a);
      StepEdge(&b);
    }
    *ea = a;
    *eb = b;
  }
  void Span(int y, std::int64_t left, std::int64_t right) {
    if (left < right) Keep((y - origin.y) * width - origin.x + left, right - left);
  }
};

// Keeps the polygon's fill and, as its lines, its closed border and the path after it (if
// any), or returns false when it is too large to keep.
bool KeepPolygon(const Target& t, const POINT* points, int count, const Path* after, Shape* shape) {
  int top = points[0].y, bottom = points[0].y;
  for (int i = 1; i < count; ++i) {
    top = std::min(top, points[i].y);
    bottom = std::max(bottom, points[i].y);
  }
  const Path lines[2] = {{points[count - 1], points, count}, after != nullptr ? *after : Path{}};
  const int paths = after != nullptr ? 2 : 1;
  // A row is crossed by count edges at most: count / 2 spans of two words.
  std::uint16_t* out = ShapeRoom(std::int64_t{bottom - top} * (count / 2) * 2 +
                                 LineWordsFor(PathSteps(lines, paths)));
  if (out == nullptr) return false;
  KeepRows keep{t.width, points[0], out};
  ScanPolygon(t, points, count, keep);
  std::int32_t lineAt = 0, lineCount = 0;
  if (keep.wide || keep.spans > 0xFFFF ||
      !KeepLines(LineOffsets(t.width, points[0], lines, paths), keep.out, &lineAt, &lineCount))
    return false;
  KeepShape(shape, points[0].x, keep.fillAt, keep.spans, lineAt, lineCount);
  return true;
}

}  // namespace

void FillPolygon(const Target& t, const POINT* points, int count, std::uint32_t pixel) {
  PaintRows paint{t, pixel};
  ScanPolygon(t, points, count, paint);
}

void DrawPolygonPath(const Target& t, const POINT* points, int count, const POINT* path,
                     int pathCount, const std::uint32_t* fill, const std::uint32_t* pen) {
  if (t.pixels == nullptr) return;
  // Without a pen the path draws nothing; with one it is stepped from path[0] on.
  if (pen == nullptr || path == nullptr) pathCount = 0;
  const Path after =
      pathCount > 0 ? Path{path[0], path + 1, pathCount - 1} : Path{{0, 0}, nullptr, 0};
  if (count <= 0 || (pathCount > 0 && !ShapeFits(t, count + pathCount))) {
    // No polygon, or too many points for one kept shape: the polygon on its own, then the
    // path.
    if (count > 0) DrawPolygonPath(t, points, count, nullptr, 0, fill, pen);
    if (pathCount > 0) StepPath(t, after.from, after.points, after.count, *pen);
    return;
  }
  const ShapePoints shapePoints{points, count, path, pathCount};
  if (ShapeFits(t, shapePoints.Count())) {
    ShapeKey key;
    const bool inside = MakeKey(t, points[0], shapePoints, &key);
    // One crossing the border is painted clipped from what was kept of it inside, as paths are.
    Shape* shape = nullptr;
    if (inside ? !FindShape(kPolygonShape, t.width, shapePoints, key, &shape) &&
                     !KeepPolygon(t, points, count, pathCount > 0 ? &after : nullptr, shape)
               : !(NearTarget(t, points[0], points, count) &&
                   (pathCount == 0 || NearTarget(t, after.from, after.points, after.count)) &&
                   FindShape(kPolygonShape, t.width, shapePoints, key, &shape, false)))
      shape = nullptr;
    if (shape != nullptr && !inside) {
      if (fill != nullptr)
        PaintSpansClipped(t, points[0], shape->keptX, FillAt(*shape), SpanWords(*shape),
                          shape->spans, *fill);
      if (pen != nullptr)
        PaintLinesClipped(t, points[0], shape->keptX, LineAt(*shape), LineWords(*shape),
                          shape->lines, *pen);
      return;
    }
    if (shape != nullptr) {
      std::uint32_t* origin =
          t.pixels + static_cast<std::ptrdiff_t>(points[0].y) * t.width + points[0].x;
      if (fill != nullptr) {
        // The colour read once: a store of a pixel might alias it.
        const std::uint32_t pixel = *fill;
        const std::uint16_t* word = SpanWords(*shape);
        std::uint32_t* at = origin + FillAt(*shape);
        for (int n = shape->spans; n > 0; --n, word += 2) {
          at += word[0];
          FillRow(at, word[1], pixel);
        }
      }
      if (pen != nullptr)
        PaintLines(origin + LineAt(*shape), LineWords(*shape), shape->lines, *pen);
      return;
    }
  }
  if (fill != nullptr) FillPolygon(t, points, count, *fill);
  // The closed border: from the last point through all of them, which steps every edge in
  // the same direction as from each point to the next.
  if (pen != nullptr) StepPath(t, points[count - 1], points, count, *pen);
  if (pathCount > 0) StepPath(t, after.from, after.points, after.count, *pen);
}

}  // namespace raster
