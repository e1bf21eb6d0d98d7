// The first half of a frame: animation, rotation drag, angle wrap, facing, projection.
#include <cmath>

#include "scene/cubes.h"

namespace {

// A cube corner abc: a edge toward lower i, b toward higher j, c toward lower k.
struct Corner {
  int a, b, c;
};

// The silhouette corners h0 .. h5 of every facing case; the near corner comes from the flags.
// Case = iPlusFacing + 2 jMinusFacing + 4 kPlusFacing.
const Corner kHexagon[8][6] = {
    {{1, 1, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}},
    {{0, 0, 1}, {0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}},
    {{1, 1, 1}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}, {0, 0, 1}, {0, 1, 1}},
    {{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 0, 1}, {1, 0, 0}},
    {{1, 0, 0}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}, {0, 1, 0}, {0, 0, 0}},
    {{0, 1, 1}, {0, 0, 1}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 1}},
    {{1, 0, 1}, {1, 1, 1}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}, {0, 0, 1}},
    {{0, 1, 0}, {0, 1, 1}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {1, 1, 0}},
};

}  // namespace

double WrapAngle(double value) {
  // Formed from the program's pi at each call, so it holds even during static initialisation.
  const double kTwoPi = 2.0 * g_pi;  // 6.283185308
  if (!std::isfinite(value)) return 0.0;
  double v = value;
  // Beyond this bound repeated subtraction would take long or stop changing the value;
  // reduce it exactly first so the loops below run at most once.
  if (std::fabs(v) >= 64.0 * kTwoPi) v = std::fmod(v, kTwoPi);
  while (v >= kTwoPi) v -= kTwoPi;
  while (v < 0.0) v += kTwoPi;
  // A tiny negative value plus 2 pi rounds to 2 pi itself.
  if (v >= kTwoPi) v = 0.0;
  return v;
}

void CCubes::RenderFrame(int force) {
  if (force == 0 && m_dirty == kNoChange) return;
  m_dirty = kNoChange;
  FrameState frame;
  ProjectView(frame);
  DrawFrame(frame);
}

void CCubes::ProjectView(FrameState& frame) {
  frame.frameScale = AdvanceView();
  FaceViewer(frame);
  ProjectSteps(frame.frameScale);
  ProjectCorners(frame);
  PlaceOrigin(frame);
  // No hit yet; the drawing passes look for one.
  frame.hitFace = -1;
  frame.hitPlace[0] = frame.hitPlace[1] = frame.hitPlace[2] = -1;
}

double CCubes::AdvanceView() {
  // Animation: the moving view turns, drifts and pulses; the still view holds, and without the
  // 3-D option it looks straight along k.
  double s;
  if (m_still == 0) {
    m_fa += m_da;
    m_fb += m_db;
    m_fx += m_dx;
    m_fy += m_dy;
    m_fz += m_dz;
    s = m_scale / (2.0 - std::sin(m_fz));
  } else {
    if (m_threeD == 0) {
      m_fa = 0.0;
      m_fb = g_pi;
    }
    s = m_scale;
  }

  // A pending rotation drag: vertical motion turns a (weighted by sin b), motion to the right
  // decreases b. The anchor follows, so each pixel of motion turns once.
  if (m_drag == kDragTurn) {
    // Differences taken in double: whatever the fields hold, they cannot overflow.
    const double dx = static_cast<double>(m_cur.x) - m_anchor.x;
    const double dy = static_cast<double>(m_cur.y) - m_anchor.y;
    m_fa += std::sin(m_fb) * dy * m_dragGain;
    m_fb -= dx * m_dragGain;
    m_anchor = m_cur;
  }

  m_fa = WrapAngle(m_fa);
  m_fb = WrapAngle(m_fb);
  m_fx = WrapAngle(m_fx);
  m_fy = WrapAngle(m_fy);
  m_fz = WrapAngle(m_fz);
  return s;
}

void CCubes::FaceViewer(FrameState& frame) const { FaceViewerAt(m_fa, m_fb, frame); }

void CCubes::FaceViewerAt(double a, double b, FrameState& frame) const {
  const double kHalfPi = 0.5 * g_pi;       // 1.570796327
  const double kThreeHalfPi = 1.5 * g_pi;  // 4.712388981
  const bool bLow = b <= g_pi;
  frame.jMinusFacing = (a <= g_pi) == bLow;
  frame.iPlusFacing = (a <= kHalfPi || a > kThreeHalfPi) == bLow;
  frame.kPlusFacing = b <= kHalfPi || b > kThreeHalfPi;
  frame.faceCase =
      (frame.iPlusFacing ? 1 : 0) + (frame.jMinusFacing ? 2 : 0) + (frame.kPlusFacing ? 4 : 0);
}

void CCubes::ProjectSteps(double s) {
  // The (i, j) plane turned by a, then turned by b about the screen's vertical, seen without
  // perspective; k never has a vertical component.
  const double a = m_fa;
  const double b = m_fb;
  const double sa = std::sin(a), ca = std::cos(a), sb = std::sin(b), cb = std::cos(b);
  m_stepX[0] = s * ca * cb;
  m_stepX[1] = -s * sa * cb;
  m_stepX[2] = -s * sb;
  m_stepY[0] = s * sa;
  m_stepY[1] = s * ca;
  m_stepY[2] = 0.0;
  for (int n = 0; n < 3; ++n) {
    m_edgeX[n] = m_stepX[n] * m_cubeRatio;
    m_edgeY[n] = m_stepY[n] * m_cubeRatio;
  }
}

void CCubes::ProjectCorners(const FrameState& frame) {
  // Corner displacements from the place's screen point.
  auto corner = [this](int ia, int ib, int ic) {
    DoublePoint p{0.0, 0.0};
    if (ia) {
      p.x += -m_edgeX[0];
      p.y += -m_edgeY[0];
    }
    if (ib) {
      p.x += m_edgeX[1];
      p.y += m_edgeY[1];
    }
    if (ic) p.x += -m_edgeX[2];
    return p;
  };

  // The three faces meeting at the near corner; their point order is what picking walks.
  const int a0 = frame.iPlusFacing ? 0 : 1;
  const int b0 = frame.jMinusFacing ? 0 : 1;
  const int c0 = frame.kPlusFacing ? 0 : 1;
  // Each face walks its two free digits through 00, 01, 11, 10 and back to 00.
  static const int kWalk[5][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}};
  for (int n = 0; n < 5; ++n) {
    const int p = kWalk[n][0], q = kWalk[n][1];
    m_face[0][n] = corner(a0, p, q);  // a0 00, a0 01, a0 11, a0 10
    m_face[1][n] = corner(q, b0, p);  // 0 b0 0, 1 b0 0, 1 b0 1, 0 b0 1
    m_face[2][n] = corner(p, q, c0);  // 00 c0, 01 c0, 11 c0, 10 c0
  }

  // Outline: the silhouette hexagon closed, then the three edges at the near corner.
  const Corner* h = kHexagon[frame.faceCase];
  const DoublePoint nearCorner = corner(a0, b0, c0);
  const int order[11] = {0, 1, 2, 3, 4, 5, 0, -1, 4, -1, 2};
  for (int n = 0; n < 11; ++n)
    m_outline[n] = order[n] < 0 ? nearCorner : corner(h[order[n]].a, h[order[n]].b, h[order[n]].c);
}

void CCubes::PlaceOrigin(FrameState& frame) const {
  // The lattice's middle at the middle of the area, drifting while moving.
  const int nCells = StoredN();
  const double drift = m_still != 0 ? 0.0 : 1.0;
  frame.originX = (0.5 + 0.4 * drift * std::sin(m_fx)) * m_width -
                  0.5 * nCells * (m_stepX[0] + m_stepX[1] + m_stepX[2]) + m_left;
  frame.originY = (0.5 + 0.4 * drift * std::sin(m_fy)) * m_height -
                  0.5 * nCells * (m_stepY[0] + m_stepY[1]) + m_top;
}
