// The raster behind the drawing calls: exact, clipped spans, lines and even-odd polygons in
// 0xFFRRGGBB pixels. Internal to platform/; the scene draws through gdi.h.
#pragma once

#include <cstdint>

#include "platform/win.h"

namespace raster {

// Polygons with more points are refused: the edge list is a fixed local array.
constexpr int kMaxPolygonPoints = 256;

// A block of pixels, row by row; a target with no pixels draws nothing.
struct Target {
  std::uint32_t* pixels;
  int width;
  int height;
};

// Fills [left, right) x [top, bottom), clipped to the target.
void FillSpans(const Target& t, int left, int top, int right, int bottom, std::uint32_t pixel);
// Steps the line from (x0, y0) toward (x1, y1), painting every point but the last.
void StepLine(const Target& t, int x0, int y0, int x1, int y1, std::uint32_t pixel);
// Steps the path from `from` through points[0 .. count), each segment as StepLine does.
void StepPath(const Target& t, POINT from, const POINT* points, int count, std::uint32_t pixel);
// Fills the pixels whose centres lie inside the polygon by the even-odd rule.
void FillPolygon(const Target& t, const POINT* points, int count, std::uint32_t pixel);
// Fills the polygon with *fill as FillPolygon does, then steps its closed border with *pen as
// StepPath does from the last point; a null pixel leaves that part out. Then, unless path is
// null, the path from path[0] through path[1 .. pathCount) is stepped with the pen as StepPath
// steps it: a shape and the lines drawn over it, kept and painted as one. A shape drawn before
// at another place, inside the target, is painted from what was kept of it then.
void DrawPolygonPath(const Target& t, const POINT* points, int count, const POINT* path,
                     int pathCount, const std::uint32_t* fill, const std::uint32_t* pen);

}  // namespace raster
