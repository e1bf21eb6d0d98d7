// Pointer and key events into drags, picks, the typed line, change levels and the change hook.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "scene/cubes.h"

namespace {

// Records every call of the hook, with the redraw request the scene held at that moment.
class RecordingCubes : public CCubes {
 public:
  // One hook call. The dirty value is copied during the call, so a test can tell a request stored
  // before the hook from one stored after it.
  struct Call {
    int level;
    unsigned message;
    int dirty;
  };
  std::vector<Call> calls;
  // Hands the level back unchanged, so recording does not alter what the scene decided.
  int OnChange(int level, unsigned message) override {
    calls.push_back({level, message, m_dirty});
    return level;
  }
};

// A redraw request that no level can produce, to see whether an event touched it.
const int kUntouched = -7;

// One event with the scene state before it and the state wanted after it. The case names give the
// drag values: 0 is idle, 1 rotating, 2 pulling a slice, 3 a left pick waiting and 4 a right pick
// waiting. A still of 0 is the animated view.
struct PointerCase {
  const char* name;
  int still;
  int drag;
  POINT anchor;
  POINT offset;
  UINT message;
  WPARAM flags;
  // MAKELPARAM packs these into 16 bits each. The case with 65535 and 40000 shows that a press
  // must read them back unsigned; as signed values they would be -1 and -25536.
  unsigned x, y;
  int wantDrag;
  // Equals kCur0 where the event must not store the pointer position.
  POINT wantCur;
  POINT wantAnchor;
  // For a pull this is the pointer minus the anchor: (15, 17) from anchor (10, 20) gives (5, -3).
  // A nonzero offset at the end of a drag keeps the slice and its marks, a zero one lets the marks
  // go.
  POINT wantOffset;
  bool wantMarked;  // the marked cell kept its mark
  // 0 means that the event asks for no redraw and leaves m_dirty as it was.
  int wantLevel;
};

// Test listings show a case by its name rather than as raw bytes.
void PrintTo(const PointerCase& c, std::ostream* os) { *os << c.name; }

// No event in the table carries this position, so a pointer position that was stored by mistake
// shows up.
const POINT kCur0 = {1, 2};  // m_cur before every case

// A case a pair of rows, the columns as the comment in the table names them.
// clang-format off
const PointerCase kPointerCases[] = {
    // name, still, drag, anchor, offset, message, flags, x, y,
    //   drag, cur, anchor, offset, marked, level
    {"left press, animated view", 0, 2, {0, 0}, {0, 0}, WM_LBUTTONDOWN, MK_LBUTTON, 50, 60,
     0, kCur0, {0, 0}, {0, 0}, true, 0},
    {"right press, animated view", 0, 1, {0, 0}, {0, 0}, WM_RBUTTONDOWN, MK_RBUTTON, 50, 60,
     0, kCur0, {0, 0}, {0, 0}, true, 0},
    {"left press, still view", 1, 0, {0, 0}, {0, 0}, WM_LBUTTONDOWN, MK_LBUTTON, 50, 60,
     3, {50, 60}, {50, 60}, {0, 0}, true, 1},
    {"right press, still view", 1, 0, {0, 0}, {0, 0}, WM_RBUTTONDOWN, MK_RBUTTON, 50, 60,
     4, {50, 60}, {50, 60}, {0, 0}, true, 1},
    {"press reads coordinates unsigned", 1, 0, {0, 0}, {0, 0}, WM_LBUTTONDOWN, MK_LBUTTON, 65535,
     40000, 3, {65535, 40000}, {65535, 40000}, {0, 0}, true, 1},
    {"rotate, exactly left button, still", 1, 1, {10, 20}, {0, 0}, WM_MOUSEMOVE, MK_LBUTTON, 30,
     40, 1, {30, 40}, {10, 20}, {0, 0}, true, 2},
    {"rotate, exactly left button, animated", 0, 1, {10, 20}, {0, 0}, WM_MOUSEMOVE, MK_LBUTTON, 30,
     40, 1, {30, 40}, {10, 20}, {0, 0}, true, 0},
    {"rotate with Shift ends the drag", 1, 1, {10, 20}, {0, 0}, WM_MOUSEMOVE, MK_LBUTTON | MK_SHIFT,
     30, 40, 0, kCur0, {10, 20}, {0, 0}, false, 2},
    {"rotate with no button ends the drag", 0, 1, {10, 20}, {0, 0}, WM_MOUSEMOVE, 0, 30, 40,
     0, kCur0, {10, 20}, {0, 0}, false, 2},
    {"pull, exactly right button", 1, 2, {10, 20}, {0, 0}, WM_MOUSEMOVE, MK_RBUTTON, 15, 17,
     2, {15, 17}, {10, 20}, {5, -3}, true, 2},
    {"pull, animated view", 0, 2, {10, 20}, {0, 0}, WM_MOUSEMOVE, MK_RBUTTON, 15, 17,
     2, {15, 17}, {10, 20}, {5, -3}, true, 0},
    {"pull with both buttons ends, pulled slice stays", 1, 2, {10, 20}, {5, -3}, WM_MOUSEMOVE,
     MK_RBUTTON | MK_LBUTTON, 15, 17, 0, kCur0, {10, 20}, {5, -3}, true, 2},
    {"pull with Control ends, unpulled slice cleared", 1, 2, {10, 20}, {0, 0}, WM_MOUSEMOVE,
     MK_RBUTTON | MK_CONTROL, 15, 17, 0, kCur0, {10, 20}, {0, 0}, false, 2},
    {"move while idle", 1, 0, {10, 20}, {0, 0}, WM_MOUSEMOVE, MK_LBUTTON, 15, 17,
     0, kCur0, {10, 20}, {0, 0}, true, 0},
    {"move while a left pick waits", 1, 3, {10, 20}, {0, 0}, WM_MOUSEMOVE, MK_LBUTTON, 15, 17,
     3, kCur0, {10, 20}, {0, 0}, true, 0},
    {"move while a right pick waits", 1, 4, {10, 20}, {0, 0}, WM_MOUSEMOVE, MK_RBUTTON, 15, 17,
     4, kCur0, {10, 20}, {0, 0}, true, 0},
    {"left release ends a rotation", 1, 1, {10, 20}, {0, 0}, WM_LBUTTONUP, 0, 15, 17,
     0, kCur0, {10, 20}, {0, 0}, false, 2},
    {"right release keeps a pulled slice", 1, 2, {10, 20}, {5, -3}, WM_RBUTTONUP, 0, 15, 17,
     0, kCur0, {10, 20}, {5, -3}, true, 2},
    {"release in animated view", 0, 3, {10, 20}, {0, 0}, WM_RBUTTONUP, 0, 15, 17,
     0, kCur0, {10, 20}, {0, 0}, false, 2},
    {"left double-click clears marks, keeps the state", 1, 3, {10, 20}, {5, -3}, WM_LBUTTONDBLCLK,
     MK_LBUTTON, 15, 17, 3, kCur0, {10, 20}, {0, 0}, false, 1},
    {"right double-click is ignored", 1, 4, {10, 20}, {5, -3}, WM_RBUTTONDBLCLK, MK_RBUTTON, 15,
     17, 4, kCur0, {10, 20}, {5, -3}, true, 0},
    {"paint is ignored", 1, 1, {10, 20}, {0, 0}, WM_PAINT, 0, 15, 17,
     1, kCur0, {10, 20}, {0, 0}, true, 0},
    {"destroy clears marks", 1, 2, {10, 20}, {5, -3}, WM_DESTROY, 0, 0, 0,
     2, kCur0, {10, 20}, {0, 0}, false, 1},
};
// clang-format on

class PointerTest : public ::testing::TestWithParam<PointerCase> {};

// Runs one row of the table: set up the scene, send a single event, then check the drag state,
// points, mark, redraw request and hook call.
TEST_P(PointerTest, StateLevelAndOneHookCall) {
  const PointerCase& c = GetParam();
  RecordingCubes scene;
  // Reset comes first, since the fields written below must not be replaced by its defaults.
  scene.Reset();
  scene.m_still = c.still;
  scene.m_drag = c.drag;
  scene.m_anchor = c.anchor;
  scene.m_cur = kCur0;
  scene.m_sliceOffset = c.offset;
  scene.m_dirty = kUntouched;
  scene.Cell(1, 2, 3).layer = 1;  // a marked cell, to see whether the marks were cleared

  // The result is 1 for each row, including the events that the scene ignores, such as a paint.
  EXPECT_EQ(scene.HandleInput(nullptr, c.message, c.flags, MAKELPARAM(c.x, c.y)), 1);

  EXPECT_EQ(scene.m_drag, c.wantDrag);
  EXPECT_EQ(scene.m_cur.x, c.wantCur.x);
  EXPECT_EQ(scene.m_cur.y, c.wantCur.y);
  EXPECT_EQ(scene.m_anchor.x, c.wantAnchor.x);
  EXPECT_EQ(scene.m_anchor.y, c.wantAnchor.y);
  EXPECT_EQ(scene.m_sliceOffset.x, c.wantOffset.x);
  EXPECT_EQ(scene.m_sliceOffset.y, c.wantOffset.y);
  EXPECT_EQ(scene.Cell(1, 2, 3).layer, c.wantMarked ? 1 : 0);
  // A nonzero level becomes the redraw request. Level 0 must leave the old request alone rather
  // than write 0 over it, which the value -7 makes visible.
  EXPECT_EQ(scene.m_dirty, c.wantLevel != 0 ? c.wantLevel : kUntouched);
  // The hook runs once even for ignored events. An ASSERT, because the lines below read calls[0].
  ASSERT_EQ(scene.calls.size(), 1u);
  EXPECT_EQ(scene.calls[0].level, c.wantLevel);
  EXPECT_EQ(scene.calls[0].message, c.message);
  // The request is stored before the hook runs, so the hook can act on it.
  EXPECT_EQ(scene.calls[0].dirty, scene.m_dirty);
}

INSTANTIATE_TEST_SUITE_P(Input, PointerTest, ::testing::ValuesIn(kPointerCases),
                         [](const ::testing::TestParamInfo<PointerCase>& info) {
                           // Googletest accepts only letters, digits and underscores here, and
                           // names must differ within the suite. "paint is ignored" becomes
                           // "paint_is_ignored"; a comma and a space give two underscores, so two
                           // case names that differ just in punctuation would clash.
                           std::string name;
                           for (const char* p = info.param.name; *p; ++p)
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

// One event: a character (WM_CHAR) or a key-down (WM_KEYDOWN).
struct Event {
  UINT message;
  // Sent as the wParam: a character code for WM_CHAR, a virtual key code for WM_KEYDOWN. The same
  // number can mean different things, as 8 is both a control character and VK_BACK.
  WPARAM code;
};
// Goes through unsigned char so that a byte above 127 is not sign-extended into a huge wParam
// where char is signed.
Event Ch(char c) { return {WM_CHAR, static_cast<unsigned char>(c)}; }
Event Key(int vk) { return {WM_KEYDOWN, static_cast<WPARAM>(vk)}; }

// Gives one WM_CHAR per character and no key-downs, so "\r" arrives as a character, unlike
// Key(VK_RETURN). Both routes to running the line can thus be tested apart.
std::vector<Event> Text(const char* text) {
  std::vector<Event> events;
  for (const char* p = text; *p; ++p) events.push_back(Ch(*p));
  return events;
}

// Joins two event lists in order; a is a copy, so the caller's list stays as it was. A bare brace
// list cannot be an operand of +, which is why the cases spell out std::vector<Event>{...}.
std::vector<Event> operator+(std::vector<Event> a, const std::vector<Event>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A sequence of events typed into a fresh scene, with the line left at the end and the level of
// each event on the way.
struct TypingCase {
  const char* name;
  int gameOn;
  std::vector<Event> events;
  // Its length is also the wanted m_inputLen, so text and counter are checked against each other.
  std::string wantLine;
  std::vector<int> wantLevels;  // one per event
};

void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }

// The parentheses matter: they ask for n zeros, while braces would be read as a list of elements.
std::vector<int> Zeros(std::size_t n) { return std::vector<int>(n, 0); }

// The line keeps at most 14 characters and drops later ones: of the sixteen typed, o and p are
// lost, so a backspace then removes n and leaves 13. Dropped characters still need an entry in
// wantLevels, hence 16 and 17 zeros there. Codes 8 and 9 sent as characters are stored, because
// erasing belongs to the key-down of Backspace or Delete.
const std::vector<TypingCase>& TypingCases() {
  // A function static is built on the first call, so the list is ready whenever the instantiation
  // below asks for it.
  static const std::vector<TypingCase> cases = {
      {"letters accumulate", 0, Text("ns4"), "ns4", Zeros(3)},
      {"sixteen characters keep fourteen", 0, Text("abcdefghijklmnop"), "abcdefghijklmn",
       Zeros(16)},
      {"backspace takes off the last", 0, Text("abc") + std::vector<Event>{Key(VK_BACK)}, "ab",
       Zeros(4)},
      {"delete takes off the last", 0, Text("abc") + std::vector<Event>{Key(VK_DELETE)}, "ab",
       Zeros(4)},
      {"backspace on a full line", 0, Text("abcdefghijklmnop") + std::vector<Event>{Key(VK_BACK)},
       "abcdefghijklm", Zeros(17)},
      {"backspace on an empty line", 0, {Key(VK_BACK), Key(VK_BACK)}, "", Zeros(2)},
      {"control characters are stored", 0, {Ch(8), Ch(9)}, "\x08\x09", Zeros(2)},
      {"other keys do nothing", 0,
       Text("a") + std::vector<Event>{Key(VK_END), Key(65), Key(VK_HOME)}, "a", Zeros(4)},
      // The line ran: its result is drawn at once, as a carriage return's is.
      {"enter key runs and empties",
       0,
       Text("ab") + std::vector<Event>{Key(VK_RETURN)},
       "",
       {0, 0, 1}},
      {"carriage return runs and empties", 0, Text("ab\r"), "", {0, 0, 1}},
      {"carriage return on an empty line", 0, Text("\r"), "", {1}},
      {"game mode discards typing", 1, Text("fa45"), "", Zeros(4)},
      {"game mode 2 discards typing", 2, Text("fa45"), "", Zeros(4)},
      {"carriage return in game mode", 1, Text("\r"), "", {1}},
  };
  return cases;
}

class TypingTest : public ::testing::TestWithParam<TypingCase> {};

// Feeds all events of a case to one scene, then checks the final line and the level of each event
// from the recorded calls.
TEST_P(TypingTest, LineAndLevels) {
  const TypingCase& c = GetParam();
  RecordingCubes scene;
  scene.Reset();
  // Written after Reset so that it holds for the whole sequence. In both game modes tested, typed
  // characters leave the line empty, yet a carriage return still gives level 1.
  scene.m_gameOn = c.gameOn;
  for (const Event& e : c.events) scene.HandleInput(nullptr, e.message, e.code, 0);
  // Building a string from m_input needs a terminator at the right place, so this checks the
  // terminator along with the text.
  EXPECT_EQ(std::string(scene.m_input), c.wantLine);
  EXPECT_EQ(scene.m_inputLen, static_cast<int>(c.wantLine.size()));
  // Every event must reach the hook once, even a key that does nothing. An ASSERT, because the
  // loop indexes both lists with n.
  ASSERT_EQ(scene.calls.size(), c.events.size());
  for (std::size_t n = 0; n < c.events.size(); ++n) {
    EXPECT_EQ(scene.calls[n].level, c.wantLevels[n]) << "event " << n;
    EXPECT_EQ(scene.calls[n].message, c.events[n].message) << "event " << n;
  }
}

INSTANTIATE_TEST_SUITE_P(Input, TypingTest, ::testing::ValuesIn(TypingCases()),
                         [](const ::testing::TestParamInfo<TypingCase>& info) {
                           // Same mapping as for the pointer cases. The cast is needed because
                           // isalnum is undefined for negative char values.
                           std::string name;
                           for (const char* p = info.param.name; *p; ++p)
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

// The typed line reaches the command language: only its first command runs, once.
TEST(Input, TypedCommandRunsOnEnter) {
  // The angles are typed in degrees and stored in radians. In the third case fb45 follows on the
  // same line and must not run, so m_fb stays 0. In the fourth, "fa44" loses its last 4 and gains
  // a 5, so it runs as "fa45".
  struct {
    std::vector<Event> events;
    double wantFa, wantFb;
  } cases[] = {
      {Text("fa45") + std::vector<Event>{Key(VK_RETURN)}, 45 * g_degToRad, 0.0},
      {Text("fa45\r"), 45 * g_degToRad, 0.0},
      {Text("fa45 fb45") + std::vector<Event>{Key(VK_RETURN)}, 45 * g_degToRad, 0.0},
      {Text("fa44") + std::vector<Event>{Key(VK_BACK)} + Text("5") +
           std::vector<Event>{Key(VK_RETURN)},
       45 * g_degToRad, 0.0},
      {Text("fa45"), 1.0, 0.0},  // no Enter: nothing runs
  };
  for (const auto& c : cases) {
    RecordingCubes scene;
    scene.Reset();
    for (const Event& e : c.events) scene.HandleInput(nullptr, e.message, e.code, 0);
    // Reset leaves m_fa at 1.0, as the case without Enter expects, so 45 degrees cannot be
    // mistaken for an untouched value.
    EXPECT_DOUBLE_EQ(scene.m_fa, c.wantFa);
    EXPECT_DOUBLE_EQ(scene.m_fb, c.wantFb);
  }
}

// A line whose length field was written from outside never makes an event index past it.
TEST(Input, OutOfRangeLineLengthStaysInBuffer) {
  // One length below zero, one just past the 14 characters a line may hold, and one far past it.
  for (int length : {-3, 15, 1000}) {
    RecordingCubes scene;
    scene.Reset();
    // Fills the whole buffer with no terminator, so the '\0' found further down must have been
    // written by the event handling.
    std::memset(scene.m_input, 'a', sizeof scene.m_input);
    scene.m_inputLen = length;
    // A character comes first and a backspace second, so both adding and removing meet a line
    // whose length began out of range.
    scene.HandleInput(nullptr, WM_CHAR, 'b', 0);
    scene.HandleInput(nullptr, WM_KEYDOWN, VK_BACK, 0);
    EXPECT_GE(scene.m_inputLen, 0);
    EXPECT_LE(scene.m_inputLen, 14);
    EXPECT_EQ(scene.m_input[scene.m_inputLen], '\0');
    // Enter must also cope with the line left by the two events and empty it.
    scene.HandleInput(nullptr, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(scene.m_inputLen, 0);
  }
}

// Home starts a new game only while the game mode is exactly 1.
TEST(Input, HomeStartsAGameInGameModeOnly) {
  // Mode 2 is included because a plain nonzero test would accept it too, while a new game needs
  // exactly 1.
  for (int gameOn : {0, 1, 2}) {
    RecordingCubes scene;
    scene.Reset();
    scene.m_n = 3;
    // m_n was written directly instead of through a command, so the scale that depends on it is
    // brought up to date here.
    scene.UpdateScale();
    scene.m_gameOn = gameOn;
    scene.m_dirty = kUntouched;
    scene.HandleInput(nullptr, WM_KEYDOWN, VK_HOME, 0);
    const bool started = gameOn == 1;
    // A started game switches to the still view, sets the corner count and changes cell (0, 0, 0)
    // from on 3 to on 2. In the other modes these keep their values from Reset.
    EXPECT_EQ(scene.m_still, started ? 1 : 0) << "game mode " << gameOn;
    EXPECT_EQ(scene.m_corners, started ? 23 : 0) << "game mode " << gameOn;
    EXPECT_EQ(scene.Cell(0, 0, 0).on, started ? 2 : 3) << "game mode " << gameOn;
    // Starting a game reports level 0 like any other key that asks for no redraw, so the request
    // is left alone in all three modes.
    EXPECT_EQ(scene.m_dirty, kUntouched);
    ASSERT_EQ(scene.calls.size(), 1u);
    EXPECT_EQ(scene.calls[0].level, 0);
  }
}

// The scene's own window hands its messages to the scene that created it.
TEST(Input, OwnWindowHandsMessagesToItsScene) {
  // Zeroed, so that the fields not set below are null or 0 rather than stray values.
  WNDCLASSA wc = {};
  wc.lpfnWndProc = CubesWndProc;
  wc.lpszClassName = "inputTestCubes";
  ASSERT_NE(RegisterClassA(&wc), 0);
  RecordingCubes scene;
  scene.Reset();
  scene.m_still = 1;
  // The last argument reaches the window procedure in the CREATESTRUCT of the creation messages.
  // The check after it shows the pointer kept in the window's user data, which ties later messages
  // to this scene, so the scene must outlive the window.
  HWND window = CreateWindowExA(0, "inputTestCubes", "t", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr,
                                nullptr, &scene);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(GetWindowLongPtrA(window, GWLP_USERDATA), reinterpret_cast<LONG_PTR>(&scene));
  EXPECT_TRUE(scene.calls.empty());  // creation itself is not handed on

  const UINT handed[] = {WM_PAINT,         WM_KEYDOWN,     WM_CHAR,
                         WM_MOUSEMOVE,     WM_LBUTTONDOWN, WM_LBUTTONUP,
                         WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONUP};
  // The procedure is called directly, so no message queue or focus is involved. The count is taken
  // anew in each round, which pins the extra call to this message.
  for (UINT message : handed) {
    const std::size_t before = scene.calls.size();
    // The scene's handling must not change the result: it has to equal what DefWindowProcA returns
    // for the same arguments.
    EXPECT_EQ(CubesWndProc(window, message, 'A', MAKELPARAM(7, 9)),
              DefWindowProcA(window, message, 'A', MAKELPARAM(7, 9)));
    ASSERT_EQ(scene.calls.size(), before + 1) << "message " << message;
    EXPECT_EQ(scene.calls.back().message, message);
  }
  // Any key goes to the scene through this window, not only the five of the view.
  scene.m_inputLen = 0;
  // The loop above sent 'A' as a WM_CHAR, which left text in the line. Length and text are both
  // cleared so that q stands alone.
  scene.m_input[0] = '\0';
  CubesWndProc(window, WM_CHAR, 'q', 0);
  EXPECT_STREQ(scene.m_input, "q");

  // Neither a timer message nor the message number right after the right double-click may reach
  // the scene, so the count must not move.
  const std::size_t before = scene.calls.size();
  CubesWndProc(window, WM_TIMER, 1, 0);
  CubesWndProc(window, WM_RBUTTONDBLCLK + 1, 0, 0);
  EXPECT_EQ(scene.calls.size(), before);

  // A mark for the destroy message to clear; without it the check for layer 0 at the end would
  // prove nothing.
  scene.Cell(0, 0, 0).layer = 1;
  scene.m_sliceOffset = POINT{4, 4};
  // DestroyWindow sends WM_DESTROY before it returns, so the call is already recorded on the next
  // line. It must also be the last one: WM_NCDESTROY, which Windows sends afterwards, is not
  // handed on.
  EXPECT_TRUE(DestroyWindow(window));
  ASSERT_EQ(scene.calls.back().message, static_cast<unsigned>(WM_DESTROY));
  EXPECT_EQ(scene.calls.back().level, 1);
  EXPECT_EQ(scene.Cell(0, 0, 0).layer, 0);
  // Windows refuses to unregister a class while a window of it exists, so this has to follow
  // DestroyWindow.
  EXPECT_TRUE(UnregisterClassA("inputTestCubes", nullptr));
}

// A window without a scene (user data still 0) takes messages without handing them on.
TEST(Input, OwnWindowWithoutSceneIgnoresInput) {
  HWND window = CreateHostWindow("t", 10, 10);
  ASSERT_NE(window, nullptr);
  // The procedure must fall through to the default handling with the same result, without using
  // the missing scene pointer.
  EXPECT_EQ(CubesWndProc(window, WM_LBUTTONDOWN, MK_LBUTTON, 0),
            DefWindowProcA(window, WM_LBUTTONDOWN, MK_LBUTTON, 0));
  // Handling a message must not attach anything to the window: the user data is still 0
  // afterwards.
  EXPECT_EQ(GetWindowLongPtrA(window, GWLP_USERDATA), 0);
  DestroyWindow(window);
}

}  // namespace
