// Fuzzes the drawing layer: rectangles, polygons, polylines and polygons with a path after them
// with arbitrary (huge, negative) coordinates and counts, and object churn, into a small
// bitmap.
#include <cstdint>
#include <cstdlib>

#include "fuzz/fuzz_support.h"
#include "platform/gdi.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const int objectsBefore = GdiLiveObjects();
  const int contextsBefore = GdiLiveContexts();
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 37, 23);
  HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  Reader in{data, size};
  POINT pts[300];
  while (in.left) {
    const std::uint8_t op = in.Byte();
    const COLORREF color = static_cast<COLORREF>(in.Byte()) * 0x010203u;
    switch (op % 5) {
      case 0: {
        RECT r{in.Coord(), in.Coord(), in.Coord(), in.Coord()};
        HBRUSH b = CreateSolidBrush(color);
        FillRect(dc, &r, b);
        DeleteObject(b);
        break;
      }
      case 1:
      case 2: {
        int count = in.Byte() % 300;
        if (op & 0x80) count = -count;
        const int n = count < 0 ? 0 : count;
        for (int i = 0; i < n; ++i) pts[i] = POINT{in.Coord(), in.Coord()};
        HGDIOBJ obj = (op % 5 == 1) ? CreateSolidBrush(color) : CreatePen(PS_SOLID, 0, color);
        HGDIOBJ old = SelectObject(dc, obj);
        if (op % 5 == 1 && (op & 0x40) != 0) {
          // A polygon with a path after it in one call: the points split at any place.
          const int first = in.Byte() % (n + 1);
          PolygonThenPolyline(dc, pts, first, pts + first, count - first);
        } else if (op % 5 == 1) {
          Polygon(dc, pts, count);
        } else {
          MoveToEx(dc, in.Coord(), in.Coord(), nullptr);
          PolylineTo(dc, pts, count);
        }
        SelectObject(dc, old);
        DeleteObject(obj);
        break;
      }
      case 3:
        LineTo(dc, in.Coord(), in.Coord());
        break;
      default:
        SelectObject(dc, GetStockObject(in.Byte() % 9));
        break;
    }
  }
  SelectObject(dc, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  Check(GdiLiveObjects() == objectsBefore);
  Check(GdiLiveContexts() == contextsBefore);
  return 0;
}
