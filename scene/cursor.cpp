// The keyboard cursor of a game: its place, the keys that move and play it, and its frame.
#include <cmath>

#include "scene/cubes.h"

namespace {

int Clamp(int v, int low, int high) { return v < low ? low : (v > high ? high : v); }

// How the cursor keys map onto the lattice axes in the picture as it is turned: the axis
// running most nearly across the screen for Left and Right, the one running most nearly up and
// down for Up and Down (never the same), and the third for Page Up and Down. The signs give the
// direction along each axis that moves right, down and toward the viewer.
struct KeyAxes {
  int across, upDown, depth;
  int rightSign, downSign, nearSign;
};

}  // namespace

PlaceCoords CCubes::CursorPlace() const {
  const int n = StoredN();
  if (n < 1) return PlaceCoords{0, 0, 0};
  int at[3];
  for (int a = 0; a < 3; ++a) at[a] = m_cursor[a] < 0 ? (n - 1) / 2 : Clamp(m_cursor[a], 0, n - 1);
  // The flat view looks along k; the frame draws k = 0 last, so that face is the front one.
  if (FlatView()) at[2] = 0;
  return PlaceCoords{at[0], at[1], at[2]};
}

namespace {

// The axes for the view angles a and b the next frame draws with, from the screen steps of
// one place along i, j and k (the projection's, without its scale).
KeyAxes AxesAt(double a, double b, bool iNear, bool jFar, bool kNear) {
  const double sx[3] = {std::cos(a) * std::cos(b), -std::sin(a) * std::cos(b), -std::sin(b)};
  const double sy[3] = {std::sin(a), std::cos(a), 0.0};
  KeyAxes axes{0, 1, 2, 1, 1, 1};
  double best = -1.0;
  for (int h = 0; h < 3; ++h) {
    for (int v = 0; v < 3; ++v) {
      if (h == v) continue;
      const double score = std::fabs(sx[h]) + std::fabs(sy[v]);
      if (score > best) {
        best = score;
        axes.across = h;
        axes.upDown = v;
      }
    }
  }
  axes.depth = 3 - axes.across - axes.upDown;
  axes.rightSign = sx[axes.across] >= 0.0 ? 1 : -1;
  axes.downSign = sy[axes.upDown] >= 0.0 ? 1 : -1;
  // The sides facing the viewer say which way each axis comes nearer.
  const int near[3] = {iNear ? 1 : -1, jFar ? -1 : 1, kNear ? 1 : -1};
  axes.nearSign = near[axes.depth];
  return axes;
}

}  // namespace

int CCubes::CursorKey(unsigned key) {
  const bool play = key == VK_RETURN || key == ' ';
  // The first key shows the cursor where it stands, from then on it is the place the keys
  // start from, kept inside the lattice.
  const PlaceCoords at = CursorPlace();
  m_cursor[0] = at.i;
  m_cursor[1] = at.j;
  m_cursor[2] = at.k;
  if (m_cursorShown == 0) {
    m_cursorShown = 1;
    return kStateChanged;
  }
  if (play) return CursorPlay() ? kStateChanged : kNoChange;

  // The flat still view is drawn at a = 0, b = pi whatever the angles hold until its next frame.
  const bool flat = FlatView();
  const double a = flat ? 0.0 : m_fa;
  const double b = flat ? g_pi : m_fb;
  FrameState facing;
  FaceViewerAt(a, b, facing);
  const KeyAxes axes = AxesAt(a, b, facing.iPlusFacing, facing.jMinusFacing, facing.kPlusFacing);
  int axis = -1, step = 0;
  switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
      axis = axes.across;
      step = key == VK_RIGHT ? axes.rightSign : -axes.rightSign;
      break;
    case VK_UP:
    case VK_DOWN:
      axis = axes.upDown;
      step = key == VK_DOWN ? axes.downSign : -axes.downSign;
      break;
    case VK_PRIOR:
    case VK_NEXT:
      // Page Up comes toward the viewer, Page Down goes away; the flat view shows one layer.
      if (flat) return kNoChange;
      axis = axes.depth;
      step = key == VK_PRIOR ? axes.nearSign : -axes.nearSign;
      break;
    default:
      return kNoChange;
  }
  int place[3] = {at.i, at.j, at.k};
  const int next = place[axis] + step;
  // The cursor stops at the lattice's edge.
  if (next < 0 || next >= StoredN()) return kNoChange;
  place[axis] = next;
  for (int n = 0; n < 3; ++n) m_cursor[n] = place[n];
  return kStateChanged;
}

bool CCubes::CursorPlay() {
  // As a pick: game mode, the still view, a person to move, and no press or drag going on,
  // so a key never adds a move to the one a press is making.
  if (m_cursorShown == 0 || m_gameOn != 1 || m_still == 0 || m_pickMoves == 0) return false;
  if (m_drag != kDragNone) return false;
  const PlaceCoords at = CursorPlace();
  if (!CanPlace(at.i, at.j, at.k)) return false;
  GameStep(1, at.i, at.j, at.k);
  return true;
}

namespace {

// The cursor's frame: rings around the place's silhouette, each a pixel farther out at the
// corners: two black, three white, two black, so it shows on every background and line colour.
const int kRingFirst = 2;
const int kRings = 7;
const COLORREF kRingColors[kRings] = {0x000000, 0x000000, 0xFFFFFF, 0xFFFFFF,
                                      0xFFFFFF, 0x000000, 0x000000};

struct Ring {
  double cx, cy;  // the silhouette's middle
  double radius;  // its farthest corner from there, at least 1
};

}  // namespace

namespace {

// Where the cursor's place stands in this frame: its screen point, shifted by the pull when it
// lies in the marked slice. False while no cursor is drawn.
bool CursorPoint(const CCubes& s, const CCubes::FrameState& frame, double* x, double* y) {
  if (s.m_cursorShown == 0 || s.m_gameOn != 1 || s.StoredN() < 1) return false;
  const PlaceCoords at = s.CursorPlace();
  *x = frame.originX + at.i * s.m_stepX[0] + at.j * s.m_stepX[1] + at.k * s.m_stepX[2];
  *y = frame.originY + at.i * s.m_stepY[0] + at.j * s.m_stepY[1];
  if (s.m_still != 0 && s.m_cells[PlaceIndex(at.i, at.j, at.k)].layer == kMarked) {
    *x += s.m_sliceOffset.x;
    *y += s.m_sliceOffset.y;
  }
  return std::isfinite(*x) && std::isfinite(*y);
}

Ring RingAt(const CCubes& s, double x, double y) {
  Ring r{x, y, 1.0};
  double cx = 0.0, cy = 0.0;
  for (int p = 0; p < 6; ++p) {
    cx += s.m_outline[p].x / 6.0;
    cy += s.m_outline[p].y / 6.0;
  }
  for (int p = 0; p < 6; ++p) {
    const double d = std::hypot(s.m_outline[p].x - cx, s.m_outline[p].y - cy);
    if (d > r.radius) r.radius = d;
  }
  r.cx = x + cx;
  r.cy = y + cy;
  return r;
}

}  // namespace

RECT CCubes::WithCursor(const RECT& box, const FrameState& frame) const {
  // The frame's origin before the passes shift it: the same one the passes start from.
  FrameState at = frame;
  PlaceOrigin(at);
  double x = 0.0, y = 0.0;
  if (!CursorPoint(*this, at, &x, &y)) return box;
  const Ring r = RingAt(*this, x, y);
  const double reach = r.radius + kRingFirst + kRings + 2;
  const RECT area = {m_left, m_top, m_left + (m_width > 0 ? m_width : 0),
                     m_top + (m_height > 0 ? m_height : 0)};
  auto clampTo = [](double v, long low, long high) {
    return v <= low ? low : (v >= high ? high : static_cast<long>(v));
  };
  RECT ring = {static_cast<int>(clampTo(std::floor(r.cx - reach), area.left, area.right)),
               static_cast<int>(clampTo(std::floor(r.cy - reach), area.top, area.bottom)),
               static_cast<int>(clampTo(std::ceil(r.cx + reach), area.left, area.right)),
               static_cast<int>(clampTo(std::ceil(r.cy + reach), area.top, area.bottom))};
  if (ring.left >= ring.right || ring.top >= ring.bottom) return box;
  if (box.left >= box.right || box.top >= box.bottom) return ring;
  return RECT{box.left < ring.left ? box.left : ring.left, box.top < ring.top ? box.top : ring.top,
              box.right > ring.right ? box.right : ring.right,
              box.bottom > ring.bottom ? box.bottom : ring.bottom};
}

void CCubes::DrawCursor(const FrameState& frame) {
  if (m_hdcMem == nullptr) return;
  FrameState at = frame;
  PlaceOrigin(at);
  double x = 0.0, y = 0.0;
  if (!CursorPoint(*this, at, &x, &y)) return;
  const Ring r = RingAt(*this, x, y);
  for (int n = 0; n < kRings; ++n) {
    // The silhouette grown about its middle so that its farthest corner moves out by d pixels.
    const double grow = 1.0 + (kRingFirst + n) / r.radius;
    POINT ring[7];
    for (int p = 0; p < 7; ++p) {
      const DoublePoint& c = m_outline[p % 6];
      ring[p] = POINT{TruncToInt(r.cx + (x + c.x - r.cx) * grow),
                      TruncToInt(r.cy + (y + c.y - r.cy) * grow)};
    }
    // The last point closes the ring, and a polyline leaves its final point out: it goes once
    // more to the second corner.
    POINT closed[8];
    for (int p = 0; p < 7; ++p) closed[p] = ring[p];
    closed[7] = ring[1];
    DrawPolyline(kRingColors[n], closed, 8);
  }
}
