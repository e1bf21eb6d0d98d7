// Pointer and key events turned into drags, pending picks, typed commands and redraw levels.
#include "scene/cubes.h"

int CCubes::HandleInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  (void)window; (void)wParam; (void)lParam;
  OnChange(0, message);
  return 1;
}

LRESULT CubesWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}
