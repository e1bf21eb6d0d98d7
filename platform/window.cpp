// Window records, classes, window procedures and messages of our window system.
#include "platform/win.h"

LRESULT DefWindowProcA(HWND, UINT, WPARAM, LPARAM) { return 0; }
