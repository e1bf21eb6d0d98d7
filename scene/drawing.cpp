// The second half of a frame: background, blink, back-to-front passes, cubes and markers.
#include <climits>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "scene/cubes.h"

// The marker standing at ring place (i, j, k), if its bit is set: black at the origin corner,
// red, green and blue beyond the ends of the i, j and k axes, white at the far corner.
bool CornerMarkerAt(int i, int j, int k, int n, int corners, COLORREF* color) {
  struct Marker {
    int i, j, k, bit;
    COLORREF color;
  };
  const Marker markers[5] = {
      {-1, -1, -1, 8, 0x000000}, {n, -1, -1, 1, 0x0000FF}, {-1, n, -1, 2, 0x00FF00},
      {-1, -1, n, 4, 0xFF0000},  {n, n, n, 16, 0xFFFFFF},
  };
  for (const Marker& m : markers) {
    if (m.i == i && m.j == j && m.k == k) {
      if ((corners & m.bit) == 0) return false;
      *color = m.color;
      return true;
    }
  }
  return false;
}

RECT CCubes::LatticeBox(const FrameState& frame) const {
  RECT area;
  SetRect(&area, m_left, m_top, m_left + (m_width > 0 ? m_width : 0),
          m_top + (m_height > 0 ? m_height : 0));
  const int n = StoredN();
  // Places drawn run over 0 .. N - 1, and over the ring -1 .. N where markers stand.
  const double lo = m_corners != 0 ? -1.0 : 0.0;
  const double hi = m_corners != 0 ? n : n - 1.0;
  if (hi < lo) return RECT{0, 0, 0, 0};
  // Place points are linear in (i, j, k), so their extremes lie at the corners of that range;
  // the outline's corners then reach around each place point.
  double x0 = frame.originX, x1 = frame.originX, y0 = frame.originY, y1 = frame.originY;
  for (int a = 0; a < 3; ++a) {
    const double ax = m_stepX[a] * lo, bx = m_stepX[a] * hi;
    x0 += ax < bx ? ax : bx;
    x1 += ax < bx ? bx : ax;
    if (a == 2) break;  // k has no vertical part
    const double ay = m_stepY[a] * lo, by = m_stepY[a] * hi;
    y0 += ay < by ? ay : by;
    y1 += ay < by ? by : ay;
  }
  double ox0 = 0, ox1 = 0, oy0 = 0, oy1 = 0;
  for (const DoublePoint& p : m_outline) {
    ox0 = p.x < ox0 ? p.x : ox0;
    ox1 = p.x > ox1 ? p.x : ox1;
    oy0 = p.y < oy0 ? p.y : oy0;
    oy1 = p.y > oy1 ? p.y : oy1;
  }
  x0 += ox0;
  x1 += ox1;
  y0 += oy0;
  y1 += oy1;
  // The still view's second pass draws the marked cells again, displaced by the pull.
  if (m_still != 0) {
    const double dx = m_sliceOffset.x, dy = m_sliceOffset.y;
    x0 += dx < 0 ? dx : 0;
    x1 += dx > 0 ? dx : 0;
    y0 += dy < 0 ? dy : 0;
    y1 += dy > 0 ? dy : 0;
  }
  // A coordinate that is not a number lands at 0 when truncated; anything that odd takes the
  // whole area.
  if (!(x0 == x0 && x1 == x1 && y0 == y0 && y1 == y1)) return area;
  // Points are truncated toward zero, so a pixel lies within one of its point; one more on
  // each side, and the box is kept inside the area before anything is converted.
  auto clampTo = [](double v, int low, int high) {
    return v <= low ? low : (v >= high ? high : static_cast<int>(v));
  };
  RECT box;
  box.left = clampTo(std::floor(x0) - 2.0, area.left, area.right);
  box.right = clampTo(std::ceil(x1) + 3.0, area.left, area.right);
  box.top = clampTo(std::floor(y0) - 2.0, area.top, area.bottom);
  box.bottom = clampTo(std::ceil(y1) + 3.0, area.top, area.bottom);
  if (box.left >= box.right || box.top >= box.bottom) return RECT{0, 0, 0, 0};
  return box;
}

namespace {

bool EmptyBox(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }

RECT UnionBox(const RECT& a, const RECT& b) {
  if (EmptyBox(a)) return b;
  if (EmptyBox(b)) return a;
  return RECT{a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
              a.right > b.right ? a.right : b.right, a.bottom > b.bottom ? a.bottom : b.bottom};
}

}  // namespace

void CCubes::DrawFrame(FrameState& frame) {
  BeginSurfaceFrame();
  const bool drawing = m_hdcMem != nullptr;

  // The background takes the blink phase before the countdown, the lines after it, so while
  // a decided game flashes they swap entries every frame.
  const int slot = ActiveSlot();
  const COLORREF background = m_bg[slot * 2 + BlinkPhase()];
  // Outside the last frame's lattice box the back buffer holds that frame's background: with
  // the same background only that box needs clearing, and the union of it and the present box
  // copying. Any other background (a colour change, a blink) and a fresh buffer take it all.
  const RECT box = WithCursor(LatticeBox(frame), frame);
  RECT area, cleared;
  if (m_wholeArea || background != m_drawnBackground) {
    SetRect(&area, m_left, m_top, m_left + (m_width > 0 ? m_width : 0),
            m_top + (m_height > 0 ? m_height : 0));
    cleared = area;
  } else {
    area = UnionBox(m_drawnBox, box);
    cleared = m_drawnBox;
  }
  FillBox(background, cleared);
  if (m_blink > 0) --m_blink;
  // A hint shows its place as the mover's cube every other phase, at the flash's pace.
  const int hintPace = m_blinkPace < 1 ? 1 : m_blinkPace;
  const bool hinting = m_hintBlink > 0 && ((m_hintBlink / hintPace) & 1) != 0;
  if (m_hintBlink > 0 && --m_hintBlink == 0) m_hintPlace = -1;

  frame.hitFace = -1;
  frame.hitPlace[0] = frame.hitPlace[1] = frame.hitPlace[2] = -1;

  // The cubes draw with the context's own brush and pen, so a cube changes a colour instead
  // of making, selecting and freeing an object; the pen keeps the line colour all frame.
  HGDIOBJ pen = nullptr, brush = nullptr;
  if (drawing) {
    pen = SelectObject(m_hdcMem, GetStockObject(DC_PEN));
    brush = SelectObject(m_hdcMem, GetStockObject(DC_BRUSH));
    SetDCPenColor(m_hdcMem, m_fg[slot * 2 + BlinkPhase()]);
  }

  // The face corners are what picking reads. Only while a press waits are they needed at
  // every place; otherwise the last place's are made once after the passes, which leaves
  // the same values behind.
  const bool picking = m_drag >= kPressLeft;
  bool placed = false;
  double lastX = 0.0, lastY = 0.0;
  auto place = [&](int i, int j, int k, COLORREF color, int on) {
    const double x = frame.originX + i * m_stepX[0] + j * m_stepX[1] + k * m_stepX[2];
    const double y = frame.originY + i * m_stepY[0] + j * m_stepY[1];
    if (picking) {
      PlaceFaces(x, y);
    } else {
      placed = true;
      lastX = x;
      lastY = y;
    }
    DrawFrameCube(x, y, color, on);
    if (on == kSolid && m_winLength > 0 && OnWinningLine(i, j, k)) DrawWinningCore(x, y);
  };

  // The storage holds six places per edge; N outside 0 .. 6 never reaches the cells.
  const int n = StoredN();
  const int lastPass = m_still != 0 ? 1 : 0;
  for (int pass = 0; pass <= lastPass; ++pass) {
    // j slowest, i fastest; along each axis the places farther from the viewer come first,
    // so nearer cubes paint over the ones behind them and no depth test is needed. The ring
    // around the lattice, where markers stand, is walked only when the first pass has some.
    const int ring = pass == 0 && m_corners != 0 ? 1 : 0;
    for (int u = -ring; u < n + ring; ++u) {
      const int j = frame.jMinusFacing ? (n - 1) - u : u;
      for (int v = -ring; v < n + ring; ++v) {
        const int k = frame.kPlusFacing ? v : (n - 1) - v;
        for (int w = -ring; w < n + ring; ++w) {
          const int i = frame.iPlusFacing ? w : (n - 1) - w;
          const bool inside = i >= 0 && i < n && j >= 0 && j < n && k >= 0 && k < n;
          if (inside) {
            const CubeCell& cell = Cell(i, j, k);
            if (cell.layer != pass) continue;
            if (hinting && PlaceIndex(i, j, k) == m_hintPlace && cell.on == kWire)
              place(i, j, k, m_hintColor, kSolid);
            else
              place(i, j, k, cell.color, cell.on);
            if (picking) PickTest(frame, i, j, k);
          } else if (ring != 0) {
            COLORREF color;
            if (CornerMarkerAt(i, j, k, n, m_corners, &color)) place(i, j, k, color, kSolid);
          }
        }
      }
    }
    // The marked slice of the second pass is drawn displaced by the pull.
    frame.originX += m_sliceOffset.x;
    frame.originY += m_sliceOffset.y;
  }

  if (placed) PlaceFaces(lastX, lastY);
  if (pen != nullptr) SelectObject(m_hdcMem, pen);
  if (brush != nullptr) SelectObject(m_hdcMem, brush);
  DrawCursor(frame);

  PickOutcome(frame);
  EndSurfaceFrame(area);
  if (drawing) {
    m_drawnBox = box;
    m_drawnBackground = background;
    m_wholeArea = false;
  }
}

void CCubes::DrawPlace(int i, int j, int k, double ox, double oy, COLORREF color, int on) {
  const double x = ox + i * m_stepX[0] + j * m_stepX[1] + k * m_stepX[2];
  const double y = oy + i * m_stepY[0] + j * m_stepY[1];
  // Corners of the visible faces, left for picking whether or not anything is drawn.
  PlaceFaces(x, y);
  DrawCube(x, y, color, on);
  if (on == kSolid && m_winLength > 0 && OnWinningLine(i, j, k)) DrawWinningCore(x, y);
}

void CCubes::PlaceFaces(double x, double y) {
  for (int f = 0; f < 3; ++f)
    for (int p = 0; p < 5; ++p)
      m_facePts[5 * f + p] = POINT{TruncToInt(x + m_face[f][p].x), TruncToInt(y + m_face[f][p].y)};
}

namespace {

// The first kCount points of an outline about screen point (x, y), in pixels. Coordinates
// that all lie inside the int range (numbers, then) truncate as TruncToInt would; one test
// over them all takes the place of its tests per value. With the count fixed the loops
// unroll (at -O2 too, by the pragmas) and every point stays in a register between the test
// and the conversion.
template <int kCount>
inline void TruncatedOutline(const DoublePoint* outline, double x, double y, POINT* points) {
#if defined(__SSE2__)
  // Both coordinates of a point in one register: one add, one range test and one truncating
  // conversion (the same as static_cast's) for the pair.
  static_assert(sizeof(DoublePoint) == 2 * sizeof(double) && sizeof(POINT) == 2 * sizeof(int),
                "points as pairs");
  const __m128d at = _mm_set_pd(y, x), magnitude = _mm_set1_pd(-0.0),
                limit = _mm_set1_pd(2147483647.0);
  __m128d all = _mm_cmpeq_pd(at, at);
  __m128d v[kCount];
#pragma GCC unroll 16
  for (int p = 0; p < kCount; ++p) {
    v[p] = _mm_add_pd(at, _mm_loadu_pd(&outline[p].x));
    all = _mm_and_pd(all, _mm_cmplt_pd(_mm_andnot_pd(magnitude, v[p]), limit));
  }
  if (_mm_movemask_pd(all) == 3) {
#pragma GCC unroll 16
    for (int p = 0; p < kCount; ++p)
      _mm_storel_epi64(reinterpret_cast<__m128i*>(&points[p]), _mm_cvttpd_epi32(v[p]));
    return;
  }
  double vx[kCount], vy[kCount];
  for (int p = 0; p < kCount; ++p) {
    _mm_storel_pd(&vx[p], v[p]);
    _mm_storeh_pd(&vy[p], v[p]);
  }
  for (int p = 0; p < kCount; ++p) points[p] = POINT{TruncToInt(vx[p]), TruncToInt(vy[p])};
#else
  double vx[kCount], vy[kCount];
  bool plain = true;
  for (int p = 0; p < kCount; ++p) {
    vx[p] = x + outline[p].x;
    vy[p] = y + outline[p].y;
    plain &= (std::fabs(vx[p]) < 2147483647.0) & (std::fabs(vy[p]) < 2147483647.0);
  }
  if (plain) {
    for (int p = 0; p < kCount; ++p)
      points[p] = POINT{static_cast<int>(vx[p]), static_cast<int>(vy[p])};
  } else {
    for (int p = 0; p < kCount; ++p) points[p] = POINT{TruncToInt(vx[p]), TruncToInt(vy[p])};
  }
#endif
}

}  // namespace

void CCubes::DrawCube(double x, double y, COLORREF color, int on) {
  if (on != kWire && on != kSolid) return;
  POINT outline[11];
  TruncatedOutline<11>(m_outline, x, y, outline);
  const int slot = ActiveSlot();
  const COLORREF line = m_fg[slot * 2 + BlinkPhase()];
  // The first seven outline points are the closed silhouette.
  if (on == kSolid) FillPolygon(color, outline, 7);
  DrawPolyline(line, outline, 11);
}

void CCubes::DrawFrameCube(double x, double y, COLORREF color, int on) {
  if ((on != kWire && on != kSolid) || m_hdcMem == nullptr) return;
  POINT outline[11];
  TruncatedOutline<11>(m_outline, x, y, outline);
  // The polygon's border, in the pen's line colour, is the outline's first six segments
  // stepped the same way: after it only the near corner's three edges are left to draw.
  // A solid cube's silhouette and those edges go in one call, which the raster keeps and
  // paints as one shape.
  if (on == kSolid) {
    SetDCBrushColor(m_hdcMem, color);
    PolygonThenPolyline(m_hdcMem, outline, 7, outline + 6, 5);
    return;
  }
  MoveToEx(m_hdcMem, outline[0].x, outline[0].y, nullptr);
  PolylineTo(m_hdcMem, outline + 1, 10);
}

void CCubes::DrawWinningCore(double x, double y) {
  // A cube of the deciding line carries a core, its silhouette shrunk about its middle, in
  // the line colour: it blinks with the winner's flash and stays until the next game, so the
  // line can be found from any side.
  POINT outline[7];
  TruncatedOutline<7>(m_outline, x, y, outline);
  double cx = 0.0, cy = 0.0;
  for (int p = 0; p < 6; ++p) {
    cx += outline[p].x / 6.0;
    cy += outline[p].y / 6.0;
  }
  POINT core[7];
  for (int p = 0; p < 7; ++p)
    core[p] = POINT{TruncToInt(cx + (outline[p].x - cx) * 0.45),
                    TruncToInt(cy + (outline[p].y - cy) * 0.45)};
  const int slot = ActiveSlot();
  // No outline covers the core: it keeps the black border a polygon has by default, which
  // the frame's passes otherwise leave out.
  if (m_hdcMem != nullptr) SelectPenColor(m_hdcMem, 0x000000);
  FillPolygon(m_fg[slot * 2 + BlinkPhase()], core, 7);
  if (m_hdcMem != nullptr) RestorePen();
}

int CCubes::BlinkPhase() const {
  // Phases of m_blinkPace frames: 1 swaps the colours every frame; the calm flash holds each
  // for half a second. The countdown only runs down to 0, where the phase is 0.
  const int pace = m_blinkPace < 1 ? 1 : m_blinkPace;
  return (m_blink / pace) & 1;
}
