// Window records: classes, creation and destruction messages, user data, sizes and errors.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "platform/win.h"

namespace {

// Drives window records through a real window procedure and checks the messages, sizes and error
// codes that come back. RecordingProc logs what it receives in g_received and answers WM_CREATE
// with g_createResult, which lets a test refuse a creation. These globals outlive a test, so SetUp
// clears the log and the answer before registering the class that Popup uses. TearDown unregisters
// that class, which works only if the test has destroyed its windows. The last two tests do
// without the fixture and cover host windows, cursors, rectangles and handle checks.
struct Received {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  LONG_PTR userData;  // the window's user data when the message arrived
};
std::vector<Received> g_received;
CREATESTRUCTA g_create;      // copy of what WM_CREATE brought
// Zero accepts the window; -1 makes CreateWindowExA destroy it and return null.
LRESULT g_createResult = 0;  // what the procedure answers to WM_CREATE

// Records every message; on WM_CREATE stores the creation parameter as user data, the way
// a scene's window procedure remembers its scene.
LRESULT RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Logged before the message is handled, so the WM_CREATE entry holds the user data from before
  // the pointer is stored, and later entries hold the pointer.
  g_received.push_back({message, wParam, lParam, GetWindowLongPtrA(window, GWLP_USERDATA)});
  if (message == WM_CREATE) {
    // The structure behind lParam is only good during the message, so it is copied for checks made
    // after creation returns. The copy is shallow: its strings are still pointers.
    g_create = *reinterpret_cast<const CREATESTRUCTA*>(lParam);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(g_create.lpCreateParams));
    return g_createResult;
  }
  // Adding both parameters lets one returned number show that each arrived and that the result
  // travelled back.
  if (message == WM_CHAR) return static_cast<LRESULT>(wParam) + lParam;
  return DefWindowProcA(window, message, wParam, lParam);
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_received.clear();
    g_createResult = 0;
    // Window counts are compared with this start value, so windows alive before the test do not
    // upset them.
    windowsAtStart = LiveWindowCount();
    WNDCLASSA wc = {};
    wc.style = CS_DBLCLKS | CS_NOCLOSE;
    wc.lpfnWndProc = RecordingProc;
    wc.lpszClassName = "TestCubes";
    ASSERT_NE(RegisterClassA(&wc), 0);
  }
  // Unregistering fails while a window of the class exists, so a test that leaves one behind fails
  // here as well as on the count.
  void TearDown() override {
    EXPECT_TRUE(UnregisterClassA("TestCubes", nullptr));
    EXPECT_EQ(LiveWindowCount(), windowsAtStart);
  }
  // Width and height are the outer size. The dialog frame takes 3 pixels on each side, so a 400
  // wide popup has a 394 wide client area.
  HWND Popup(int width, int height, void* param = nullptr) {
    return CreateWindowExA(0, "TestCubes", "title", WS_POPUP | WS_DLGFRAME, 10, 20, width, height,
                           nullptr, nullptr, nullptr, param);
  }
  int windowsAtStart = 0;
};

TEST_F(WindowTest, ClassRegistrationErrors) {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = RecordingProc;
  wc.lpszClassName = "testcubes";  // names match without regard to case
  // Cleared first so that the code read below must come from this call and not from an earlier
  // failure.
  SetLastError(0);
  EXPECT_EQ(RegisterClassA(&wc), 0);
  EXPECT_EQ(GetLastError(), ERROR_CLASS_ALREADY_EXISTS);

  wc.lpszClassName = "Other";
  wc.lpfnWndProc = nullptr;
  EXPECT_EQ(RegisterClassA(&wc), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(RegisterClassA(nullptr), 0);

  SetLastError(0);
  EXPECT_EQ(
      CreateWindowExA(0, "NoSuchClass", "t", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr),
      nullptr);
  EXPECT_EQ(GetLastError(), ERROR_CANNOT_FIND_WND_CLASS);
  EXPECT_EQ(CreateWindowExA(0, nullptr, "t", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr),
            nullptr);
  // None of the failed creations got as far as sending a message to the procedure.
  EXPECT_TRUE(g_received.empty());

  // A class with a window cannot go; an unknown class cannot be unregistered.
  HWND w = Popup(50, 50);
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(UnregisterClassA("TestCubes", nullptr));
  EXPECT_EQ(GetLastError(), ERROR_CLASS_HAS_WINDOWS);
  EXPECT_TRUE(DestroyWindow(w));
  EXPECT_FALSE(UnregisterClassA("NoSuchClass", nullptr));
  EXPECT_EQ(GetLastError(), ERROR_CLASS_DOES_NOT_EXIST);
}

TEST_F(WindowTest, CreateDeliversParamAndDestroyComesLast) {
  int scene = 0;
  HWND w = Popup(400, 420, &scene);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(LiveWindowCount(), windowsAtStart + 1);
  EXPECT_TRUE(IsWindow(w));
  ASSERT_EQ(g_received.size(), 1u);
  EXPECT_EQ(g_received[0].message, WM_CREATE);
  EXPECT_EQ(g_create.lpCreateParams, &scene);
  // WM_CREATE reports the outer size as asked, while the record's client size below is already
  // less the frame.
  EXPECT_EQ(g_create.cx, 400);
  EXPECT_EQ(g_create.cy, 420);
  EXPECT_EQ(g_create.style, WS_POPUP | WS_DLGFRAME);
  EXPECT_STREQ(g_create.lpszClass, "TestCubes");
  EXPECT_EQ(GetWindowLongPtrA(w, GWLP_USERDATA), reinterpret_cast<LONG_PTR>(&scene));
  EXPECT_EQ(w->className, "TestCubes");
  EXPECT_EQ(w->title, "title");
  EXPECT_EQ(w->clientWidth, 400 - 6);
  EXPECT_EQ(w->clientHeight, 420 - 6);
  EXPECT_EQ(w->pixels.size(), 394u * 414u);

  EXPECT_EQ(SendMessageA(w, WM_CHAR, 'a', 5), 'a' + 5);
  EXPECT_EQ(g_received.back().message, WM_CHAR);

  // The procedure can still read its user data while WM_DESTROY is delivered.
  EXPECT_TRUE(DestroyWindow(w));
  EXPECT_EQ(g_received.back().message, WM_DESTROY);
  EXPECT_EQ(g_received.back().userData, reinterpret_cast<LONG_PTR>(&scene));
  EXPECT_EQ(LiveWindowCount(), windowsAtStart);

  // The stale handle is refused everywhere without being read.
  std::size_t seen = g_received.size();
  EXPECT_FALSE(IsWindow(w));
  EXPECT_FALSE(DestroyWindow(w));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
  EXPECT_EQ(SendMessageA(w, WM_CHAR, 'a', 0), 0);
  EXPECT_EQ(GetWindowLongPtrA(w, GWLP_USERDATA), 0);
  RECT r;
  EXPECT_FALSE(GetClientRect(w, &r));
  EXPECT_FALSE(SetWindowPos(w, nullptr, 0, 0, 10, 10, 0));
  // The log has not grown, so the WM_CHAR sent to the stale handle never reached the procedure.
  EXPECT_EQ(g_received.size(), seen);
}

TEST_F(WindowTest, RefusedCreationFreesTheRecord) {
  g_createResult = -1;
  EXPECT_EQ(Popup(100, 100), nullptr);
  // A refused window still gets WM_DESTROY after WM_CREATE, so a procedure can release what it set
  // up. The caller gets null and has nothing to destroy.
  ASSERT_EQ(g_received.size(), 2u);
  EXPECT_EQ(g_received[1].message, WM_DESTROY);
  EXPECT_EQ(LiveWindowCount(), windowsAtStart);
}

TEST_F(WindowTest, UserDataHoldsAPointer) {
  HWND w = Popup(50, 50);
  ASSERT_NE(w, nullptr);
  double value = 0;
  LONG_PTR stored = reinterpret_cast<LONG_PTR>(&value);
  EXPECT_EQ(SetWindowLongPtrA(w, GWLP_USERDATA, stored), 0);
  EXPECT_EQ(SetWindowLongPtrA(w, GWLP_USERDATA, stored), stored);  // returns the previous value
  EXPECT_EQ(reinterpret_cast<double*>(GetWindowLongPtrA(w, GWLP_USERDATA)), &value);
  // An unknown index returns 0, just like user data that was never set; only the error code tells
  // them apart.
  EXPECT_EQ(GetWindowLongPtrA(w, 12345), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_INDEX);
  EXPECT_TRUE(DestroyWindow(w));
}

// The own-popup sequence: create at the drawing size, grow by the frame, then the client
// area has exactly the drawing size, whatever frame the style brings.
TEST_F(WindowTest, AdjustedSizeGivesTheAskedClientArea) {
  struct Case {
    DWORD style;
    BOOL menu;
    // Each side grows by 1 for WS_BORDER, 3 for WS_DLGFRAME and 4 for both. A menu adds 20 at the
    // top only: 20 - 3 - 20 = -3.
    RECT adjusted;  // of (10, 20, 110, 70)
  } cases[] = {
      {WS_POPUP, FALSE, {10, 20, 110, 70}},
      {WS_POPUP | WS_BORDER, FALSE, {9, 19, 111, 71}},
      {WS_POPUP | WS_DLGFRAME, FALSE, {7, 17, 113, 73}},
      {WS_POPUP | WS_DLGFRAME | WS_BORDER, FALSE, {6, 16, 114, 74}},
      {WS_POPUP | WS_DLGFRAME, TRUE, {7, -3, 113, 73}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    RECT r;
    SetRect(&r, 10, 20, 110, 70);
    ASSERT_TRUE(AdjustWindowRect(&r, c.style, c.menu));
    EXPECT_EQ(r.left, c.adjusted.left);
    EXPECT_EQ(r.top, c.adjusted.top);
    EXPECT_EQ(r.right, c.adjusted.right);
    EXPECT_EQ(r.bottom, c.adjusted.bottom);
    // The window made below has no menu, so a rectangle with menu room would give a client area 20
    // pixels too high.
    if (c.menu) continue;

    HWND w = CreateWindowExA(0, "TestCubes", "t", c.style, 10, 20, 100, 50, nullptr, nullptr,
                             nullptr, nullptr);
    ASSERT_NE(w, nullptr);
    // With WS_DLGFRAME the outer size goes from 100 x 50 to 106 x 56, which leaves 100 x 50
    // inside. SWP_NOMOVE makes the zero position ignored, so the window stays at (10, 20).
    ASSERT_TRUE(SetWindowPos(w, nullptr, 0, 0, r.right - r.left, r.bottom - r.top,
                             SWP_NOMOVE | SWP_NOZORDER));
    RECT client;
    ASSERT_TRUE(GetClientRect(w, &client));
    EXPECT_EQ(client.left, 0);
    EXPECT_EQ(client.top, 0);
    EXPECT_EQ(client.right, 100);
    EXPECT_EQ(client.bottom, 50);
    EXPECT_EQ(w->pixels.size(), 100u * 50u);
    EXPECT_EQ(w->x, 10);
    EXPECT_EQ(w->y, 20);

    // SWP_NOSIZE keeps the size and moves; a size below the frame leaves no client area.
    ASSERT_TRUE(SetWindowPos(w, nullptr, 3, 4, 1, 1, SWP_NOSIZE));
    EXPECT_EQ(w->x, 3);
    EXPECT_EQ(w->clientWidth, 100);
    // Thickness of one side, 10 - 7 = 3 for WS_DLGFRAME. The height asked for next, 2 * 3 - 1 = 5,
    // is one short of the frame, and the outer width is raised from INT_MIN to 6.
    int frame = 10 - c.adjusted.left;
    ASSERT_TRUE(SetWindowPos(w, nullptr, 0, 0, INT_MIN, 2 * frame - 1, SWP_NOMOVE));
    EXPECT_EQ(w->x, 3);
    EXPECT_EQ(w->clientWidth, 0);
    EXPECT_EQ(w->clientHeight, 0);
    EXPECT_EQ(w->width, 2 * frame);
    EXPECT_TRUE(w->pixels.empty());
    EXPECT_TRUE(DestroyWindow(w));
  }
  // Extreme rectangles saturate instead of overflowing.
  RECT r = {INT_MIN, INT_MIN, INT_MAX, INT_MAX};
  ASSERT_TRUE(AdjustWindowRect(&r, WS_DLGFRAME, TRUE));
  EXPECT_EQ(r.left, INT_MIN);
  EXPECT_EQ(r.bottom, INT_MAX);
}

TEST_F(WindowTest, ShowAndUpdate) {
  HWND w = Popup(50, 50);
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->visible);
  EXPECT_TRUE(UpdateWindow(w));  // hidden: nothing to paint
  EXPECT_EQ(g_received.back().message, WM_CREATE);
  // ShowWindow returns the earlier visibility and not success, so false is the right answer for a
  // window that started hidden.
  EXPECT_FALSE(ShowWindow(w, SW_SHOWNORMAL));  // was hidden
  EXPECT_TRUE(w->visible);
  EXPECT_TRUE(UpdateWindow(w));
  // WM_PAINT is already in the log when UpdateWindow returns, with no message loop in between.
  EXPECT_EQ(g_received.back().message, WM_PAINT);
  EXPECT_TRUE(ShowWindow(w, SW_HIDE));  // was visible
  EXPECT_FALSE(w->visible);
  EXPECT_TRUE(DestroyWindow(w));
}

TEST(HostWindow, PictureFollowsTheClientSize) {
  int atStart = LiveWindowCount();
  HWND w = CreateHostWindow("view", 50, 40);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->proc, DefWindowProcA);
  EXPECT_TRUE(w->className.empty());
  ASSERT_EQ(w->pixels.size(), 2000u);
  for (std::uint32_t p : w->pixels) ASSERT_EQ(p, 0xFF000000u);

  // A white pixel as a marker: finding opaque black in its place afterwards shows that resizing
  // starts a fresh picture.
  w->pixels[0] = 0xFFFFFFFFu;
  SetClientSize(w, 60, 10);
  RECT r;
  ASSERT_TRUE(GetClientRect(w, &r));
  EXPECT_EQ(r.right, 60);
  EXPECT_EQ(r.bottom, 10);
  ASSERT_EQ(w->pixels.size(), 600u);
  EXPECT_EQ(w->pixels[0], 0xFF000000u);

  // The width is raised to 0 and the height cut to 8192; with no width there are no pixels to
  // hold.
  SetClientSize(w, -5, 1 << 30);  // clamped: no negative size, no giant picture
  EXPECT_EQ(w->clientWidth, 0);
  EXPECT_EQ(w->clientHeight, 8192);
  EXPECT_TRUE(w->pixels.empty());
  EXPECT_TRUE(DestroyWindow(w));
  EXPECT_EQ(LiveWindowCount(), atStart);
}

TEST(WindowServices, CursorsRectsAndErrors) {
  HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
  HCURSOR cross = LoadCursorA(nullptr, IDC_CROSS);
  EXPECT_NE(arrow, nullptr);
  EXPECT_NE(cross, nullptr);
  EXPECT_NE(arrow, cross);
  EXPECT_EQ(LoadCursorA(nullptr, IDC_CROSS), cross);
  EXPECT_EQ(LoadCursorA(nullptr, reinterpret_cast<const char*>(1)), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_RESOURCE_NAME_NOT_FOUND);

  RECT r;
  EXPECT_TRUE(SetRect(&r, 1, 2, 3, 4));
  // Packs the four fields into one decimal number, one digit each, so a swapped or missing value
  // changes the result.
  EXPECT_EQ(r.left + r.top * 10 + r.right * 100 + r.bottom * 1000, 4321);
  EXPECT_FALSE(SetRect(nullptr, 0, 0, 0, 0));

  SetLastError(77);
  EXPECT_EQ(GetLastError(), 77u);

  // A handle that never came from CreateWindowExA is refused without being read.
  Window stray;
  // If the handle were accepted, this procedure would answer 1 + 1 = 2 to the WM_CHAR below; the
  // expected 0 shows that it was not called.
  stray.proc = RecordingProc;
  EXPECT_FALSE(IsWindow(&stray));
  EXPECT_EQ(SendMessageA(&stray, WM_CHAR, 1, 1), 0);
  EXPECT_FALSE(DestroyWindow(&stray));
  EXPECT_FALSE(DestroyWindow(nullptr));
}

}  // namespace
