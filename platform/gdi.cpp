// Drawing contexts and objects in fixed tables, and the drawing calls that hand their pixels
// to the raster.
#include "platform/gdi.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "platform/raster.h"

namespace {

// ---- tables --------------------------------------------------------------------------------
// Handles are not addresses: an object handle is (generation << 8) | (slot + 1), a context
// handle the same with bit 7 set. A freed slot's generation moves on, so a stale or stray
// handle never matches a live slot and is refused without reading anything through it.

enum class Kind : unsigned char { Free, Brush, Pen, Bitmap };

struct ObjectSlot {
  Kind kind;
  bool empty;           // null brush or pen: its part of a drawing is left out
  std::uint32_t pixel;  // colour as a pixel, converted when the object is made
  int width, height;    // bitmaps
  std::vector<std::uint32_t> pixels;
  int selections;  // contexts it is selected into; a selected object cannot be deleted
  std::uint32_t generation;
  int nextFree;
};

// The first slots are the stock objects, which are never counted, freed or deleted.
enum : int {
  kStockWhiteBrush,
  kStockBlackBrush,
  kStockNullBrush,
  kStockWhitePen,
  kStockBlackPen,
  kStockNullPen,
  kStockBitmap,  // a memory context's stand-in until a bitmap is selected: it has no pixels
  kStockDcBrush,  // draws in the colour of the context it is used with (SetDCBrushColor)
  kStockDcPen,    // likewise, SetDCPenColor
  kStockCount
};
constexpr int kObjectSlots = 64;
constexpr int kObjectCount = kStockCount + kObjectSlots;
constexpr int kContextSlots = 16;
constexpr std::uintptr_t kContextTag = 0x80;
static_assert(kObjectCount < 0x80 && kContextSlots < 0x7F, "slot numbers fit below the tag bit");

// Bitmaps are at most this many pixels on a side.
constexpr int kMaxBitmapSide = 8192;

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kBlack = 0xFF000000u;

ObjectSlot g_objects[kObjectCount] = {
    {Kind::Brush, false, kWhite, 0, 0, {}, 0, 0, -1},
    {Kind::Brush, false, kBlack, 0, 0, {}, 0, 0, -1},
    {Kind::Brush, true, kBlack, 0, 0, {}, 0, 0, -1},
    {Kind::Pen, false, kWhite, 0, 0, {}, 0, 0, -1},
    {Kind::Pen, false, kBlack, 0, 0, {}, 0, 0, -1},
    {Kind::Pen, true, kBlack, 0, 0, {}, 0, 0, -1},
    {Kind::Bitmap, false, kBlack, 0, 0, {}, 0, 0, -1},
    {Kind::Brush, false, kWhite, 0, 0, {}, 0, 0, -1},
    {Kind::Pen, false, kBlack, 0, 0, {}, 0, 0, -1},
};
int g_freeObject = -1;                // head of the list of freed slots
int g_objectHighWater = kStockCount;  // slots from here on were never used
int g_liveObjects = 0;

enum class DcKind : unsigned char { Free, Window, Screen, Memory };

struct ContextSlot {
  DcKind kind;
  Window* window;          // window contexts; null once the window is destroyed
  const void* owner;       // the window handle GetDC was given, for ReleaseDC
  int brush, pen, bitmap;  // selected object slots
  POINT position;
  // The colours of DC_BRUSH and DC_PEN in this context, as given and as pixels: a frame that
  // fills many shapes in as many colours changes these instead of making an object for each.
  COLORREF dcBrushColor, dcPenColor;
  std::uint32_t dcBrushPixel, dcPenPixel;
  std::uint32_t generation;
  int nextFree;
};

ContextSlot g_contexts[kContextSlots];
int g_freeContext = -1;
int g_contextHighWater = 0;
int g_liveContexts = 0;
long g_contextsTaken = 0;
long g_contextsReleased = 0;

bool IsStock(int slot) { return slot < kStockCount; }

HGDIOBJ ObjectHandle(int slot) {
  std::uintptr_t v = (std::uintptr_t{g_objects[slot].generation} << 8) | std::uintptr_t(slot + 1);
  return reinterpret_cast<HGDIOBJ>(v);
}

// The slot a live object handle names, or -1.
int ObjectSlotOf(HGDIOBJ handle) {
  auto v = reinterpret_cast<std::uintptr_t>(handle);
  std::uintptr_t low = v & 0xFF;
  if (low == 0 || low > std::uintptr_t(kObjectCount)) return -1;
  int slot = static_cast<int>(low - 1);
  const ObjectSlot& o = g_objects[slot];
  if (o.kind == Kind::Free || (v >> 8) != o.generation) return -1;
  return slot;
}

int CheckedObject(HGDIOBJ handle) {
  int slot = ObjectSlotOf(handle);
  if (slot < 0) SetLastError(ERROR_INVALID_HANDLE);
  return slot;
}

int NewObject(Kind kind) {
  int slot;
  if (g_freeObject >= 0) {
    slot = g_freeObject;
    g_freeObject = g_objects[slot].nextFree;
  } else if (g_objectHighWater < kObjectCount) {
    slot = g_objectHighWater++;
  } else {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return -1;
  }
  ObjectSlot& o = g_objects[slot];
  o.kind = kind;
  o.empty = false;
  o.pixel = kBlack;
  o.width = o.height = 0;
  o.selections = 0;
  ++g_liveObjects;
  return slot;
}

void FreeObject(int slot) {
  ObjectSlot& o = g_objects[slot];
  o.kind = Kind::Free;
  std::vector<std::uint32_t>().swap(o.pixels);
  ++o.generation;
  o.nextFree = g_freeObject;
  g_freeObject = slot;
  --g_liveObjects;
}

HDC ContextHandle(int slot) {
  std::uintptr_t v =
      (std::uintptr_t{g_contexts[slot].generation} << 8) | kContextTag | std::uintptr_t(slot + 1);
  return reinterpret_cast<HDC>(v);
}

ContextSlot* ContextOf(HDC handle) {
  auto v = reinterpret_cast<std::uintptr_t>(handle);
  std::uintptr_t low = v & 0xFF;
  if (!(low & kContextTag)) return nullptr;
  low &= ~kContextTag;
  if (low == 0 || low > std::uintptr_t(kContextSlots)) return nullptr;
  ContextSlot& c = g_contexts[low - 1];
  if (c.kind == DcKind::Free || (v >> 8) != c.generation) return nullptr;
  return &c;
}

ContextSlot* CheckedContext(HDC handle) {
  ContextSlot* c = ContextOf(handle);
  if (c == nullptr) SetLastError(ERROR_INVALID_HANDLE);
  return c;
}

HDC NewContext(DcKind kind, Window* window) {
  int slot;
  if (g_freeContext >= 0) {
    slot = g_freeContext;
    g_freeContext = g_contexts[slot].nextFree;
  } else if (g_contextHighWater < kContextSlots) {
    slot = g_contextHighWater++;
  } else {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  ContextSlot& c = g_contexts[slot];
  c.kind = kind;
  c.window = window;
  c.owner = window;
  c.brush = kStockWhiteBrush;
  c.pen = kStockBlackPen;
  c.bitmap = kStockBitmap;
  c.position = {0, 0};
  c.dcBrushColor = 0xFFFFFF;
  c.dcPenColor = 0x000000;
  c.dcBrushPixel = kWhite;
  c.dcPenPixel = kBlack;
  ++g_liveContexts;
  ++g_contextsTaken;
  return ContextHandle(slot);
}

void FreeContext(ContextSlot* c) {
  for (int slot : {c->brush, c->pen, c->bitmap}) {
    if (!IsStock(slot)) --g_objects[slot].selections;
  }
  c->kind = DcKind::Free;
  c->window = nullptr;
  c->owner = nullptr;
  ++c->generation;
  int slot = static_cast<int>(c - g_contexts);
  c->nextFree = g_freeContext;
  g_freeContext = slot;
  --g_liveContexts;
  ++g_contextsReleased;
}

// The pixels a context draws into: its selected bitmap or its window's picture.
raster::Target TargetOf(const ContextSlot& c) {
  if (c.kind == DcKind::Memory && !IsStock(c.bitmap)) {
    ObjectSlot& b = g_objects[c.bitmap];
    return {b.pixels.data(), b.width, b.height};
  }
  if (c.kind == DcKind::Window && c.window != nullptr) {
    Window* w = c.window;
    if (w->clientWidth > 0 && w->clientHeight > 0 &&
        w->pixels.size() >=
            static_cast<std::size_t>(w->clientWidth) * static_cast<std::size_t>(w->clientHeight)) {
      return {w->pixels.data(), w->clientWidth, w->clientHeight};
    }
  }
  return {nullptr, 0, 0};
}

// The pixel a brush or pen slot draws with in context c.
std::uint32_t PixelIn(const ContextSlot& c, int slot) {
  if (slot == kStockDcBrush) return c.dcBrushPixel;
  if (slot == kStockDcPen) return c.dcPenPixel;
  return g_objects[slot].pixel;
}

// The polygon in context c's brush, its border and then the path (none when null) in its
// pen; an empty brush or pen leaves its part out.
void DrawPolygonIn(const ContextSlot& c, const POINT* points, int count, const POINT* path,
                   int pathCount) {
  const raster::Target t = TargetOf(c);
  if (t.pixels == nullptr) return;
  const std::uint32_t fill = PixelIn(c, c.brush), line = PixelIn(c, c.pen);
  raster::DrawPolygonPath(t, points, count, path, pathCount,
                          g_objects[c.brush].empty ? nullptr : &fill,
                          g_objects[c.pen].empty ? nullptr : &line);
}

}  // namespace

// ---- contexts ------------------------------------------------------------------------------

HDC GetDC(HWND window) {
  if (window != nullptr && !IsWindow(window)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  return NewContext(window != nullptr ? DcKind::Window : DcKind::Screen, window);
}

int ReleaseDC(HWND window, HDC dc) {
  ContextSlot* c = CheckedContext(dc);
  if (c == nullptr) return 0;
  if (c->kind == DcKind::Memory || c->owner != window) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  FreeContext(c);
  return 1;
}

HDC CreateCompatibleDC(HDC dc) {
  if (dc != nullptr && CheckedContext(dc) == nullptr) return nullptr;
  return NewContext(DcKind::Memory, nullptr);
}

BOOL DeleteDC(HDC dc) {
  ContextSlot* c = CheckedContext(dc);
  if (c == nullptr) return FALSE;
  if (c->kind != DcKind::Memory) {  // GetDC's contexts go back through ReleaseDC
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  FreeContext(c);
  return TRUE;
}

void GdiForgetWindow(HWND window) {
  if (window == nullptr) return;
  for (ContextSlot& c : g_contexts) {
    if (c.kind == DcKind::Window && c.window == window) c.window = nullptr;
  }
}

// ---- objects -------------------------------------------------------------------------------

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
  if (CheckedContext(dc) == nullptr) return nullptr;
  if (width <= 0 || height <= 0 || width > kMaxBitmapSide || height > kMaxBitmapSide) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  int slot = NewObject(Kind::Bitmap);
  if (slot < 0) return nullptr;
  ObjectSlot& b = g_objects[slot];
  try {
    b.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kBlack);
  } catch (const std::bad_alloc&) {
    FreeObject(slot);
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  b.width = width;
  b.height = height;
  return ObjectHandle(slot);
}

HBRUSH CreateSolidBrush(COLORREF color) {
  int slot = NewObject(Kind::Brush);
  if (slot < 0) return nullptr;
  g_objects[slot].pixel = PixelFromColor(color);
  return ObjectHandle(slot);
}

// Every pen is drawn one pixel wide, whatever width is asked; styles other than PS_NULL
// draw solid.
HPEN CreatePen(int style, int, COLORREF color) {
  int slot = NewObject(Kind::Pen);
  if (slot < 0) return nullptr;
  g_objects[slot].pixel = PixelFromColor(color);
  g_objects[slot].empty = style == PS_NULL;
  return ObjectHandle(slot);
}

HGDIOBJ GetStockObject(int which) {
  switch (which) {
    case WHITE_BRUSH:
      return ObjectHandle(kStockWhiteBrush);
    case BLACK_BRUSH:
      return ObjectHandle(kStockBlackBrush);
    case NULL_BRUSH:
      return ObjectHandle(kStockNullBrush);
    case WHITE_PEN:
      return ObjectHandle(kStockWhitePen);
    case BLACK_PEN:
      return ObjectHandle(kStockBlackPen);
    case NULL_PEN:
      return ObjectHandle(kStockNullPen);
    case DC_BRUSH:
      return ObjectHandle(kStockDcBrush);
    case DC_PEN:
      return ObjectHandle(kStockDcPen);
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
  }
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  ContextSlot* c = CheckedContext(dc);
  int slot = CheckedObject(object);
  if (c == nullptr || slot < 0) return nullptr;
  ObjectSlot& o = g_objects[slot];
  int* place = o.kind == Kind::Brush ? &c->brush : o.kind == Kind::Pen ? &c->pen : &c->bitmap;
  if (o.kind == Kind::Bitmap) {
    // Only a memory context draws into a bitmap, and a bitmap is in one context at a time.
    if (c->kind != DcKind::Memory || (!IsStock(slot) && o.selections > 0 && *place != slot)) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
    }
  }
  int previous = *place;
  if (previous != slot) {
    if (!IsStock(slot)) ++o.selections;
    if (!IsStock(previous)) --g_objects[previous].selections;
    *place = slot;
  }
  return ObjectHandle(previous);
}

namespace {

// Sets one of a context's own colours (held as given and as a pixel); the colour it replaced.
COLORREF SetContextColor(HDC dc, COLORREF color, COLORREF ContextSlot::*held,
                         std::uint32_t ContextSlot::*pixel) {
  ContextSlot* c = CheckedContext(dc);
  if (c == nullptr) return CLR_INVALID;
  const COLORREF previous = c->*held;
  c->*held = color;
  c->*pixel = PixelFromColor(color);
  return previous;
}

}  // namespace

COLORREF SetDCBrushColor(HDC dc, COLORREF color) {
  return SetContextColor(dc, color, &ContextSlot::dcBrushColor, &ContextSlot::dcBrushPixel);
}

COLORREF SetDCPenColor(HDC dc, COLORREF color) {
  return SetContextColor(dc, color, &ContextSlot::dcPenColor, &ContextSlot::dcPenPixel);
}

BOOL DeleteObject(HGDIOBJ object) {
  int slot = CheckedObject(object);
  if (slot < 0) return FALSE;
  if (IsStock(slot) || g_objects[slot].selections > 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  FreeObject(slot);
  return TRUE;
}

// ---- drawing -------------------------------------------------------------------------------

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  ContextSlot* c = CheckedContext(dc);
  int slot = CheckedObject(brush);
  if (c == nullptr || slot < 0 || rect == nullptr || g_objects[slot].kind != Kind::Brush) return 0;
  raster::Target t = TargetOf(*c);
  if (t.pixels == nullptr || g_objects[slot].empty) return 1;
  int left = std::max(rect->left, 0), right = std::min(rect->right, t.width);
  int top = std::max(rect->top, 0), bottom = std::min(rect->bottom, t.height);
  if (left < right && top < bottom)
    raster::FillSpans(t, left, top, right, bottom, PixelIn(*c, slot));
  return 1;
}

BOOL Polygon(HDC dc, const POINT* points, int count) {
  ContextSlot* c = CheckedContext(dc);
  if (c == nullptr) return FALSE;
  if (points == nullptr || count < 2 || count > raster::kMaxPolygonPoints) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  DrawPolygonIn(*c, points, count, nullptr, 0);
  return TRUE;
}

BOOL PolygonThenPolyline(HDC dc, const POINT* points, int count, const POINT* path, int pathCount) {
  ContextSlot* c = CheckedContext(dc);
  if (c == nullptr) return FALSE;
  if (points == nullptr || count < 2 || count > raster::kMaxPolygonPoints || path == nullptr ||
      pathCount < 1) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  c->position = path[pathCount - 1];
  DrawPolygonIn(*c, points, count, path, pathCount);
  return TRUE;
}

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous) {
  ContextSlot* c = CheckedContext(dc);
  if (c == nullptr) return FALSE;
  if (previous != nullptr) *previous = c->position;
  c->position = {x, y};
  return TRUE;
}

BOOL PolylineTo(HDC dc, const POINT* points, int count) {
  ContextSlot* c = CheckedContext(dc);
  if (c == nullptr) return FALSE;
  if (count < 0 || (points == nullptr && count > 0)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  raster::Target t = TargetOf(*c);
  const ObjectSlot& pen = g_objects[c->pen];
  if (count == 0) return TRUE;
  if (!pen.empty) raster::StepPath(t, c->position, points, count, PixelIn(*c, c->pen));
  c->position = points[count - 1];
  return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
  POINT p = {x, y};
  return PolylineTo(dc, &p, 1);
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, DWORD rop) {
  ContextSlot* d = CheckedContext(dest);
  ContextSlot* s = CheckedContext(source);
  if (d == nullptr || s == nullptr) return FALSE;
  if (rop != SRCCOPY) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  raster::Target td = TargetOf(*d), ts = TargetOf(*s);
  int changedLeft = 0, changedTop = 0, changedRight = 0, changedBottom = 0;
  if (td.pixels != nullptr && ts.pixels != nullptr) {
    // Offsets (i, j) into the rectangle that are inside both the source and the destination.
    std::int64_t i0 = std::max<std::int64_t>({0, -std::int64_t{x}, -std::int64_t{sx}});
    std::int64_t i1 =
        std::min<std::int64_t>({width, std::int64_t{td.width} - x, std::int64_t{ts.width} - sx});
    std::int64_t j0 = std::max<std::int64_t>({0, -std::int64_t{y}, -std::int64_t{sy}});
    std::int64_t j1 =
        std::min<std::int64_t>({height, std::int64_t{td.height} - y, std::int64_t{ts.height} - sy});
    if (i0 < i1 && j0 < j1) {
      std::size_t bytes = static_cast<std::size_t>(i1 - i0) * sizeof(std::uint32_t);
      // Within one picture a copy downwards runs from the bottom row up, so rows not yet
      // copied are not overwritten first.
      bool upward = td.pixels == ts.pixels && y > sy;
      for (std::int64_t n = 0; n < j1 - j0; ++n) {
        std::int64_t j = upward ? j1 - 1 - n : j0 + n;
        std::uint32_t* to = td.pixels + (y + j) * td.width + (x + i0);
        const std::uint32_t* from = ts.pixels + (sy + j) * ts.width + (sx + i0);
        // A row that is already there is left alone, so an unchanged picture is not shown
        // again; the rows written give the changed part.
        if (std::memcmp(to, from, bytes) == 0) continue;
        std::memmove(to, from, bytes);
        const int row = static_cast<int>(y + j);
        if (changedTop == changedBottom) {
          changedTop = row;
          changedBottom = row + 1;
        } else {
          changedTop = std::min(changedTop, row);
          changedBottom = std::max(changedBottom, row + 1);
        }
      }
      changedLeft = static_cast<int>(x + i0);
      changedRight = static_cast<int>(x + i1);
    }
  }
  if (d->kind == DcKind::Window && d->window != nullptr) {
    Window* w = d->window;
    w->changed = changedTop < changedBottom
                     ? RECT{changedLeft, changedTop, changedRight, changedBottom}
                     : RECT{0, 0, 0, 0};
    ++w->pictureSerial;
    if (w->onPicture != nullptr) w->onPicture(w, w->onPictureContext);
  }
  return TRUE;
}

std::uint32_t* GdiPixels(HDC dc, int* width, int* height) {
  ContextSlot* c = ContextOf(dc);
  raster::Target t = c != nullptr ? TargetOf(*c) : raster::Target{nullptr, 0, 0};
  if (width != nullptr) *width = t.width;
  if (height != nullptr) *height = t.height;
  return t.pixels;
}

const std::uint32_t* GdiBitmapPixels(HBITMAP bitmap, int* width, int* height) {
  int slot = ObjectSlotOf(bitmap);
  bool ok = slot >= 0 && !IsStock(slot) && g_objects[slot].kind == Kind::Bitmap;
  if (width != nullptr) *width = ok ? g_objects[slot].width : 0;
  if (height != nullptr) *height = ok ? g_objects[slot].height : 0;
  return ok ? g_objects[slot].pixels.data() : nullptr;
}

int GdiLiveObjects() { return g_liveObjects; }
int GdiLiveContexts() { return g_liveContexts; }
long GdiContextsTaken() { return g_contextsTaken; }
long GdiContextsReleased() { return g_contextsReleased; }
