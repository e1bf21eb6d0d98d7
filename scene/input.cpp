// Pointer and key events turned into drags, pending picks, typed commands and redraw levels.
#include <climits>
#include <cstring>

#include "scene/cubes.h"

namespace {

// The typed line holds at most this many characters before its terminator.
const int kInputMax = 14;

// Keeps a length written from outside within the buffer, so no event can index past it.
int SafeInputLength(int length) {
  if (length < 0) return 0;
  if (length > kInputMax) return kInputMax;
  return length;
}

// A coordinate difference that cannot overflow, whatever the public fields hold.
int Difference(int a, int b) {
  const long long d = static_cast<long long>(a) - static_cast<long long>(b);
  if (d > INT_MAX) return INT_MAX;
  if (d < INT_MIN) return INT_MIN;
  return static_cast<int>(d);
}

// The keys that only move the keyboard cursor.
bool CursorOnlyKey(WPARAM key) {
  return key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN || key == VK_PRIOR ||
         key == VK_NEXT;
}

}  // namespace

int CCubes::HandleInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  (void)window;
  int level = kNoChange;
  const int x = static_cast<int>(LOWORD(lParam));
  const int y = static_cast<int>(HIWORD(lParam));

  // A released button or a move with other buttons ends a drag; a slice that was pulled
  // away keeps its marks and its offset.
  auto endDrag = [this]() {
    if (m_sliceOffset.x == 0 && m_sliceOffset.y == 0) ClearMarks();
    m_drag = kDragNone;
  };
  auto clearInput = [this]() {
    m_inputLen = 0;
    m_input[0] = '\0';
  };
  // Enter, as a key or as a carriage return, runs the typed line as one command and empties
  // it. The view hands over no carriage return after the key, so the key itself asks for the
  // redraw that shows the command's result at once.
  auto runLine = [&]() {
    m_input[sizeof m_input - 1] = '\0';  // the line is read up to its end, never past it
    DoCommand(m_input);
    clearInput();
    level = kStateChanged;
  };

  switch (message) {
    case WM_DESTROY:
      ClearMarks();
      level = kStateChanged;
      break;

    case WM_KEYDOWN:
      // The arrows and Page Up and Down move the keyboard cursor of a game; outside one they
      // are no keys of the typed line and leave everything as it is.
      if (CursorOnlyKey(wParam)) {
        if (m_gameOn == 1) level = CursorKey(static_cast<unsigned>(wParam));
        break;
      }
      m_unknownTyped[0] = '\0';  // a key ends the notice of a command not understood
      switch (wParam) {
        case VK_BACK:
        case VK_DELETE:
          m_inputLen = SafeInputLength(m_inputLen);
          if (m_inputLen > 0) --m_inputLen;
          m_input[m_inputLen] = '\0';
          break;
        case VK_RETURN:
          // In a game Enter plays the place under the cursor, as Space does.
          if (m_gameOn == 1) level = CursorKey(VK_RETURN);
          // A line the language does not know is kept for the status line (terminated first,
          // as runLine does).
          m_input[sizeof m_input - 1] = '\0';
          if (m_input[0] != '\0' && !KnownCommand(m_input))
            std::memcpy(m_unknownTyped, m_input, sizeof m_unknownTyped);
          runLine();
          break;
        case VK_HOME:
          if (m_gameOn == 1) GameStep(0, 0, 0, 0);
          break;
        default:
          break;
      }
      break;

    case WM_CHAR: {
      m_unknownTyped[0] = '\0';
      m_inputLen = SafeInputLength(m_inputLen);
      if (m_inputLen < kInputMax) {
        m_input[m_inputLen] = static_cast<char>(wParam & 0xFFu);
        ++m_inputLen;
        m_input[m_inputLen] = '\0';
      }
      // In a game nothing may be typed: every character empties the line again.
      if (m_gameOn != 0) clearInput();
      if (wParam == 13) runLine();
      if (wParam == ' ' && m_gameOn == 1) level = CursorKey(' ');
      break;
    }

    case WM_MOUSEMOVE:
      if (m_drag == kDragTurn) {
        if (wParam == MK_LBUTTON) {
          m_cur = POINT{x, y};
          level = m_still != 0 ? kViewChanged : kNoChange;
        } else {
          endDrag();
          level = kViewChanged;
        }
      } else if (m_drag == kDragSlice) {
        if (wParam == MK_RBUTTON) {
          m_cur = POINT{x, y};
          m_sliceOffset = POINT{Difference(x, m_anchor.x), Difference(y, m_anchor.y)};
          level = m_still != 0 ? kViewChanged : kNoChange;
        } else {
          endDrag();
          level = kViewChanged;
        }
      }
      break;

    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      // Presses only act in a still view; there they wait for the next frame's pick. A press
      // on the board hands it back to the pointer: the keyboard cursor goes.
      m_cursorShown = 0;
      m_drag = kDragNone;
      if (m_still != 0) {
        m_drag = message == WM_LBUTTONDOWN ? kPressLeft : kPressRight;
        m_anchor = POINT{x, y};
        m_cur = POINT{x, y};
        level = kStateChanged;
      }
      break;

    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      endDrag();
      level = kViewChanged;
      break;

    case WM_LBUTTONDBLCLK:
      ClearMarks();
      level = kStateChanged;
      break;

    default:
      break;
  }

  if (level != kNoChange) m_dirty = level;
  OnChange(level, message);
  return 1;
}

LRESULT CubesWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The scene that created the window is kept as its user data; the full pointer width is
  // needed, a 32-bit value would cut it.
  CCubes* scene = reinterpret_cast<CCubes*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  switch (message) {
    case WM_CREATE: {
      const CREATESTRUCTA* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
      if (create != nullptr)
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
      break;
    }
    case WM_DESTROY:
    case WM_PAINT:
    case WM_KEYDOWN:
    case WM_CHAR:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      if (scene != nullptr) scene->HandleInput(window, message, wParam, lParam);
      break;
    default:
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}
