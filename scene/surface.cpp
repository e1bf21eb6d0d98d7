// The drawing surface: target window, back buffer, brush and pen selection, drawing calls.
#include "scene/cubes.h"

SelectionRecord g_brushSel = {nullptr, 0, nullptr, nullptr};
SelectionRecord g_penSel = {nullptr, 0, nullptr, nullptr};
int g_cubesClassState = 0;

void SelectBrushColor(HDC dc, COLORREF color) { (void)dc; (void)color; }
void RestoreBrush() {}
void SelectPenColor(HDC dc, COLORREF color) { (void)dc; (void)color; }
void RestorePen() {}

int CCubes::Create(int x, int y, int width, int height, HWND window) {
  (void)x; (void)y; (void)width; (void)height; (void)window;
  Reset();
  return 1;
}

void CCubes::FillPolygon(COLORREF color, const POINT* points, int count) {
  (void)color; (void)points; (void)count;
}

void CCubes::DrawPolyline(COLORREF color, const POINT* points, int count) {
  (void)color; (void)points; (void)count;
}
