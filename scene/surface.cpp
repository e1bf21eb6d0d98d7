// The drawing surface: target window, back buffer, brush and pen selection, drawing calls.
#include <climits>

#include "scene/cubes.h"

SelectionRecord g_brushSel = {nullptr, 0, nullptr, nullptr};
SelectionRecord g_penSel = {nullptr, 0, nullptr, nullptr};
int g_cubesClassState = 0;

namespace {

const COLORREF kWhite = 0xFFFFFF;
const COLORREF kBlack = 0x000000;
const DWORD kPopupStyle = WS_POPUP | WS_DLGFRAME;

bool IsStockColor(COLORREF color) { return color == kWhite || color == kBlack; }

// a + b clamped to the int range: placements and sizes are used as given, even odd ones.
int AddSat(int a, int b) {
  const long long v = static_cast<long long>(a) + b;
  return v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : static_cast<int>(v));
}

// Selects a stock object for white and black, else a created one; the record remembers what to
// put back and whether to delete.
void Select(SelectionRecord& sel, HDC dc, COLORREF color, HGDIOBJ white, HGDIOBJ black,
            HGDIOBJ (*make)(COLORREF)) {
  sel.dc = dc;
  sel.color = color;
  sel.selected = color == kWhite ? white : (color == kBlack ? black : make(color));
  sel.previous = SelectObject(dc, sel.selected);
}

void Restore(SelectionRecord& sel) {
  // A failed reselection is dropped on purpose: a frame has no one to report it to, and what
  // this record made is freed below either way.
  SelectObject(sel.dc, sel.previous);
  // Delete what this record made, not what the reselection handed back: if that failed, the
  // created object is still ours to free.
  if (!IsStockColor(sel.color) && sel.selected) DeleteObject(sel.selected);
  sel.selected = nullptr;
  sel.previous = nullptr;
}

HGDIOBJ MakeBrush(COLORREF color) { return CreateSolidBrush(color); }
HGDIOBJ MakePen(COLORREF color) { return CreatePen(PS_SOLID, 0, color); }

}  // namespace

void SelectBrushColor(HDC dc, COLORREF color) {
  Select(g_brushSel, dc, color, GetStockObject(WHITE_BRUSH), GetStockObject(BLACK_BRUSH),
         MakeBrush);
}

void RestoreBrush() { Restore(g_brushSel); }

void SelectPenColor(HDC dc, COLORREF color) {
  Select(g_penSel, dc, color, GetStockObject(WHITE_PEN), GetStockObject(BLACK_PEN), MakePen);
}

void RestorePen() { Restore(g_penSel); }

int CCubes::Create(int x, int y, int width, int height, HWND window) {
  // A second attach must not leak the first back buffer or popup.
  ReleaseSurface();
  if (width == 0) width = 400;
  if (height == 0) height = 400;
  m_height = height;
  m_x = x;
  m_y = y;
  m_width = width;
  m_surface = kSurfaceActive;
  // An earlier registration failed: no target and no bitmap, so frames draw nothing.
  if (g_cubesClassState == -1) return 0;
  m_hinstance = nullptr;
  m_top = 0;
  m_left = 0;
  m_hwnd = window;

  if (window == nullptr) {
    if (g_cubesClassState == 0) {
      WNDCLASSA wc;
      wc.style = CS_DBLCLKS | CS_NOCLOSE;
      wc.lpfnWndProc = CubesWndProc;
      wc.cbClsExtra = 0;
      wc.cbWndExtra = 0;
      wc.hInstance = m_hinstance;
      wc.hIcon = nullptr;
      wc.hCursor = LoadCursorA(nullptr, IDC_CROSS);
      wc.hbrBackground = GetStockObject(BLACK_BRUSH);
      wc.lpszMenuName = "";
      wc.lpszClassName = "aaCubes";
      if (RegisterClassA(&wc) != 0) {
        g_cubesClassState = 1;
      } else {
        // The reason is dropped on purpose: the state remembers the failure, and every later
        // Create gives up at once instead of trying again.
        g_cubesClassState = -1;
      }
    }
    m_hwnd = CreateWindowExA(0, "aaCubes", "aaCubes", kPopupStyle, m_x, m_y, m_width, m_height,
                             nullptr, nullptr, m_hinstance, this);
    m_ownPopup = m_hwnd;
    // Grow the window so that its client area has the drawing size.
    RECT r = {m_x, m_y, AddSat(m_x, m_width), AddSat(m_y, m_height)};
    AdjustWindowRect(&r, kPopupStyle, FALSE);
    const long long w = static_cast<long long>(r.right) - r.left;
    const long long h = static_cast<long long>(r.bottom) - r.top;
    SetWindowPos(m_hwnd, nullptr, 0, 0, w > INT_MAX ? INT_MAX : static_cast<int>(w),
                 h > INT_MAX ? INT_MAX : static_cast<int>(h), SWP_NOMOVE | SWP_NOZORDER);
    ShowWindow(m_hwnd, SW_SHOWNORMAL);
    UpdateWindow(m_hwnd);
  }

  HDC dc = GetDC(m_hwnd);
  m_bitmap = CreateCompatibleBitmap(dc, m_width, m_height);
  ReleaseDC(m_hwnd, dc);
  m_wholeArea = true;
  Reset();
  return 1;
}

int CCubes::Resize(int width, int height) {
  // Only an attached scene with a target has a back buffer to remake.
  if (m_surface != kSurfaceActive || m_hwnd == nullptr) return 0;
  if (m_bitmap) {
    // Freed before the new one is made, so a resize never holds both.
    DeleteObject(m_bitmap);
    m_bitmap = nullptr;
  }
  m_width = width;
  m_height = height;
  HDC dc = GetDC(m_hwnd);
  m_bitmap = CreateCompatibleBitmap(dc, m_width, m_height);
  ReleaseDC(m_hwnd, dc);
  // The new buffer holds nothing of the last frame, and the window's picture was remade.
  m_wholeArea = true;
  UpdateScale();
  return m_bitmap != nullptr ? 1 : 0;
}

void CCubes::ReleaseSurface() {
  if (m_bitmap) {
    DeleteObject(m_bitmap);
    m_bitmap = nullptr;
  }
  if (m_ownPopup) {
    HWND popup = m_ownPopup;
    m_ownPopup = nullptr;
    if (m_hwnd == popup) m_hwnd = nullptr;
    if (IsWindow(popup)) DestroyWindow(popup);
  }
}

void CCubes::BeginSurfaceFrame() {
  m_hdcWindow = nullptr;
  m_hdcMem = nullptr;
  // Without an active surface and a back buffer the frame computes but draws nothing.
  if (m_surface != kSurfaceActive || m_bitmap == nullptr) return;
  m_hdcWindow = GetDC(m_hwnd);
  m_hdcMem = CreateCompatibleDC(m_hdcWindow);
  if (m_hdcMem) SelectObject(m_hdcMem, m_bitmap);
}

void CCubes::FillArea(COLORREF color) {
  RECT r;
  SetRect(&r, m_left, m_top, AddSat(m_left, m_width), AddSat(m_top, m_height));
  FillBox(color, r);
}

void CCubes::FillBox(COLORREF color, const RECT& box) {
  if (m_hdcMem == nullptr) return;
  SelectBrushColor(m_hdcMem, color);
  FillRect(m_hdcMem, &box, g_brushSel.selected);
  RestoreBrush();
}

void CCubes::EndSurfaceFrame() {
  RECT r;
  SetRect(&r, 0, 0, m_width, m_height);
  EndSurfaceFrame(r);
}

void CCubes::EndSurfaceFrame(const RECT& area) {
  // One copy of the finished part of the picture, then each context goes back exactly once.
  if (m_hdcMem && m_hdcWindow) {
    const long long w = static_cast<long long>(area.right) - area.left;
    const long long h = static_cast<long long>(area.bottom) - area.top;
    if (w > 0 && h > 0)
      BitBlt(m_hdcWindow, area.left, area.top, static_cast<int>(w), static_cast<int>(h), m_hdcMem,
             area.left, area.top, SRCCOPY);
    else
      BitBlt(m_hdcWindow, 0, 0, 0, 0, m_hdcMem, 0, 0, SRCCOPY);  // nothing to copy, still shown
  }
  if (m_hdcWindow) ReleaseDC(m_hwnd, m_hdcWindow);
  if (m_hdcMem) DeleteDC(m_hdcMem);
  m_hdcWindow = nullptr;
  m_hdcMem = nullptr;
}

void CCubes::FillPolygon(COLORREF color, const POINT* points, int count) {
  if (m_hdcMem == nullptr) return;
  SelectBrushColor(m_hdcMem, color);
  Polygon(m_hdcMem, points, count);
  RestoreBrush();
}

void CCubes::DrawPolyline(COLORREF color, const POINT* points, int count) {
  if (m_hdcMem == nullptr || points == nullptr || count < 1) return;
  SelectPenColor(m_hdcMem, color);
  MoveToEx(m_hdcMem, points[0].x, points[0].y, nullptr);
  PolylineTo(m_hdcMem, points + 1, count - 1);
  RestorePen();
}
