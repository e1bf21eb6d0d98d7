// Times one frame of the default scene (216 solid cubes, moving view, 400 x 420) through our
// raster, the same frame drawn with straightforward QPainter calls, and a plain clear of the
// bitmap; counts the heap allocations of the frame path.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "platform/gdi.h"
#include "platform/win.h"
#include "scene/cubes.h"

#ifdef CUBILON_BENCH_QPAINTER
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>
#endif

// ---- counting every heap allocation of the process --------------------------------------
namespace {
std::atomic<long> g_allocations{0};

void* Allocate(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

const int kWidth = 400;
const int kHeight = 420;

// The default scene attached to a host window. Every iteration draws the same frame: the first
// one after the reset, with the angles put back before it.
struct FrameScene {
  HWND window = CreateHostWindow("bench", kWidth, kHeight);
  CCubes scene;
  double angles[5];

  FrameScene() {
    scene.Create(0, 0, kWidth, kHeight, window);
    scene.Reset();
    SaveAngles();
  }
  ~FrameScene() { DestroyWindow(window); }
  void SaveAngles() {
    const double a[5] = {scene.m_fa, scene.m_fb, scene.m_fx, scene.m_fy, scene.m_fz};
    for (int n = 0; n < 5; ++n) angles[n] = a[n];
  }
  void RestoreAngles() {
    scene.m_fa = angles[0];
    scene.m_fb = angles[1];
    scene.m_fx = angles[2];
    scene.m_fy = angles[3];
    scene.m_fz = angles[4];
  }
  void Frame() {
    RestoreAngles();
    scene.RenderFrame(1);
  }
};

void BM_FrameOurRaster(benchmark::State& state) {
  FrameScene f;
  long allocations = 0;
  for (auto _ : state) {
    const long before = g_allocations.load(std::memory_order_relaxed);
    f.Frame();
    allocations += g_allocations.load(std::memory_order_relaxed) - before;
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FrameOurRaster)->Unit(benchmark::kMicrosecond)->MinTime(0.2)->Repetitions(15)
    ->ReportAggregatesOnly(true);

void BM_ClearBitmap(benchmark::State& state) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, kWidth, kHeight);
  HGDIOBJ old = SelectObject(dc, bitmap);
  HBRUSH black = GetStockObject(BLACK_BRUSH);
  RECT r = {0, 0, kWidth, kHeight};
  for (auto _ : state) {
    FillRect(dc, &r, black);
    benchmark::ClobberMemory();
  }
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
}
BENCHMARK(BM_ClearBitmap)->Unit(benchmark::kMicrosecond)->MinTime(0.2)->Repetitions(15)
    ->ReportAggregatesOnly(true);

#ifdef CUBILON_BENCH_QPAINTER
// The points and colours the scene draws for that frame, found by running its projection and
// walking the lattice in its drawing order.
struct RecordedCube {
  QColor fill;
  QPoint points[11];
};

std::vector<RecordedCube> RecordFrame() {
  FrameScene f;
  CCubes& s = f.scene;
  CCubes::FrameState view;
  s.ProjectView(view);
  std::vector<RecordedCube> cubes;
  const int n = s.m_n;
  for (int u = -1; u <= n; ++u) {
    const int j = view.jMinusFacing ? (n - 1) - u : u;
    for (int v = -1; v <= n; ++v) {
      const int k = view.kPlusFacing ? v : (n - 1) - v;
      for (int w = -1; w <= n; ++w) {
        const int i = view.iPlusFacing ? w : (n - 1) - w;
        if (i < 0 || i >= n || j < 0 || j >= n || k < 0 || k >= n) continue;
        const CubeCell& c = s.Cell(i, j, k);
        if (c.layer != 0 || c.on != 3) continue;
        const double x = view.originX + i * s.m_stepX[0] + j * s.m_stepX[1] + k * s.m_stepX[2];
        const double y = view.originY + i * s.m_stepY[0] + j * s.m_stepY[1];
        RecordedCube r;
        r.fill = QColor(GetRValue(c.color), GetGValue(c.color), GetBValue(c.color));
        for (int p = 0; p < 11; ++p)
          r.points[p] = QPoint(TruncToInt(x + s.m_outline[p].x), TruncToInt(y + s.m_outline[p].y));
        cubes.push_back(r);
      }
    }
  }
  return cubes;
}

void BM_FrameQPainter(benchmark::State& state) {
  const std::vector<RecordedCube> cubes = RecordFrame();
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  const QColor white(255, 255, 255);
  for (auto _ : state) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(0, 0, kWidth, kHeight, QColor(0, 0, 0));
    for (const RecordedCube& c : cubes) {
      p.setBrush(QBrush(c.fill));
      p.setPen(QPen(QColor(0, 0, 0), 0));
      p.drawPolygon(c.points, 7, Qt::OddEvenFill);
      p.setPen(QPen(white, 0));
      p.drawPolyline(c.points, 11);
    }
    p.end();
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["cubes"] = static_cast<double>(cubes.size());
}
BENCHMARK(BM_FrameQPainter)->Unit(benchmark::kMicrosecond)->MinTime(0.2)->Repetitions(15)
    ->ReportAggregatesOnly(true);
#endif

}  // namespace

int main(int argc, char** argv) {
  {
    // The frame path on its own: frames after the first allocate nothing.
    FrameScene f;
    f.Frame();
    const long before = g_allocations.load();
    for (int n = 0; n < 1000; ++n) f.Frame();
    std::printf("heap allocations in 1000 frames: %ld\n", g_allocations.load() - before);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
