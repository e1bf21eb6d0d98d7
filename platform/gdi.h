// Our drawing layer: drawing contexts, bitmaps, brushes, pens and a raster that fills
// rectangles and even-odd polygons and steps polylines into 32-bit pixel buffers.
// Objects live in fixed tables, so drawing a frame allocates nothing.
#pragma once

#include <cstdint>

#include "platform/win.h"

struct DeviceContext;
typedef DeviceContext* HDC;

enum : int {
  WHITE_BRUSH = 0,
  BLACK_BRUSH = 4,
  NULL_BRUSH = 5,
  WHITE_PEN = 6,
  BLACK_PEN = 7,
  NULL_PEN = 8,
  DC_BRUSH = 18,  // the context's own brush and pen: their colour is set per context
  DC_PEN = 19,
};

enum : int { PS_SOLID = 0, PS_NULL = 5 };

enum : DWORD { SRCCOPY = 0x00CC0020u };

// Contexts. GetDC(window) draws into the window's picture; GetDC(nullptr) stands for the
// screen and has no pixels of its own. A memory context draws into the bitmap selected into it.
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);

// Objects. Stock objects are never counted, created or freed.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
HBRUSH CreateSolidBrush(COLORREF color);
HPEN CreatePen(int style, int width, COLORREF color);
HGDIOBJ GetStockObject(int which);
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);  // returns the object it replaced, or null
BOOL DeleteObject(HGDIOBJ object);             // fails for stock objects and selected ones
// The colours DC_BRUSH and DC_PEN draw in with this context, white and black when it is made;
// each returns the colour it replaced, or CLR_INVALID for a bad context.
COLORREF SetDCBrushColor(HDC dc, COLORREF color);
COLORREF SetDCPenColor(HDC dc, COLORREF color);

// Drawing, clipped to the target's pixels. A context with no pixels draws nothing.
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);  // fills [left, right) x [top, bottom)
BOOL Polygon(HDC dc, const POINT* points, int count);  // even-odd fill, then closed pen border
// Polygon, then the path from path[0] through the rest in the pen, as MoveToEx to path[0] and
// PolylineTo through path[1 .. pathCount) would draw it after: one call for a shape and the
// lines over it, which the raster keeps and paints as one. The current position ends at the
// path's last point.
BOOL PolygonThenPolyline(HDC dc, const POINT* points, int count, const POINT* path, int pathCount);
BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
BOOL PolylineTo(HDC dc, const POINT* points, int count);  // final point of the path not painted
BOOL LineTo(HDC dc, int x, int y);
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, DWORD rop);

// Pixels of a context's target (the window picture or the selected bitmap), 0xFFRRGGBB.
std::uint32_t* GdiPixels(HDC dc, int* width, int* height);
// Pixels of a bitmap, for tests and pictures.
const std::uint32_t* GdiBitmapPixels(HBITMAP bitmap, int* width, int* height);

// Counts of live created objects and contexts, for leak checks.
int GdiLiveObjects();
int GdiLiveContexts();
// Totals since start: contexts taken (GetDC and CreateCompatibleDC) and released.
long GdiContextsTaken();
long GdiContextsReleased();

// Called by DestroyWindow: the window's contexts stop drawing (they still need ReleaseDC).
void GdiForgetWindow(HWND window);

// 0x00BBGGRR to 0xFFRRGGBB.
inline std::uint32_t PixelFromColor(COLORREF c) {
  return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
