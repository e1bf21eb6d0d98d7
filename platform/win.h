// Our own small window system: handle types, messages, key codes and window records that the
// scene and the shell speak. Plain C++; the Qt host in platform/qt shows the records on screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// ---- basic types ---------------------------------------------------------------------------
typedef unsigned int UINT;
typedef std::uint32_t DWORD;
typedef std::uint32_t COLORREF;  // 0x00BBGGRR: red in the lowest byte
typedef std::uintptr_t WPARAM;
typedef std::intptr_t LPARAM;
typedef std::intptr_t LRESULT;
typedef std::intptr_t LONG_PTR;
typedef int BOOL;
typedef unsigned short ATOM;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

struct POINT {
  int x;
  int y;
};

struct RECT {
  int left;
  int top;
  int right;
  int bottom;
};

inline COLORREF RGB(int r, int g, int b) {
  return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
inline int GetRValue(COLORREF c) { return static_cast<int>(c & 0xFF); }
inline int GetGValue(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
inline int GetBValue(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }
// What a call that hands back a colour returns when it fails.
constexpr COLORREF CLR_INVALID = 0xFFFFFFFFu;

// Packs and unpacks pointer coordinates the way mouse messages carry them: x in the low
// 16 bits, y in the next 16, each unsigned.
inline LPARAM MAKELPARAM(unsigned lo, unsigned hi) {
  return static_cast<LPARAM>((lo & 0xFFFFu) | ((hi & 0xFFFFu) << 16));
}
inline unsigned LOWORD(LPARAM v) {
  return static_cast<unsigned>(static_cast<std::uintptr_t>(v) & 0xFFFFu);
}
inline unsigned HIWORD(LPARAM v) {
  return static_cast<unsigned>((static_cast<std::uintptr_t>(v) >> 16) & 0xFFFFu);
}

// ---- messages, keys, key-state flags -------------------------------------------------------
enum : UINT {
  WM_CREATE = 0x0001,
  WM_DESTROY = 0x0002,
  WM_PAINT = 0x000F,
  WM_KEYDOWN = 0x0100,
  WM_KEYUP = 0x0101,
  WM_CHAR = 0x0102,
  WM_TIMER = 0x0113,
  WM_MOUSEMOVE = 0x0200,
  WM_LBUTTONDOWN = 0x0201,
  WM_LBUTTONUP = 0x0202,
  WM_LBUTTONDBLCLK = 0x0203,
  WM_RBUTTONDOWN = 0x0204,
  WM_RBUTTONUP = 0x0205,
  WM_RBUTTONDBLCLK = 0x0206,
};

enum : int {
  VK_BACK = 8,
  VK_RETURN = 13,
  VK_PRIOR = 33,  // Page Up
  VK_NEXT = 34,   // Page Down
  VK_END = 35,
  VK_HOME = 36,
  VK_LEFT = 37,
  VK_UP = 38,
  VK_RIGHT = 39,
  VK_DOWN = 40,
  VK_DELETE = 46,
};

enum : WPARAM {
  MK_LBUTTON = 0x0001,
  MK_RBUTTON = 0x0002,
  MK_SHIFT = 0x0004,
  MK_CONTROL = 0x0008,
  MK_MBUTTON = 0x0010,
};

// ---- window styles and classes -------------------------------------------------------------
enum : DWORD {
  WS_POPUP = 0x80000000u,
  WS_CHILD = 0x40000000u,
  WS_VISIBLE = 0x10000000u,
  WS_BORDER = 0x00800000u,
  WS_DLGFRAME = 0x00400000u,
};

enum : UINT {
  CS_VREDRAW = 0x0001,
  CS_HREDRAW = 0x0002,
  CS_DBLCLKS = 0x0008,
  CS_NOCLOSE = 0x0200,
};

enum : int {
  SW_HIDE = 0,
  SW_SHOWNORMAL = 1,
  SW_SHOW = 5,
};

enum : UINT {
  SWP_NOSIZE = 0x0001,
  SWP_NOMOVE = 0x0002,
  SWP_NOZORDER = 0x0004,
};

enum : int { GWLP_USERDATA = -21 };

struct Window;
typedef Window* HWND;
typedef struct InstanceTag* HINSTANCE;
typedef struct CursorTag* HCURSOR;
typedef struct IconTag* HICON;
typedef struct MenuTag* HMENU;
typedef struct GdiObject* HGDIOBJ;
typedef HGDIOBJ HBRUSH;
typedef HGDIOBJ HPEN;
typedef HGDIOBJ HBITMAP;

typedef LRESULT (*WNDPROC)(HWND, UINT, WPARAM, LPARAM);

struct WNDCLASSA {
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  const char* lpszMenuName;
  const char* lpszClassName;
};

struct CREATESTRUCTA {
  void* lpCreateParams;
  HINSTANCE hInstance;
  HMENU hMenu;
  HWND hwndParent;
  int cy;
  int cx;
  int y;
  int x;
  DWORD style;
  const char* lpszName;
  const char* lpszClass;
  DWORD dwExStyle;
};

// Cursor names for LoadCursorA.
#define IDC_ARROW (reinterpret_cast<const char*>(32512))
#define IDC_CROSS (reinterpret_cast<const char*>(32515))

// A window is a plain record. The picture is what the last copy into the window's drawing
// context left there (0xFFRRGGBB pixels, client size); the host shows it when it changes.
struct Window {
  std::string className;
  std::string title;
  WNDPROC proc = nullptr;
  LONG_PTR userData = 0;
  DWORD style = 0;
  int x = 0, y = 0;                       // outer position
  int width = 0, height = 0;              // outer size
  int clientWidth = 0, clientHeight = 0;  // client area, the size of the picture
  bool visible = false;
  std::vector<std::uint32_t> pixels;  // clientWidth * clientHeight, row by row
  unsigned pictureSerial = 0;         // bumped by every copy into the window
  // The part of the picture the last copy changed, empty when it found every pixel as it was;
  // a host repaints this much only.
  RECT changed = {0, 0, 0, 0};
  // Set by the host that shows this window: called after every copy into the picture.
  void (*onPicture)(Window*, void*) = nullptr;
  void* onPictureContext = nullptr;
};

// ---- window operations ---------------------------------------------------------------------
ATOM RegisterClassA(const WNDCLASSA* wc);
BOOL UnregisterClassA(const char* className, HINSTANCE instance);
HWND CreateWindowExA(DWORD exStyle, const char* className, const char* title, DWORD style, int x,
                     int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     void* param);
BOOL DestroyWindow(HWND window);
LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LONG_PTR GetWindowLongPtrA(HWND window, int index);
LONG_PTR SetWindowLongPtrA(HWND window, int index, LONG_PTR value);
BOOL AdjustWindowRect(RECT* rect, DWORD style, BOOL menu);
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
BOOL ShowWindow(HWND window, int command);
BOOL UpdateWindow(HWND window);
BOOL GetClientRect(HWND window, RECT* rect);
HCURSOR LoadCursorA(HINSTANCE instance, const char* name);
DWORD GetLastError();
void SetLastError(DWORD error);
void Sleep(DWORD milliseconds);
BOOL SetRect(RECT* rect, int left, int top, int right, int bottom);

// A window record with no class, for a host that shows a picture of the given client size
// (the shell's view). Its window procedure is DefWindowProcA.
HWND CreateHostWindow(const char* title, int clientWidth, int clientHeight);
// Changes the client size of a window; the picture is resized and cleared to black. The
// picture's memory is given back whenever the size changes, so a smaller window holds less.
void SetClientSize(HWND window, int clientWidth, int clientHeight);

// Live window records, for leak checks in tests.
int LiveWindowCount();

// Whether a handle names a live window record; never reads through a stale or stray handle.
BOOL IsWindow(HWND window);

// Error codes left for GetLastError by the window and drawing operations that fail.
enum : DWORD {
  ERROR_INVALID_HANDLE = 6,
  ERROR_NOT_ENOUGH_MEMORY = 8,
  ERROR_INVALID_PARAMETER = 87,
  ERROR_INVALID_WINDOW_HANDLE = 1400,
  ERROR_CANNOT_FIND_WND_CLASS = 1407,
  ERROR_CLASS_ALREADY_EXISTS = 1410,
  ERROR_CLASS_DOES_NOT_EXIST = 1411,
  ERROR_CLASS_HAS_WINDOWS = 1412,
  ERROR_INVALID_INDEX = 1413,
  ERROR_RESOURCE_NAME_NOT_FOUND = 1814,
};
