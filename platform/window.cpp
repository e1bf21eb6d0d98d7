// Window records, classes, window procedures and messages of our window system.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "platform/gdi.h"
#include "platform/win.h"

// Cursor tokens: the host compares handles; nothing reads through them.
struct CursorTag {
  int id;
};

namespace {

// Frame metric added on each side of the client area: a dialog frame is 3 px, a border 1 px,
// both together 4 px. A menu bar adds kMenuBarHeight at the top.
constexpr int kDialogFrame = 3;
constexpr int kBorder = 1;
constexpr int kMenuBarHeight = 20;
// A picture is at most this many pixels on a side, so a stray size cannot exhaust memory.
constexpr int kMaxClientSide = 8192;
// Class names below this value are atoms, as RegisterClassA returns them.
constexpr std::uintptr_t kAtomLimit = 0x10000;
constexpr std::uint32_t kBlack = 0xFF000000u;

struct WindowClass {
  std::string name;
  ATOM atom;
  WNDCLASSA wc;
};

struct LiveWindow {
  Window* window;
  bool dying;  // WM_DESTROY is being delivered; the record still answers until it is freed
};

std::vector<WindowClass> g_classes;
std::vector<LiveWindow> g_windows;
ATOM g_nextAtom = 0xC000;
thread_local DWORD g_lastError = 0;

CursorTag g_arrowCursor = {32512};
CursorTag g_crossCursor = {32515};

bool SameName(const std::string& a, const char* b) {
  std::size_t i = 0;
  for (; i < a.size(); ++i) {
    if (b[i] == '\0') return false;
    unsigned char x = static_cast<unsigned char>(a[i]);
    unsigned char y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return b[i] == '\0';
}

// Class names compare without regard to ASCII case; a small value stands for an atom.
WindowClass* FindClass(const char* name) {
  if (name == nullptr) return nullptr;
  auto value = reinterpret_cast<std::uintptr_t>(name);
  for (WindowClass& c : g_classes) {
    if (value < kAtomLimit ? c.atom == value : SameName(c.name, name)) return &c;
  }
  return nullptr;
}

LiveWindow* FindWindow(HWND window) {
  if (window == nullptr) return nullptr;
  for (LiveWindow& w : g_windows) {
    if (w.window == window) return &w;
  }
  return nullptr;
}

// A window handle that is safe to read through, or null with the error set.
Window* Checked(HWND window) {
  if (FindWindow(window) == nullptr) {
    g_lastError = ERROR_INVALID_WINDOW_HANDLE;
    return nullptr;
  }
  return window;
}

int FrameOf(DWORD style) {
  int frame = 0;
  if (style & WS_DLGFRAME) frame += kDialogFrame;
  if (style & WS_BORDER) frame += kBorder;
  return frame;
}

int ClampSide(std::int64_t side) {
  return static_cast<int>(std::clamp<std::int64_t>(side, 0, kMaxClientSide));
}

int Saturate(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

// The outer size always equals the client size plus the frame, so a size smaller than the
// frame leaves an empty client area rather than a negative one.
void SetSizes(Window* w, int clientWidth, int clientHeight, bool clearPicture) {
  int frame = FrameOf(w->style);
  bool changed = clientWidth != w->clientWidth || clientHeight != w->clientHeight;
  w->clientWidth = clientWidth;
  w->clientHeight = clientHeight;
  w->width = clientWidth + 2 * frame;
  w->height = clientHeight + 2 * frame;
  const std::size_t count =
      static_cast<std::size_t>(clientWidth) * static_cast<std::size_t>(clientHeight);
  if (changed || w->pixels.size() != count) {
    // The old picture goes first and the new one is made to measure: a vector keeps its
    // capacity through assign, so a window shrunk from a large size would keep that memory.
    std::vector<std::uint32_t>().swap(w->pixels);
    w->pixels.assign(count, kBlack);
  } else if (clearPicture) {
    std::fill(w->pixels.begin(), w->pixels.end(), kBlack);
  }
}

Window* NewWindow(DWORD style, int x, int y, int clientWidth, int clientHeight) {
  auto* w = new Window;
  w->style = style;
  w->x = x;
  w->y = y;
  w->visible = (style & WS_VISIBLE) != 0;
  SetSizes(w, clientWidth, clientHeight, true);
  g_windows.push_back({w, false});
  return w;
}

void FreeWindow(Window* window) {
  GdiForgetWindow(window);
  g_windows.erase(std::remove_if(g_windows.begin(), g_windows.end(),
                                 [window](const LiveWindow& l) { return l.window == window; }),
                  g_windows.end());
  delete window;
}

}  // namespace

ATOM RegisterClassA(const WNDCLASSA* wc) {
  if (wc == nullptr || wc->lpfnWndProc == nullptr || wc->lpszClassName == nullptr ||
      reinterpret_cast<std::uintptr_t>(wc->lpszClassName) < kAtomLimit ||
      wc->lpszClassName[0] == '\0') {
    g_lastError = ERROR_INVALID_PARAMETER;
    return 0;
  }
  if (FindClass(wc->lpszClassName) != nullptr) {
    g_lastError = ERROR_CLASS_ALREADY_EXISTS;
    return 0;
  }
  WindowClass c;
  c.name = wc->lpszClassName;
  c.atom = g_nextAtom;
  g_nextAtom = static_cast<ATOM>(g_nextAtom == 0xFFFF ? 0xC000 : g_nextAtom + 1);
  c.wc = *wc;
  c.wc.lpszClassName = nullptr;  // the caller's strings need not outlive the call
  c.wc.lpszMenuName = nullptr;
  g_classes.push_back(c);
  return c.atom;
}

BOOL UnregisterClassA(const char* className, HINSTANCE) {
  WindowClass* c = FindClass(className);
  if (c == nullptr) {
    g_lastError = ERROR_CLASS_DOES_NOT_EXIST;
    return FALSE;
  }
  for (const LiveWindow& l : g_windows) {
    if (l.window->className == c->name) {
      g_lastError = ERROR_CLASS_HAS_WINDOWS;
      return FALSE;
    }
  }
  g_classes.erase(g_classes.begin() + (c - g_classes.data()));
  return TRUE;
}

HWND CreateWindowExA(DWORD exStyle, const char* className, const char* title, DWORD style, int x,
                     int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     void* param) {
  WindowClass* c = FindClass(className);
  if (c == nullptr) {
    g_lastError = ERROR_CANNOT_FIND_WND_CLASS;
    return nullptr;
  }
  std::int64_t frame = 2 * FrameOf(style);
  Window* w = NewWindow(style, x, y, ClampSide(std::int64_t{width} - frame),
                        ClampSide(std::int64_t{height} - frame));
  w->className = c->name;
  w->title = title != nullptr ? title : "";
  w->proc = c->wc.lpfnWndProc;

  CREATESTRUCTA cs = {
      param,  instance, menu, parent, height, width, y, x, style, title, w->className.c_str(),
      exStyle};
  LRESULT created = w->proc(w, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs));
  LiveWindow* live = FindWindow(w);
  if (live == nullptr || live->dying) return nullptr;  // the procedure destroyed it
  if (created == -1) {                                 // the procedure refused the window
    DestroyWindow(w);
    return nullptr;
  }
  return w;
}

BOOL DestroyWindow(HWND window) {
  LiveWindow* live = FindWindow(window);
  if (live == nullptr || live->dying) {
    g_lastError = ERROR_INVALID_WINDOW_HANDLE;
    return FALSE;
  }
  live->dying = true;
  if (window->proc != nullptr) window->proc(window, WM_DESTROY, 0, 0);
  FreeWindow(window);
  return TRUE;
}

LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Checked(window);
  if (w == nullptr || w->proc == nullptr) return 0;
  return w->proc(w, message, wParam, lParam);
}

LRESULT DefWindowProcA(HWND, UINT, WPARAM, LPARAM) { return 0; }

LONG_PTR GetWindowLongPtrA(HWND window, int index) {
  Window* w = Checked(window);
  if (w == nullptr) return 0;
  if (index != GWLP_USERDATA) {
    g_lastError = ERROR_INVALID_INDEX;
    return 0;
  }
  return w->userData;
}

LONG_PTR SetWindowLongPtrA(HWND window, int index, LONG_PTR value) {
  Window* w = Checked(window);
  if (w == nullptr) return 0;
  if (index != GWLP_USERDATA) {
    g_lastError = ERROR_INVALID_INDEX;
    return 0;
  }
  LONG_PTR previous = w->userData;
  w->userData = value;
  return previous;
}

BOOL AdjustWindowRect(RECT* rect, DWORD style, BOOL menu) {
  if (rect == nullptr) {
    g_lastError = ERROR_INVALID_PARAMETER;
    return FALSE;
  }
  std::int64_t frame = FrameOf(style);
  std::int64_t bar = menu ? kMenuBarHeight : 0;
  rect->left = Saturate(rect->left - frame);
  rect->top = Saturate(rect->top - frame - bar);
  rect->right = Saturate(rect->right + frame);
  rect->bottom = Saturate(rect->bottom + frame);
  return TRUE;
}

BOOL SetWindowPos(HWND window, HWND, int x, int y, int cx, int cy, UINT flags) {
  Window* w = Checked(window);
  if (w == nullptr) return FALSE;
  if (!(flags & SWP_NOMOVE)) {
    w->x = x;
    w->y = y;
  }
  if (!(flags & SWP_NOSIZE)) {
    std::int64_t frame = 2 * FrameOf(w->style);
    SetSizes(w, ClampSide(std::int64_t{cx} - frame), ClampSide(std::int64_t{cy} - frame), false);
  }
  return TRUE;
}

BOOL ShowWindow(HWND window, int command) {
  Window* w = Checked(window);
  if (w == nullptr) return FALSE;
  bool was = w->visible;
  w->visible = command != SW_HIDE;
  return was ? TRUE : FALSE;
}

// We keep no update region: a visible window is always taken to need painting.
BOOL UpdateWindow(HWND window) {
  Window* w = Checked(window);
  if (w == nullptr) return FALSE;
  if (w->visible && w->proc != nullptr) w->proc(w, WM_PAINT, 0, 0);
  return TRUE;
}

BOOL GetClientRect(HWND window, RECT* rect) {
  Window* w = Checked(window);
  if (w == nullptr) return FALSE;
  if (rect == nullptr) {
    g_lastError = ERROR_INVALID_PARAMETER;
    return FALSE;
  }
  *rect = {0, 0, w->clientWidth, w->clientHeight};
  return TRUE;
}

HCURSOR LoadCursorA(HINSTANCE, const char* name) {
  if (name == IDC_ARROW) return &g_arrowCursor;
  if (name == IDC_CROSS) return &g_crossCursor;
  g_lastError = ERROR_RESOURCE_NAME_NOT_FOUND;
  return nullptr;
}

DWORD GetLastError() { return g_lastError; }

void SetLastError(DWORD error) { g_lastError = error; }

void Sleep(DWORD milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

BOOL SetRect(RECT* rect, int left, int top, int right, int bottom) {
  if (rect == nullptr) return FALSE;
  *rect = {left, top, right, bottom};
  return TRUE;
}

HWND CreateHostWindow(const char* title, int clientWidth, int clientHeight) {
  Window* w = NewWindow(0, 0, 0, ClampSide(clientWidth), ClampSide(clientHeight));
  // Built, then moved in: assigning from a C string runs the library's out-of-line replace,
  // whose pages nothing else at start reads.
  w->title = std::string(title != nullptr ? title : "");
  w->proc = DefWindowProcA;
  return w;
}

void SetClientSize(HWND window, int clientWidth, int clientHeight) {
  Window* w = Checked(window);
  if (w == nullptr) return;
  SetSizes(w, ClampSide(clientWidth), ClampSide(clientHeight), true);
}

int LiveWindowCount() { return static_cast<int>(g_windows.size()); }

BOOL IsWindow(HWND window) { return FindWindow(window) != nullptr ? TRUE : FALSE; }
