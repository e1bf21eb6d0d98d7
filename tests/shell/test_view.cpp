// The window host: the picture it shows, and Qt pointer and key events as our messages.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/qt/windowhost.h"
#include "shell_support.h"

namespace {

// One message as the host handed it on, with lParam already split into its halves. For pointer
// messages x and y are the client point. For key messages the tables below expect 1 and 0 there.
struct Message {
  UINT message;
  WPARAM wParam;
  unsigned x, y;
  // Compares all four fields, so comparing two message vectors also checks the number and the
  // order of the messages.
  bool operator==(const Message& o) const {
    return message == o.message && wParam == o.wParam && x == o.x && y == o.y;
  }
};

// GoogleTest prints mismatching messages through this operator, which it finds because it stands
// in the same namespace as Message. The stream goes back to decimal after the message number, or
// wParam and the point would come out in hex.
std::ostream& operator<<(std::ostream& out, const Message& m) {
  return out << "{0x" << std::hex << m.message << std::dec << ", " << m.wParam << ", " << m.x
             << ", " << m.y << "}";
}

// Keeps what the host would hand to its window code. OnMessage does not call the base class, so a
// message ends in the vector, while paintEvent counts and then lets the base class draw, so the
// picture can still be checked.
class RecordingHost : public CWindowHost {
 public:
  RecordingHost() : CWindowHost("host") {}
  std::vector<Message> messages;
  int paints = 0;

 protected:
  void OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    messages.push_back({message, wParam, LOWORD(lParam), HIWORD(lParam)});
  }
  void paintEvent(QPaintEvent* event) override {
    ++paints;
    CWindowHost::paintEvent(event);
  }
};

TEST(WindowHost, ShowsThePictureAsItIs) {
  RecordingHost host;
  host.setFrameStyle(QFrame::Panel | QFrame::Sunken);
  host.setLineWidth(2);
  // The frame takes 2 pixels on each side, which leaves 44 - 4 = 40 by 34 - 4 = 30 for the client
  // area.
  host.resize(44, 34);
  host.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  HWND w = host.hostedWindow();
  ASSERT_NE(w, nullptr);
  // The client area is the inside of the frame, erased to the background colour.
  ASSERT_EQ(w->clientWidth, 40);
  ASSERT_EQ(w->clientHeight, 30);
  EXPECT_EQ(w->pixels[0], host.palette().color(QPalette::Base).rgb());

  // The alpha byte is FF in each colour because pixels read from a Format_RGB32 image come back
  // opaque. The picture is made of 10-pixel squares: at x 25, y 10 the index is (2 + 1) % 4 = 3,
  // the blue one.
  const std::uint32_t colours[] = {0xFF123456u, 0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu};
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) w->pixels[y * 40 + x] = colours[(x / 10 + y / 10) % 4];
  // A copy that changed nothing repaints nothing; one that changed pixels repaints.
  host.paints = 0;
  // The test plays the part of a copy: it sets the changed rectangle and calls the picture
  // callback itself. An empty rectangle means that no pixel changed. Events are processed before
  // the count is read, since a requested update is only delivered by the event loop.
  w->changed = RECT{0, 0, 0, 0};
  w->onPicture(w, w->onPictureContext);
  QCoreApplication::processEvents();
  EXPECT_EQ(host.paints, 0);
  w->changed = RECT{0, 0, 40, 30};
  w->onPicture(w, w->onPictureContext);
  QCoreApplication::processEvents();
  // At least one, not exactly one, as the window system may ask for further paints.
  EXPECT_GE(host.paints, 1);

  // grab() draws the whole widget, frame included, through paintEvent. It therefore raises the
  // paint count, which has to be cleared before the last check.
  const QImage shown = host.grab().toImage().convertToFormat(QImage::Format_RGB32);
  // Steps of 3 hit each 10-pixel square several times. The 2 added to both coordinates skips the
  // frame.
  for (int y = 0; y < 30; y += 3)
    for (int x = 0; x < 40; x += 3)
      ASSERT_EQ(shown.pixel(x + 2, y + 2), colours[(x / 10 + y / 10) % 4]) << x << "," << y;

  // No copy, no paint.
  host.paints = 0;
  QCoreApplication::processEvents();
  EXPECT_EQ(host.paints, 0);
}

// Fractions are cut off and the result is held between 0 and size - 1, so 79.99 in a height of 80
// gives 79. NaN and an empty client area give 0. Each half of the packed value has 16 bits: in a
// width of 70000 the last pixel, 69999, would wrap to 4463, so 65535 is the limit.
TEST(WindowHost, PacksPointsInsideTheClientArea) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double x, y;
    int width, height;
    unsigned wantX, wantY;
  } cases[] = {
      {10.7, 3.2, 100, 80, 10, 3},
      {-0.5, -3, 100, 80, 0, 0},
      {99.9, 79.99, 100, 80, 99, 79},
      {1e9, 70000, 100, 80, 99, 79},
      {-inf, inf, 100, 80, 0, 79},
      {nan, nan, 100, 80, 0, 0},
      {5, 5, 0, 0, 0, 0},
      {70000, 70000, 70000, 70000, 65535, 65535},
  };
  for (const Case& c : cases) {
    const LPARAM p = PackClientPoint(c.x, c.y, c.width, c.height);
    EXPECT_EQ(LOWORD(p), c.wantX) << c.x;
    EXPECT_EQ(HIWORD(p), c.wantY) << c.y;
  }
}

// A synthetic pointer event for the host.
struct PointerEvent {
  QEvent::Type type;
  // The button that caused the event; a move has none.
  Qt::MouseButton button;
  // The buttons held down after the event, so the release of the last one lists none. The expected
  // MK_ button flags follow this field, which is why WM_LBUTTONUP comes with 0.
  Qt::MouseButtons buttons;
  Qt::KeyboardModifiers modifiers;
  QPointF pos;
};

TEST(WindowHost, PointerEventsBecomeMessages) {
  using Q = QEvent;
  const Qt::MouseButton L = Qt::LeftButton, R = Qt::RightButton, M = Qt::MiddleButton,
                        None = Qt::NoButton;
  struct Case {
    const char* name;
    std::vector<PointerEvent> events;
    std::vector<Message> want;
  } cases[] = {
      {"left click",
       {{Q::MouseButtonPress, L, L, {}, {10, 20}}, {Q::MouseButtonRelease, L, None, {}, {10, 20}}},
       {{WM_LBUTTONDOWN, MK_LBUTTON, 10, 20}, {WM_LBUTTONUP, 0, 10, 20}}},
      {"right press with Shift and Control",
       {{Q::MouseButtonPress, R, R, Qt::ShiftModifier | Qt::ControlModifier, {3, 4}}},
       {{WM_RBUTTONDOWN, MK_RBUTTON | MK_SHIFT | MK_CONTROL, 3, 4}}},
      {"drag out of the view and release there",
       {{Q::MouseButtonPress, L, L, {}, {50, 40}},
        {Q::MouseMove, None, L, {}, {-30, 40}},
        {Q::MouseMove, None, L, {}, {500, 900}},
        {Q::MouseButtonRelease, L, None, {}, {-40, -40}}},
       {{WM_LBUTTONDOWN, MK_LBUTTON, 50, 40},
        {WM_MOUSEMOVE, MK_LBUTTON, 0, 40},
        {WM_MOUSEMOVE, MK_LBUTTON, 99, 79},
        {WM_LBUTTONUP, 0, 0, 0}}},
      {"move with no button, and with the middle one",
       {{Q::MouseMove, None, None, {}, {1, 2}}, {Q::MouseMove, None, M, Qt::ShiftModifier, {3, 4}}},
       {{WM_MOUSEMOVE, 0, 1, 2}, {WM_MOUSEMOVE, MK_MBUTTON | MK_SHIFT, 3, 4}}},
      {"middle button presses are not handed on",
       {{Q::MouseButtonPress, M, M, {}, {1, 1}}, {Q::MouseButtonRelease, M, None, {}, {1, 1}}},
       {}},
      {"left double-click",
       {{Q::MouseButtonPress, L, L, {}, {7, 8}},
        {Q::MouseButtonRelease, L, None, {}, {7, 8}},
        {Q::MouseButtonDblClick, L, L, {}, {7, 8}},
        {Q::MouseButtonRelease, L, None, {}, {7, 8}}},
       {{WM_LBUTTONDOWN, MK_LBUTTON, 7, 8},
        {WM_LBUTTONUP, 0, 7, 8},
        {WM_LBUTTONDBLCLK, MK_LBUTTON, 7, 8},
        {WM_LBUTTONUP, 0, 7, 8}}},
      {"right double-click",
       {{Q::MouseButtonDblClick, R, R, {}, {7, 8}}},
       {{WM_RBUTTONDBLCLK, MK_RBUTTON, 7, 8}}},
  };
  RecordingHost host;
  host.resize(100, 80);
  // The host is never shown here, and Qt holds back resize events for hidden widgets, so the
  // client size is brought up to date by hand. The points of the drag case are clamped against it:
  // 500, 900 becomes 99, 79.
  host.SyncClientSize();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.messages.clear();
    for (const PointerEvent& e : c.events) {
      // The event can live on the stack because sendEvent delivers it before returning and takes
      // no ownership. The messages are thus complete when they are compared.
      QMouseEvent event(e.type, e.pos, host.mapToGlobal(e.pos), e.button, e.buttons, e.modifiers);
      QApplication::sendEvent(&host, &event);
    }
    EXPECT_EQ(host.messages, c.want);
  }
}

TEST(WindowHost, PointerIsMeasuredFromInsideTheFrame) {
  RecordingHost host;
  host.setFrameStyle(QFrame::Panel | QFrame::Sunken);
  host.setLineWidth(2);
  host.resize(104, 84);
  host.SyncClientSize();
  QTest::mousePress(&host, Qt::LeftButton, {}, QPoint(2, 2));
  // The client area is 100 by 80. The release at 103, 83 lies on the frame: less the 2 pixels it
  // is 101, 81, which is clamped to 99, 79.
  QTest::mouseRelease(&host, Qt::LeftButton, {}, QPoint(103, 83));
  const std::vector<Message> want = {{WM_LBUTTONDOWN, MK_LBUTTON, 0, 0}, {WM_LBUTTONUP, 0, 99, 79}};
  EXPECT_EQ(host.messages, want);
}

// A key gives either WM_KEYDOWN with its virtual key code or one WM_CHAR for each character of its
// text up to 255. So "ä" arrives as 228, while "€", 8364 in Unicode, is left out even between two
// others. The editing keys bring no WM_CHAR although Qt supplies text such as "\b" for them.
TEST(WindowHost, KeysBecomeKeyDownsOrCharacters) {
  struct Case {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    std::vector<Message> want;
  } cases[] = {
      {"letter", Qt::Key_A, {}, "a", {{WM_CHAR, 'a', 1, 0}}},
      {"shifted letter", Qt::Key_A, Qt::ShiftModifier, "A", {{WM_CHAR, 'A', 1, 0}}},
      {"digit", Qt::Key_4, {}, "4", {{WM_CHAR, '4', 1, 0}}},
      {"backspace edits, brings no character",
       Qt::Key_Backspace,
       {},
       "\b",
       {{WM_KEYDOWN, VK_BACK, 1, 0}}},
      {"return runs once", Qt::Key_Return, {}, "\r", {{WM_KEYDOWN, VK_RETURN, 1, 0}}},
      {"keypad enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", {{WM_KEYDOWN, VK_RETURN, 1, 0}}},
      {"end", Qt::Key_End, {}, "", {{WM_KEYDOWN, VK_END, 1, 0}}},
      {"home", Qt::Key_Home, {}, "", {{WM_KEYDOWN, VK_HOME, 1, 0}}},
      {"delete", Qt::Key_Delete, {}, "\x7f", {{WM_KEYDOWN, VK_DELETE, 1, 0}}},
      {"latin-1 letter", Qt::Key_Adiaeresis, {}, QString::fromUtf8("ä"), {{WM_CHAR, 228, 1, 0}}},
      {"character beyond latin-1 is dropped", Qt::Key_unknown, {}, QString::fromUtf8("€"), {}},
      {"two characters from one key",
       Qt::Key_unknown,
       {},
       QString::fromUtf8("a€b"),
       {{WM_CHAR, 'a', 1, 0}, {WM_CHAR, 'b', 1, 0}}},
      {"tab is a character", Qt::Key_Tab, {}, "\t", {{WM_CHAR, 9, 1, 0}}},
      {"escape is a character", Qt::Key_Escape, {}, "\x1b", {{WM_CHAR, 27, 1, 0}}},
      {"control letter", Qt::Key_C, Qt::ControlModifier, "\x03", {{WM_CHAR, 3, 1, 0}}},
      {"alt letter is a menu key", Qt::Key_X, Qt::AltModifier, "x", {}},
      {"alt backspace is a system key", Qt::Key_Backspace, Qt::AltModifier, "\b", {}},
      {"function key", Qt::Key_F1, {}, "", {}},
      {"arrow key", Qt::Key_Left, {}, "", {}},
  };
  RecordingHost host;
  host.resize(20, 20);
  host.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.messages.clear();
    QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, c.text);
    QApplication::sendEvent(&host, &press);
    // The release is sent as well, to show that it adds no message.
    QKeyEvent release(QEvent::KeyRelease, c.key, c.modifiers, c.text);
    QApplication::sendEvent(&host, &release);
    EXPECT_EQ(host.messages, c.want);
  }
  // Tab reaches the host through Qt's focus handling too, rather than moving the focus.
  host.messages.clear();
  QTest::keyClick(&host, Qt::Key_Tab);
  // An assertion that ends the test, since the next line would read past the end of an empty
  // vector.
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].wParam, 9u);
}

// The view hands input to the published scene only.
TEST(CubeView, HandsInputToThePublishedSceneOnly) {
  // Counts the calls that reach the scene and returns the level unchanged.
  struct CountingCubes : CCubes {
    int calls = 0;
    int OnChange(int level, unsigned) override {
      ++calls;
      return level;
    }
  } scene;
  // The pointer is global and the scene a local, so the old value must be back before the test
  // returns. The checks in between are all EXPECT, which carry on after a failure and so cannot
  // skip the restoring line. The inner block destroys the view first.
  CCubes* const saved = g_inputScene;
  {
    CCubeView view;
    view.resize(50, 50);
    view.SyncClientSize();
    g_inputScene = nullptr;
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::keyClicks(&view, "ab");
    EXPECT_EQ(scene.calls, 0);
    g_inputScene = &scene;
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::keyClicks(&view, "ab");
    // The click brings a button down and a button up, the two keys one character each: four in
    // all.
    EXPECT_EQ(scene.calls, 4);
    // Input typed while no scene was published is lost, not kept for later; otherwise the text
    // would be "abab".
    EXPECT_STREQ(scene.m_input, "ab");
  }
  g_inputScene = saved;
}

}  // namespace
