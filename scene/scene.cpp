// Construction, the default scene, the derived scale and detaching the drawing surface.
#include <cstring>

#include "scene/cubes.h"

const double g_pi = 3.141592654;
const double g_degToRad = 3.141592654 / 180.0;

CCubes::CCubes() {
  // Every field starts at zero: integers 0, doubles 0.0, texts empty, handles null.
  std::memset(m_scratch, 0, sizeof m_scratch);
  std::memset(m_result, 0, sizeof m_result);
  m_dirty = m_n = m_last = m_pickDims = m_still = m_corners = 0;
  m_zoom[0] = m_zoom[1] = 0.0;
  m_scale = 0.0;
  m_relSize[0] = m_relSize[1] = 0;
  m_cubeRatio = 0.0;
  m_da = m_fa = m_db = m_fb = m_dx = m_fx = m_dy = m_fy = m_dz = m_fz = 0.0;
  m_dragGain = 0.0;
  for (int n = 0; n < 4; ++n) {
    m_bg[n] = 0x000000;
    m_fg[n] = 0xFFFFFF;
  }
  for (CubeCell& c : m_cells) c = CubeCell{0, 0, 0};
  for (int n = 0; n < 3; ++n) m_stepY[n] = m_stepX[n] = m_edgeY[n] = m_edgeX[n] = 0.0;
  m_hinstance = nullptr;
  m_hwnd = nullptr;
  m_bitmap = nullptr;
  m_hdcWindow = nullptr;
  m_hdcMem = nullptr;
  for (auto& face : m_face)
    for (DoublePoint& p : face) p = DoublePoint{0.0, 0.0};
  for (DoublePoint& p : m_outline) p = DoublePoint{0.0, 0.0};
  for (POINT& p : m_facePts) p = POINT{0, 0};
  m_x = m_y = m_width = m_height = 0;
  m_drag = kDragNone;
  m_cur = m_anchor = m_sliceOffset = POINT{0, 0};
  m_threeD = m_gameOn = m_blink = m_loseToWin = 0;
  m_surface = kSurfaceDetached;
  m_left = m_top = m_lineAdjust = 0;
  std::memset(m_input, 0, sizeof m_input);
  m_inputLen = m_slot = m_netOpen = 0;
}

CCubes::~CCubes() {
  Clear();
  // The scene owns its back buffer and any popup it made for itself; nothing else frees them.
  ReleaseSurface();
}

int CCubes::OnChange(int level, unsigned message) {
  (void)message;
  return level;
}

void CCubes::Reset() {
  for (auto& face : m_face)
    for (DoublePoint& p : face) p = DoublePoint{0.0, 0.0};
  for (POINT& p : m_facePts) p = POINT{0, 0};
  m_drag = kDragNone;
  m_cur = POINT{0, 0};
  m_anchor = POINT{0, 0};
  m_n = 6;
  m_last = 5;
  DoCommand("cc******");
  DoCommand("c1***");
  m_relSize[0] = 9;
  m_relSize[1] = 9;
  for (int n = 0; n < 3; ++n) m_stepY[n] = m_stepX[n] = m_edgeY[n] = m_edgeX[n] = 0.0;
  m_zoom[0] = 1.0;
  m_zoom[1] = 1.0;
  m_scale = 1.0;
  m_cubeRatio = 1.0;
  m_da = 0.0017;
  m_fa = 1.0;
  m_db = 0.0029;
  m_fb = 0.0;
  m_dx = 0.00311;
  m_fx = 0.0;
  m_dy = 0.00414;
  m_fy = 0.0;
  m_dz = 0.00517;
  m_fz = 0.0;
  m_dragGain = 0.003;
  m_pickDims = 0;
  m_still = 0;
  m_corners = 0;
  UpdateScale();
}

void CCubes::UpdateScale() {
  // N is kept within 1 .. 6 by every operation that sets it; guard the division regardless.
  const int n = (m_n >= 1 && m_n <= 6) ? m_n : 6;
  const int slot = ActiveSlot();
  m_last = m_n - 1;
  m_cubeRatio = (static_cast<double>(m_relSize[slot]) + 1.0) * 0.1;
  m_scale = m_height * m_zoom[slot] / (n * 3.0);
}

void CCubes::Clear() { m_surface = kSurfaceDetached; }
