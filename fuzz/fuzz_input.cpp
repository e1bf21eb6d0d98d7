// Fuzzes scene input: arbitrary sequences of the messages HandleInput takes, with arbitrary
// parameters, interleaved with frames and resizes of the window, in and out of game mode, with
// the keyboard cursor's keys, N changed under it and the computer's turns.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "scene/cubes.h"
#include "tests/support/redraw_scene.h"

namespace {

const UINT kMessages[] = {WM_DESTROY,     WM_PAINT,       WM_KEYDOWN,       WM_CHAR,
                          WM_MOUSEMOVE,   WM_LBUTTONDOWN, WM_LBUTTONUP,     WM_LBUTTONDBLCLK,
                          WM_RBUTTONDOWN, WM_RBUTTONUP,   WM_RBUTTONDBLCLK, WM_KEYUP};
const WPARAM kKeys[] = {VK_BACK,  VK_RETURN, VK_END,   VK_HOME,  VK_DELETE, 'A',     0,
                        VK_LEFT,  VK_RIGHT,  VK_UP,    VK_DOWN,  VK_PRIOR,  VK_NEXT, ' '};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static HWND window = CreateHostWindow("fuzz", 120, 100);
  static RedrawScene* s = nullptr;
  if (!s) {
    s = new RedrawScene;
    s->Create(0, 0, 120, 100, window);
  }
  // Each run starts at the same size.
  SetClientSize(window, 120, 100);
  s->Resize(120, 100);
  Reader in{data, size};
  // Start from a known state: defaults, still view, sometimes a game.
  s->DoCommand("r");
  s->DoCommand("tm1");
  s->m_gameOn = 0;
  std::memset(s->m_input, 0, sizeof s->m_input);
  s->m_inputLen = 0;
  s->m_pickMoves = 1;
  s->m_cursorShown = 0;
  s->m_cursor[0] = s->m_cursor[1] = s->m_cursor[2] = -1;
  if (in.Byte() & 1) s->RunCommands("ng1", 0);
  int taken = s->m_gameOn == 1 ? TakenPlaces(*s) : 0;

  while (in.left) {
    const std::uint8_t op = in.Byte();
    const int framesBefore = s->frames;
    const bool gameBefore = s->m_gameOn == 1;
    const bool whiteBefore = s->WhiteToMove();
    const bool picksBefore = s->m_pickMoves != 0;
    const bool overBefore = g_gameOver != 0;
    const int movesBefore = s->m_moveCount;
    switch (op % 11) {
      case 0:
        s->Frame();
        break;
      case 1: {  // a pointer message with coordinates of the area, or arbitrary ones
        const UINT m = kMessages[in.Byte() % (sizeof kMessages / sizeof kMessages[0])];
        WPARAM w = in.Byte() & 0x1F;
        LPARAM l = (op & 8) ? static_cast<LPARAM>(in.Word())
                            : MAKELPARAM(in.Byte() % 120, in.Byte() % 100);
        if (m == WM_KEYDOWN) w = kKeys[in.Byte() % (sizeof kKeys / sizeof kKeys[0])];
        if (m == WM_CHAR) w = in.Byte();
        s->HandleInput(window, m, w, l);
        break;
      }
      case 2:
        s->HandleInput(window, in.Word() & 0x3FF, in.Word(), static_cast<LPARAM>(in.Word()));
        break;
      case 3:
        s->m_still = in.Byte() & 1;
        break;
      case 4:
        if (in.Byte() & 1) s->RunCommands("ng1", 0);
        break;
      case 5:
        s->m_pickDims = in.Byte() % 6;
        break;
      case 6:
        s->m_threeD = in.Byte() & 1;
        break;
      case 7:
        s->HandleInput(window, WM_CHAR, in.Byte(), 0);
        break;
      case 8: {  // the cursor's keys in a row, as a held key repeats them
        const WPARAM key = kKeys[7 + in.Byte() % 7];
        for (int n = in.Byte() % 8; n >= 0; --n)
          s->HandleInput(window, key == ' ' ? WM_CHAR : WM_KEYDOWN, key, 0);
        break;
      }
      case 9: {  // the computer's turn comes and goes; N changes under the cursor
        const std::uint8_t b = in.Byte();
        s->m_pickMoves = b & 1;
        if (b & 2) {
          s->m_n = 2 + (b >> 2) % 5;
          s->RunCommands("c1*** cl***", 0);
          s->m_moveCount = s->m_redoCount = 0;
        }
        break;
      }
      default: {  // the window resized, to nothing at all too
        const int w = in.Byte() * 2, h = in.Byte() * 2;
        SetClientSize(window, w, h);
        s->Resize(w, h);
        Check(s->m_width == w && s->m_height == h);
        Check((s->m_bitmap != nullptr) == (w > 0 && h > 0));
        break;
      }
    }
    Check(s->m_drag >= 0 && s->m_drag <= 4);
    Check(s->m_inputLen >= 0 && s->m_inputLen <= 14 && s->m_input[s->m_inputLen] == '\0');
    Check(s->m_n >= 1 && s->m_n <= 6);
    // The cursor stands inside the lattice, on the front face of the flat view.
    const PlaceCoords at = s->CursorPlace();
    const int n = s->StoredN();
    Check(at.i >= 0 && at.i < n && at.j >= 0 && at.j < n && at.k >= 0 && at.k < n);
    Check(!s->FlatView() || at.k == 0);
    // A move of this event was the mover's, while picks were allowed and the game was open,
    // and there was one at most outside frames that resolve presses.
    if (gameBefore && s->m_gameOn == 1 && s->m_moveCount == movesBefore + 1 && op % 11 != 4) {
      Check(picksBefore && !overBefore);
      const PlaceCoords m = PlaceAt(s->m_moves[movesBefore].place);
      Check(s->m_cells[PlaceIndex(m.i, m.j, m.k)].color == (whiteBefore ? 0xFFFFFFu : 0x000000u));
    }
    if (gameBefore && s->m_gameOn == 1 && op % 11 == 8) Check(s->m_moveCount <= movesBefore + 1);
    if (s->m_gameOn == 1) {
      // One frame resolves at most one pick, so a game gains at most one taken place a frame.
      const int now = TakenPlaces(*s);
      if (gameBefore && now >= taken) Check(now - taken <= s->frames - framesBefore);
      taken = now;
    }
  }
  return 0;
}
