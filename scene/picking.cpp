// Which visible face of the cube placed last lies under a point, and what a press becomes.
#include "scene/cubes.h"

int CCubes::EdgeSide(int face, int edge, int x, int y) {
  if (face < 0 || face > 2 || edge < 0 || edge > 3) return 0;
  const POINT* pts = m_facePts + 5 * face;
  // The line runs through point edge; opposite edges share the direction of edges 0 and 1.
  // Everything in double, so corners anywhere in the int range cannot overflow.
  const int d = edge % 2;
  const double ax = pts[edge].x;
  const double ay = pts[edge].y;
  const double bx = ax + (static_cast<double>(pts[d + 1].x) - pts[d].x);
  const double by = ay + (static_cast<double>(pts[d + 1].y) - pts[d].y);
  if (ax == bx) {
    if (ay == by) return 0;
    return x > ax ? 1 : -1;
  }
  if (ay == by) return y > ay ? 1 : -1;
  const double slope = (ay - by) / (ax - bx);
  // +1 below the line; on it or above it is -1.
  return (y - ay) > slope * (x - ax) ? 1 : -1;
}

int CCubes::PickFace(int x, int y) {
  // A face holds the point when it lies between both pairs of opposite edge lines; the lower
  // face index wins on a shared edge.
  for (int f = 0; f < 3; ++f) {
    const int s0 = EdgeSide(f, 0, x, y);
    if (s0 == 0 || EdgeSide(f, 2, x, y) != -s0) continue;
    const int s1 = EdgeSide(f, 1, x, y);
    if (s1 == 0 || EdgeSide(f, 3, x, y) != -s1) continue;
    return f;
  }
  return -1;
}

void CCubes::PickTest(FrameState& frame, int i, int j, int k) {
  // Only while a press waits. Cells come back to front, so the last hit is the front-most.
  if (m_drag < kPressLeft) return;
  const int f = PickFace(m_anchor.x, m_anchor.y);
  if (f < 0) return;
  frame.hitFace = f;
  frame.hitPlace[0] = i;
  frame.hitPlace[1] = j;
  frame.hitPlace[2] = k;
}

void CCubes::PickOutcome(const FrameState& frame) {
  const bool hit = frame.hitFace >= 0;
  // A left press on the background turns the view from the press point; on a cube it is a
  // move in a game and nothing otherwise.
  if (m_drag == kPressLeft) {
    if (!hit)
      m_drag = kDragTurn;
    else if (m_gameOn == 1 && m_pickMoves != 0)
      GameStep(1, frame.hitPlace[0], frame.hitPlace[1], frame.hitPlace[2]);
  }
  // A right press on a cube marks its slice and starts pulling it.
  if (m_drag == kPressRight && hit) {
    m_drag = kDragSlice;
    MarkSlice(frame.hitFace, frame.hitPlace[0], frame.hitPlace[1], frame.hitPlace[2]);
  }
}
