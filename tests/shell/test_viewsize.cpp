// The view at other sizes and device pixel ratios: the picture fills it one device pixel to
// one screen pixel, the scene keeps its state, and clicks, drags and pulls land under the
// pointer. CTest runs these at scale factors 1, 1.5 and 2.
#include <QApplication>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <cmath>
#include <cstring>

#include "shell_support.h"

namespace {

class ViewSize : public FrameTest {
 protected:
  // The offscreen screen is 800 x 600 device pixels; these sizes go beyond it.
  void SetUp() override {
    FrameTest::SetUp();
    view().SetScreenBound(false);
    view().SyncClientSize();
  }
  // Resizes the window and lets the resize reach the view and the scene.
  void ResizeFrame(int width, int height) {
    frame().resize(width, height);
    QCoreApplication::processEvents();
  }
  double Ratio() { return view().PictureRatio(); }
  QSize DeviceContents() {
    const QSize c = view().contentsRect().size();
    return QSize(static_cast<int>(std::lround(c.width() * Ratio())),
                 static_cast<int>(std::lround(c.height() * Ratio())));
  }
};

const QSize kSizes[] = {{400, 500}, {720, 540}, {390, 700}, {1000, 420}};

TEST_F(ViewSize, PictureFillsTheViewInDevicePixels) {
  // Two cubes of the default scene hidden, so that the lattice is not uniform.
  scene().RunCommands("c0123 c0432", 0);
  for (const QSize& size : kSizes) {
    SCOPED_TRACE(size.width());
    ResizeFrame(size.width(), size.height());
    frame().Refresh(0);
    EXPECT_EQ(frame().size(), size);
    EXPECT_EQ(QSize(record()->clientWidth, record()->clientHeight), DeviceContents());
    EXPECT_EQ(scene().m_width, record()->clientWidth);
    EXPECT_EQ(scene().m_height, record()->clientHeight);
    EXPECT_DOUBLE_EQ(scene().m_scale, scene().m_height / 18.0);

    // What the view shows is the picture itself, pixel for pixel: nothing scaled afterwards.
    const QImage shown =
        view().grab(view().contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), DeviceContents());
    long differing = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x)
        if (shown.pixel(x, y) != Pixel(x, y)) ++differing;
    EXPECT_EQ(differing, 0);
  }
}

TEST_F(ViewSize, ResizeKeepsTheSceneAndTheStartSizeKeepsItsPicture) {
  scene().m_da = scene().m_db = scene().m_dx = scene().m_dy = scene().m_dz = 0;  // a fixed view
  frame().Refresh(0);
  const std::vector<std::uint32_t> start = record()->pixels;
  const QSize startSize = frame().size();
  scene().RunCommands("ns4 np2", 0);
  std::strcpy(scene().m_input, "fa");
  scene().m_inputLen = 2;
  for (const QSize& size : kSizes) ResizeFrame(size.width(), size.height());
  EXPECT_EQ(scene().m_n, 4);
  EXPECT_EQ(scene().m_pickDims, 2);
  EXPECT_STREQ(scene().m_input, "fa");
  // Back at the start size with the start scene, the picture is the start picture again.
  scene().RunCommands("ns6", 0);
  ResizeFrame(startSize.width(), startSize.height());
  frame().Refresh(0);
  EXPECT_EQ(record()->pixels, start);
}

// A window asked to be far larger than the screen is held to it, and so is its picture.
TEST_F(ViewSize, WindowAndPictureAreHeldToTheScreen) {
  view().SetScreenBound(true);
  ResizeFrame(32767, 32767);
  const QSize screen = view().screen()->virtualSize();
  EXPECT_EQ(frame().size(), screen);
  EXPECT_EQ(QSize(record()->clientWidth, record()->clientHeight), DeviceContents());
  EXPECT_LE(record()->clientWidth, screen.width() * Ratio());
  EXPECT_EQ(scene().m_width, record()->clientWidth);
  frame().Refresh(0);
  ResizeFrame(390, 260);  // within the screen at every scale factor tested
  EXPECT_EQ(QSize(record()->clientWidth, record()->clientHeight), DeviceContents());
}

// Each toolbar image has a 2x rendering of its own, shown on a 2x screen instead of the 1x
// pixels blown up.
TEST_F(ViewSize, ToolbarImagesHaveA2xRendering) {
  int buttons = 0;
  for (QAction* a : frame().m_wndToolBar->actions()) {
    if (a->isSeparator()) continue;
    ++buttons;
    const QImage once =
        a->icon().pixmap(QSize(16, 15), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage twice =
        a->icon().pixmap(QSize(16, 15), 2.0).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(once.size(), QSize(16, 15));
    ASSERT_EQ(twice.size(), QSize(32, 30));
    // The 1x image scaled up would repeat every pixel four times; the 2x one keeps the colours
    // of the 1x (nothing blended) at the same places, with edges of its own.
    const QImage doubled = once.scaled(32, 30);
    long same = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 32; ++x) same += twice.pixel(x, y) == doubled.pixel(x, y);
    EXPECT_GT(same, 32 * 30 * 3 / 4) << a->toolTip().toStdString();
  }
  EXPECT_EQ(buttons, 18);
  // Round and slanted shapes differ from a plain doubling.
  const QImage face(":/toolbar/losetowin@2x.xpm");
  EXPECT_NE(
      face.convertToFormat(QImage::Format_ARGB32),
      QImage(":/toolbar/losetowin.xpm").scaled(32, 30).convertToFormat(QImage::Format_ARGB32));
}

// Counts the view's paint events and the area they cover.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  QRect area;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints;
      area |= static_cast<QPaintEvent*>(event)->rect();
    }
    return QObject::eventFilter(watched, event);
  }
};

// A still view whose picture stays the same sends nothing to the window system; the moving
// view repaints the part around its lattice, not the whole view.
TEST_F(ViewSize, OnlyAChangedPictureIsRepainted) {
  PaintCounter counter;
  view().installEventFilter(&counter);
  scene().RunCommands("tm1", 0);
  frame().Refresh(0);
  QCoreApplication::processEvents();
  counter.paints = 0;
  for (int n = 0; n < 5; ++n) {
    frame().Refresh(0);
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(counter.paints, 0);

  scene().RunCommands("tm0", 0);
  for (int n = 0; n < 3; ++n) {
    frame().Refresh(0);
    QCoreApplication::processEvents();
  }
  EXPECT_GE(counter.paints, 3);
  const QRect contents = view().contentsRect();
  EXPECT_TRUE(contents.contains(counter.area));
  EXPECT_LT(counter.area.width() * counter.area.height(), contents.width() * contents.height() / 2);
  view().removeEventFilter(&counter);
}

TEST_F(ViewSize, SmallestWindowKeepsTheToolbarWhole) {
  ResizeFrame(50, 50);
  EXPECT_GE(frame().width(), frame().m_wndToolBar->sizeHint().width());
  EXPECT_GE(frame().m_wndToolBar->width(), frame().m_wndToolBar->sizeHint().width());
  EXPECT_GT(view().height(), 100);
  EXPECT_EQ(scene().m_width, record()->clientWidth);
  frame().Refresh(0);
}

// At three sizes, one of them far from 4:3, a game is won by clicks on the cells under the
// pointer; a rotation drag and a slice pull follow the pointer in device pixels.
TEST_F(ViewSize, ClicksDragsAndPullsLandUnderThePointer) {
  const QSize sizes[] = {{400, 500}, {900, 380}, {520, 720}};
  bool first = true;
  for (const QSize& size : sizes) {
    SCOPED_TRACE(size.width());
    ResizeFrame(size.width(), size.height());
    if (first) Click(ID_GAME_ON);
    first = false;
    QTest::keyClick(&view(), Qt::Key_Home);  // a new game at every size
    frame().Refresh(0);
    const int moves[5][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}};
    for (const auto& m : moves) {
      QTest::mouseClick(&view(), Qt::LeftButton, {}, CellCentre(m[0], m[1], 0));
      EXPECT_EQ(scene().Cell(m[0], m[1], 0).on, 3) << m[0] << m[1];
    }
    EXPECT_STREQ(scene().m_result, "White wins");

    // A right press on a cell marks its row (the game's pick setting); a drag pulls it by the
    // pointer's motion in device pixels.
    const QPoint at = CellCentre(2, 2, 0);
    QTest::mousePress(&view(), Qt::RightButton, {}, at);
    EXPECT_NE(scene().Cell(2, 2, 0).layer, 0);
    QMouseEvent move(QEvent::MouseMove, QPointF(at + QPoint(20, 10)),
                     view().mapToGlobal(QPointF(at + QPoint(20, 10))), Qt::NoButton,
                     Qt::RightButton, {});
    QApplication::sendEvent(&view(), &move);
    EXPECT_NEAR(scene().m_sliceOffset.x, 20 * Ratio(), 1.0);
    EXPECT_NEAR(scene().m_sliceOffset.y, 10 * Ratio(), 1.0);
    QTest::mouseRelease(&view(), Qt::RightButton, {}, at + QPoint(20, 10));
    QTest::mouseDClick(&view(), Qt::LeftButton, {}, at);  // marks cleared, the slice back
    EXPECT_EQ(scene().Cell(2, 2, 0).layer, 0);

    // With the 3-D view a left drag from the background turns the lattice by the motion.
    scene().m_threeD = 1;
    const QPoint corner = view().contentsRect().topLeft() + QPoint(5, 5);
    QTest::mousePress(&view(), Qt::LeftButton, {}, corner);
    const double b = scene().m_fb;
    QMouseEvent drag(QEvent::MouseMove, QPointF(corner + QPoint(30, 0)),
                     view().mapToGlobal(QPointF(corner + QPoint(30, 0))), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(&view(), &drag);
    EXPECT_NEAR(b - scene().m_fb, 30 * Ratio() * scene().m_dragGain, 1.5 * scene().m_dragGain);
    QTest::mouseRelease(&view(), Qt::LeftButton, {}, corner + QPoint(30, 0));
    scene().m_threeD = 0;
  }
}

}  // namespace
