// Times one input event that asks for a redraw on the real main frame (offscreen platform):
// the scene's HandleInput, the frame's OnChange with its two frames, and, in one variant, Qt's
// own delivery of the mouse event and the repaint of the view.
#include <QApplication>
#include <QMouseEvent>
#include <QThread>
#include <QWindow>
#include <memory>
#include <string>

#include "bench/bench_common.h"
#include "shell/cubeview.h"
#include "shell/mainframe.h"

namespace {

// The main frame as the program builds and shows it, built once for every input benchmark,
// with the heartbeat stopped so that each frame is one an event asked for and without the
// pause after an input-driven redraw.
std::unique_ptr<CMainFrame> g_frame;

CMainFrame* Frame() {
  if (g_frame) return g_frame.get();
  g_frame = std::make_unique<CMainFrame>();
  g_frame->m_cubes.m_changePause = nullptr;
  if (!g_frame->Create("Cubilon")) {
    g_frame.reset();
    return nullptr;
  }
  g_frame->show();
  for (int n = 0; n < 200; ++n) {
    QCoreApplication::processEvents();
    if (g_frame->windowHandle() != nullptr && g_frame->windowHandle()->isExposed()) break;
    QThread::msleep(5);
  }
  g_frame->m_timer.stop();
  return g_frame.get();
}

// Counts what the Qt side allocates when a finished frame announces itself to the view (its
// repaint request), so those allocations can be told apart from the scene's. Without a turn of
// the event loop between events, as in the scene variants, the request of the first event stays
// pending and later ones merge into it for free; the Qt variant shows their real count.
struct PictureHook {
  HWND record;
  void (*inner)(Window*, void*);
  void* innerContext;
  std::int64_t allocations = 0;

  explicit PictureHook(HWND r) : record(r), inner(r->onPicture), innerContext(r->onPictureContext) {
    record->onPicture = &PictureHook::OnPicture;
    record->onPictureContext = this;
  }
  ~PictureHook() {
    record->onPicture = inner;
    record->onPictureContext = innerContext;
  }
  PictureHook(const PictureHook&) = delete;
  PictureHook& operator=(const PictureHook&) = delete;

  static void OnPicture(Window* window, void* context) {
    PictureHook* self = static_cast<PictureHook*>(context);
    const std::int64_t before = ThreadAllocations();
    if (self->inner != nullptr) self->inner(window, self->innerContext);
    self->allocations += ThreadAllocations() - before;
  }
};

// The default lattice in the still view, nothing pressed, nothing marked or pulled, and every
// paint the frame asked for done.
void PrepareStillView(CMainFrame& f) {
  CFrameCubes& s = f.m_cubes;
  s.m_drag = 0;
  s.m_sliceOffset = POINT{0, 0};
  s.ClearMarks();
  s.Reset();
  s.RunCommands("tm1", 0);
  f.Refresh(0);
  QCoreApplication::processEvents();
}

// The frame in the still view, or null (the benchmark then reports why) when it cannot be built.
CMainFrame* StillFrame(benchmark::State& state) {
  CMainFrame* f = Frame();
  if (f == nullptr) {
    state.SkipWithError("the main frame could not be built");
    return nullptr;
  }
  PrepareStillView(*f);
  return f;
}

std::string SizeLabel(const CCubes& s) {
  return "view " + std::to_string(s.m_width) + " x " + std::to_string(s.m_height);
}

// A background point of the still view: a left press there starts a turn of the view.
const int kBackgroundX = 3;
const int kBackgroundY = 3;

// Left press and release on the background, one event per iteration, as the view hands them
// to the scene. Each asks for a redraw: two frames and a refresh of the status text.
void PressReleaseScene(benchmark::State& state) {
  CMainFrame* f = StillFrame(state);
  if (f == nullptr) return;
  CFrameCubes& s = f->m_cubes;
  HWND record = f->m_wndView->hostedWindow();
  const LPARAM at = MAKELPARAM(kBackgroundX, kBackgroundY);
  s.HandleInput(record, WM_LBUTTONDOWN, MK_LBUTTON, at);
  const bool turning = s.m_drag == 1;
  s.HandleInput(record, WM_LBUTTONUP, 0, at);
  if (!turning) {
    state.SkipWithError("the press point is not on the background");
    return;
  }
  PictureHook hook(record);
  std::int64_t allocations = 0;
  bool press = true;
  for (auto _ : state) {
    const std::int64_t before = ThreadAllocations();
    if (press)
      s.HandleInput(record, WM_LBUTTONDOWN, MK_LBUTTON, at);
    else
      s.HandleInput(record, WM_LBUTTONUP, 0, at);
    allocations += ThreadAllocations() - before;
    press = !press;
  }
  if (!press) s.HandleInput(record, WM_LBUTTONUP, 0, at);
  state.counters["scene_allocs"] = PerIteration(allocations - hook.allocations);
  state.SetLabel(SizeLabel(s));
  QCoreApplication::processEvents();
}

// A right press on a cube marks its slice; each iteration is one move of the pull, between two
// points, as the view hands it to the scene.
void RightDragMoveScene(benchmark::State& state) {
  CMainFrame* f = StillFrame(state);
  if (f == nullptr) return;
  CFrameCubes& s = f->m_cubes;
  HWND record = f->m_wndView->hostedWindow();
  const int cx = s.m_width / 2, cy = s.m_height / 2;
  s.HandleInput(record, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(cx, cy));
  if (s.m_drag != 2) {
    state.SkipWithError("the right press did not land on a cube");
    s.HandleInput(record, WM_RBUTTONUP, 0, MAKELPARAM(cx, cy));
    return;
  }
  const LPARAM points[2] = {MAKELPARAM(cx + 10, cy + 6), MAKELPARAM(cx + 14, cy + 9)};
  PictureHook hook(record);
  std::int64_t allocations = 0;
  int n = 0;
  for (auto _ : state) {
    const std::int64_t before = ThreadAllocations();
    s.HandleInput(record, WM_MOUSEMOVE, MK_RBUTTON, points[n]);
    allocations += ThreadAllocations() - before;
    n ^= 1;
  }
  s.HandleInput(record, WM_RBUTTONUP, 0, points[n]);
  state.counters["scene_allocs"] = PerIteration(allocations - hook.allocations);
  state.SetLabel(SizeLabel(s));
  PrepareStillView(*f);
}

// The press and release of the first variant as Qt events: the mouse event built and sent to
// the view through the application, then the event loop run once, which paints the view. The
// allocations are counted by step: building the event, its delivery (Qt's notify and the
// view's handler; the scene's share is the first variant's 0), the repaint requests the two
// frames make, and the paint the event loop then runs. On Qt 6.4 these were 1 in the delivery
// (QApplication::notify copies the event for the widget), 3 repaint requests (a QRegion for each
// frame's update() and the posted update request) and about 23 in the paint (the repaint
// manager's region copies, the two painters of the view's paint event with their states, the
// pens and brushes of the sunken frame, the clip, the flush of the backing store).
void PressReleaseQtEventAndPaint(benchmark::State& state) {
  CMainFrame* f = StillFrame(state);
  if (f == nullptr) return;
  CCubeView* view = f->m_wndView;
  HWND record = view->hostedWindow();
  const QPointF local =
      QPointF(view->contentsRect().topLeft()) + QPointF(kBackgroundX, kBackgroundY);
  const QPointF global = view->mapToGlobal(local);
  auto send = [&](bool press) {
    QMouseEvent event(press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, local, global,
                      Qt::LeftButton, press ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view, &event);
  };
  PictureHook hook(record);
  const unsigned serial = record->pictureSerial;
  std::int64_t building = 0, delivery = 0, paint = 0;
  bool press = true;
  for (auto _ : state) {
    const std::int64_t t0 = ThreadAllocations();
    QMouseEvent event(press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, local, global,
                      Qt::LeftButton, press ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    const std::int64_t t1 = ThreadAllocations();
    QApplication::sendEvent(view, &event);
    const std::int64_t t2 = ThreadAllocations();
    QCoreApplication::processEvents();
    const std::int64_t t3 = ThreadAllocations();
    building += t1 - t0;
    delivery += t2 - t1;
    paint += t3 - t2;
    press = !press;
  }
  // Two frames per event reached the view's picture, or the events went somewhere else.
  const double frames = static_cast<double>(record->pictureSerial - serial);
  if (!press) send(false);
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
  state.counters["qt_allocs"] = PerIteration(building + delivery + paint);
  state.counters["event_allocs"] = PerIteration(building);
  state.counters["delivery_allocs"] = PerIteration(delivery - hook.allocations);
  state.counters["repaint_allocs"] = PerIteration(hook.allocations);
  state.counters["paint_allocs"] = PerIteration(paint);
  state.SetLabel(SizeLabel(f->m_cubes));
  QCoreApplication::processEvents();
}

}  // namespace

void RegisterInputBenchmarks() {
  StandardRuns(benchmark::RegisterBenchmark("input/press_release/scene", PressReleaseScene));
  StandardRuns(benchmark::RegisterBenchmark("input/right_drag_move/scene", RightDragMoveScene));
  StandardRuns(benchmark::RegisterBenchmark("input/press_release/qt_event_and_paint",
                                            PressReleaseQtEventAndPaint));
}

void ReleaseInputFixture() { g_frame.reset(); }
