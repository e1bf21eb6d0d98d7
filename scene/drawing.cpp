// The second half of a frame: background, blink, back-to-front passes, cubes and markers.
#include <climits>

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

void CCubes::DrawFrame(FrameState& frame) {
  BeginSurfaceFrame();

  // The background takes the blink phase before the countdown, the lines after it, so while
  // a decided game flashes they swap entries every frame.
  const int slot = m_slot == 1 ? 1 : 0;
  FillArea(m_bg[slot * 2 + BlinkPhase()]);
  if (m_blink > 0) --m_blink;
  // A hint shows its place as the mover's cube every other phase, at the flash's pace.
  const int hintPace = m_blinkPace < 1 ? 1 : m_blinkPace;
  const bool hinting = m_hintBlink > 0 && ((m_hintBlink / hintPace) & 1) != 0;
  if (m_hintBlink > 0 && --m_hintBlink == 0) m_hintPlace = -1;

  frame.hitFace = -1;
  frame.hitPlace[0] = frame.hitPlace[1] = frame.hitPlace[2] = -1;

  // The storage holds six places per edge; N outside 0 .. 6 never reaches the cells.
  const int n = m_n < 0 ? 0 : (m_n > 6 ? 6 : m_n);
  const int lastPass = m_still != 0 ? 1 : 0;
  for (int pass = 0; pass <= lastPass; ++pass) {
    // j slowest, i fastest; along each axis the places farther from the viewer come first,
    // so nearer cubes paint over the ones behind them and no depth test is needed.
    for (int u = -1; u <= n; ++u) {
      const int j = frame.jMinusFacing ? (n - 1) - u : u;
      for (int v = -1; v <= n; ++v) {
        const int k = frame.kPlusFacing ? v : (n - 1) - v;
        for (int w = -1; w <= n; ++w) {
          const int i = frame.iPlusFacing ? w : (n - 1) - w;
          const bool inside = i >= 0 && i < n && j >= 0 && j < n && k >= 0 && k < n;
          if (inside) {
            const CubeCell& cell = Cell(i, j, k);
            if (cell.layer != pass) continue;
            if (hinting && i * 36 + j * 6 + k == m_hintPlace && cell.on == 2)
              DrawPlace(i, j, k, frame.originX, frame.originY, m_hintColor, 3);
            else
              DrawPlace(i, j, k, frame.originX, frame.originY, cell.color, cell.on);
            PickTest(frame, i, j, k);
          } else if (pass == 0 && m_corners != 0) {
            COLORREF color;
            if (CornerMarkerAt(i, j, k, n, m_corners, &color))
              DrawPlace(i, j, k, frame.originX, frame.originY, color, 3);
          }
        }
      }
    }
    // The marked slice of the second pass is drawn displaced by the pull.
    frame.originX += m_sliceOffset.x;
    frame.originY += m_sliceOffset.y;
  }

  PickOutcome(frame);
  EndSurfaceFrame();
}

void CCubes::DrawPlace(int i, int j, int k, double ox, double oy, COLORREF color, int on) {
  const double x = ox + i * m_stepX[0] + j * m_stepX[1] + k * m_stepX[2];
  const double y = oy + i * m_stepY[0] + j * m_stepY[1];

  // Corners of the visible faces, left for picking whether or not anything is drawn.
  for (int f = 0; f < 3; ++f)
    for (int p = 0; p < 5; ++p)
      m_facePts[5 * f + p] = POINT{TruncToInt(x + m_face[f][p].x), TruncToInt(y + m_face[f][p].y)};

  if (on != 2 && on != 3) return;
  POINT outline[11];
  for (int p = 0; p < 11; ++p)
    outline[p] = POINT{TruncToInt(x + m_outline[p].x), TruncToInt(y + m_outline[p].y)};
  const int slot = m_slot == 1 ? 1 : 0;
  const COLORREF line = m_fg[slot * 2 + BlinkPhase()];
  // The first seven outline points are the closed silhouette.
  if (on == 3) FillPolygon(color, outline, 7);
  DrawPolyline(line, outline, 11);

  // A cube of the deciding line carries a core, its silhouette shrunk about its middle, in
  // the line colour: it blinks with the winner's flash and stays until the next game, so the
  // line can be found from any side.
  if (on == 3 && m_winLength > 0 && OnWinningLine(i, j, k)) {
    double cx = 0.0, cy = 0.0;
    for (int p = 0; p < 6; ++p) {
      cx += outline[p].x / 6.0;
      cy += outline[p].y / 6.0;
    }
    POINT core[7];
    for (int p = 0; p < 7; ++p)
      core[p] = POINT{TruncToInt(cx + (outline[p].x - cx) * 0.45),
                      TruncToInt(cy + (outline[p].y - cy) * 0.45)};
    FillPolygon(line, core, 7);
  }
}

int CCubes::BlinkPhase() const {
  // Phases of m_blinkPace frames: 1 swaps the colours every frame; the calm flash holds each
  // for half a second. The countdown only runs down to 0, where the phase is 0.
  const int pace = m_blinkPace < 1 ? 1 : m_blinkPace;
  return (m_blink / pace) & 1;
}
