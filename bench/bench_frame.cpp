// Times one frame of four scenes through our raster, the same frame drawn with straightforward
// QPainter calls (when Qt Gui is at hand), every frame of the running animation in turn, and a
// plain clear and a memset of the bitmap for scale.
#include <chrono>
#include <cmath>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_common.h"
#include "platform/gdi.h"
#include "platform/win.h"
#include "scene/cubes.h"

#ifdef CUBILON_BENCH_QPAINTER
#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>
#endif

namespace {

// The scenes, each put up right after the scene is attached (which resets it).
struct SceneCase {
  const char* name;
  void (*setup)(CCubes& s);
};

// The default scene: 216 solid cubes, moving view.
void SolidMoving(CCubes& s) { s.Reset(); }

// The same scene a quarter of the pulse later: the first frame after the reset draws the lattice
// at its smallest, this one at its largest, about twice the size across.
void SolidMovingLargest(CCubes& s) {
  s.Reset();
  s.m_fz = 0.5 * g_pi - s.m_dz;  // the frame's own step brings it to the top of the pulse
}

// The first game from the toolbar: N 3, grey background, red lines, wire frames, still flat
// view, the corner markers of a game.
void GameStill(CCubes& s) {
  s.Reset();
  for (int n = 0; n < 4; ++n) {
    s.m_bg[n] = CycleColor(2);
    s.m_fg[n] = CycleColor(3);
  }
  s.m_n = 3;
  s.m_threeD = 0;
  s.RunCommands("ng1 tm1", 0);
}

// 216 wire frames, moving view.
void WireMoving(CCubes& s) {
  s.Reset();
  s.RunCommands("cl***", 0);
}

const SceneCase kScenes[] = {
    {"solid_n6_moving", SolidMoving},
    {"solid_n6_largest", SolidMovingLargest},
    {"game_n3_still", GameStill},
    {"wire_n6_moving", WireMoving},
};

// A scene attached to a host window. Every iteration draws the same frame: the first one after
// the set-up, with the angles put back before it (a still view does not move them anyway).
struct FrameScene {
  HWND window;
  CCubes scene;
  double angles[5];

  explicit FrameScene(const SceneCase& c, int width = kFrameWidth, int height = kFrameHeight)
      : window(CreateHostWindow("bench", width, height)) {
    scene.Create(0, 0, width, height, window);
    c.setup(scene);
    const double a[5] = {scene.m_fa, scene.m_fb, scene.m_fx, scene.m_fy, scene.m_fz};
    for (int n = 0; n < 5; ++n) angles[n] = a[n];
  }
  ~FrameScene() { DestroyWindow(window); }
  FrameScene(const FrameScene&) = delete;
  FrameScene& operator=(const FrameScene&) = delete;

  void Frame() {
    scene.m_fa = angles[0];
    scene.m_fb = angles[1];
    scene.m_fx = angles[2];
    scene.m_fy = angles[3];
    scene.m_fz = angles[4];
    scene.RenderFrame(1);
  }
};

void OurRaster(benchmark::State& state, const SceneCase* c) {
  FrameScene f(*c);
  f.Frame();  // the first frame of a scene may still set things up; the measured ones follow
  std::int64_t allocations = 0;
  for (auto _ : state) {
    const std::int64_t before = ThreadAllocations();
    f.Frame();
    allocations += ThreadAllocations() - before;
  }
  state.counters["allocs"] = PerIteration(allocations);
}

// Frames in one full period of the default scene's pulse: its phase m_fz grows by m_dz a frame,
// and the scale is divided by 2 - sin(m_fz), so one period takes the lattice from its smallest
// through three times that size and back.
int PulsePeriodFrames() {
  CCubes s;
  s.m_width = kFrameWidth;
  s.m_height = kFrameHeight;
  s.Reset();
  return static_cast<int>(std::ceil(2.0 * g_pi / s.m_dz));
}

// The default scene running as in the program: every iteration is the next frame of the
// animation, nothing put back, so a repetition of PulsePeriodFrames() iterations draws every
// frame of one whole pulse, from the reset on, with whatever the changed-area logic does
// between one frame and the next.
// Two runs on a shared 15-core AMD EPYC VM, one core: 96 and 103 us a frame before the frame
// path was reworked (15.2 and 17.0 times the memset), 56 and 81 us after (8.7 and 12.5 times).
// Four runs interleaved with that build once polygons and paths are painted from kept shapes:
// 39 to 53 us a frame against 47 to 68 us (7.4 to 10.0 times the memset against 8.4 to 11.0);
// callgrind counts 600 thousand instructions a frame against 846 thousand. With the kept shapes
// in 16-bit spans and steps (224 KB of tables, from 1.2 MB), border-crossing ones painted
// clipped from them and the outline's points made in pairs, four runs interleaved with both
// builds before: 32 to 33 us (6.9 to 7.3 times the memset) against 36 to 38 us (8.1 to 8.5)
// and 46 to 55 us (10.1 to 10.9); callgrind 560 thousand instructions a frame against 597 and
// 843 thousand. With a solid cube's silhouette and its near corner's edges kept and painted as
// one shape, keys made two points at a time and hashed in parallel, line pixels put in order
// through a bitmap and painted in groups of four stores, ten runs interleaved with that build,
// pinned to one core: 23 to 37 us a frame (4.1 to 6.1 times the memset) against 33 to 52 us
// (5.9 to 8.6 times); callgrind 407 thousand instructions a frame against 560 thousand.
void OurRasterCycle(benchmark::State& state) {
  FrameScene f(kScenes[0]);
  f.scene.RenderFrame(1);  // the fresh buffer's first frame takes the whole area
  std::int64_t allocations = 0;
  for (auto _ : state) {
    const std::int64_t before = ThreadAllocations();
    f.scene.RenderFrame(1);
    allocations += ThreadAllocations() - before;
  }
  state.counters["allocs"] = PerIteration(allocations);
  state.counters["frames"] = static_cast<double>(state.iterations());
}

// The solid moving frame on drawing areas of other sizes, in device pixels.
struct AreaSize {
  const char* name;
  int width, height;
};
const AreaSize kAreas[] = {{"1280x960", 1280, 960}, {"2560x1440", 2560, 1440}};

void OurRasterAt(benchmark::State& state, const AreaSize* a) {
  FrameScene f(kScenes[0], a->width, a->height);
  f.Frame();
  std::int64_t allocations = 0;
  for (auto _ : state) {
    const std::int64_t before = ThreadAllocations();
    f.Frame();
    allocations += ThreadAllocations() - before;
  }
  state.counters["allocs"] = PerIteration(allocations);
}

// A memset of a picture of the given size: the cheapest pass over every pixel there is.
void MemsetPicture(benchmark::State& state, int width, int height) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, 0);
  for (auto _ : state) {
    std::memset(pixels.data(), 0, pixels.size() * sizeof pixels[0]);
    benchmark::ClobberMemory();
  }
}

// The frame at the program's rhythm, one call every 50 ms: between two frames the picture and
// the tables leave the caches as they do in the running program, so each frame starts cold.
void OurRasterPaced(benchmark::State& state, const SceneCase* c) {
  FrameScene f(*c);
  f.Frame();
  for (auto _ : state) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto start = std::chrono::steady_clock::now();
    f.Frame();
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
}

// A window made 2560 x 1440 and put back to the start size: the time of the two resizes and
// a frame at each size, and the bytes of pixels the scene and the window hold afterwards.
void ResizeRoundTrip(benchmark::State& state) {
  FrameScene f(kScenes[0]);
  f.Frame();
  for (auto _ : state) {
    SetClientSize(f.window, 2560, 1440);
    f.scene.Resize(2560, 1440);
    f.Frame();
    SetClientSize(f.window, kFrameWidth, kFrameHeight);
    f.scene.Resize(kFrameWidth, kFrameHeight);
    f.Frame();
  }
  int bw = 0, bh = 0;
  GdiBitmapPixels(f.scene.m_bitmap, &bw, &bh);
  const double held =
      4.0 * (static_cast<double>(f.window->pixels.capacity()) + static_cast<double>(bw) * bh);
  state.counters["held_bytes"] = held;
  state.counters["start_size_bytes"] = 8.0 * kFrameWidth * kFrameHeight;
}

// The same size of bitmap filled with the scene's background, nothing drawn on it.
void ClearBitmap(benchmark::State& state, const SceneCase* c) {
  COLORREF background;
  {
    FrameScene f(*c);
    background = f.scene.m_bg[0];
  }
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, kFrameWidth, kFrameHeight);
  HGDIOBJ old = SelectObject(dc, bitmap);
  HBRUSH brush = CreateSolidBrush(background);
  RECT r = {0, 0, kFrameWidth, kFrameHeight};
  std::int64_t allocations = 0;
  for (auto _ : state) {
    const std::int64_t before = ThreadAllocations();
    FillRect(dc, &r, brush);
    benchmark::ClobberMemory();
    allocations += ThreadAllocations() - before;
  }
  state.counters["allocs"] = PerIteration(allocations);
  DeleteObject(brush);
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
}

#ifdef CUBILON_BENCH_QPAINTER
// What the scene draws for one place: the silhouette filled (solid cubes and markers) and the
// outline in the line colour.
struct RecordedPlace {
  bool solid;
  QColor fill;
  QColor line;
  QPoint points[11];
};

struct RecordedFrame {
  QColor background;
  std::vector<RecordedPlace> places;
};

QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// The points and colours of the first frame of a scene, found by running its projection and
// walking the lattice and its ring in the scene's drawing order, both passes.
RecordedFrame RecordFrame(const SceneCase& c) {
  FrameScene f(c);
  CCubes& s = f.scene;
  CCubes::FrameState view;
  s.ProjectView(view);
  const int slot = s.m_slot == 1 ? 1 : 0;
  RecordedFrame out;
  out.background = ToQColor(s.m_bg[slot * 2 + (s.m_blink & 1)]);
  const QColor line = ToQColor(s.m_fg[slot * 2 + (s.m_blink & 1)]);
  const int n = s.m_n;
  double ox = view.originX, oy = view.originY;
  for (int pass = 0; pass <= (s.m_still != 0 ? 1 : 0); ++pass) {
    for (int u = -1; u <= n; ++u) {
      const int j = view.jMinusFacing ? (n - 1) - u : u;
      for (int v = -1; v <= n; ++v) {
        const int k = view.kPlusFacing ? v : (n - 1) - v;
        for (int w = -1; w <= n; ++w) {
          const int i = view.iPlusFacing ? w : (n - 1) - w;
          const bool inside = i >= 0 && i < n && j >= 0 && j < n && k >= 0 && k < n;
          COLORREF fill = 0;
          int on = 0;
          if (inside) {
            const CubeCell& cell = s.Cell(i, j, k);
            if (cell.layer != pass) continue;
            fill = cell.color;
            on = cell.on;
          } else if (pass == 0 && CornerMarkerAt(i, j, k, n, s.m_corners, &fill)) {
            on = 3;
          }
          if (on != 2 && on != 3) continue;
          const double x = ox + i * s.m_stepX[0] + j * s.m_stepX[1] + k * s.m_stepX[2];
          const double y = oy + i * s.m_stepY[0] + j * s.m_stepY[1];
          RecordedPlace r;
          r.solid = on == 3;
          r.fill = ToQColor(fill);
          r.line = line;
          for (int p = 0; p < 11; ++p)
            r.points[p] =
                QPoint(TruncToInt(x + s.m_outline[p].x), TruncToInt(y + s.m_outline[p].y));
          out.places.push_back(r);
        }
      }
    }
    ox += s.m_sliceOffset.x;
    oy += s.m_sliceOffset.y;
  }
  return out;
}

// The frame as a straightforward QPainter program would draw it: per place a brush and a
// black border for the silhouette, then a cosmetic pen for the outline. Its allocations are
// shown for comparison; Qt makes them, not the program.
void QPainterFrame(benchmark::State& state, const SceneCase* c) {
  const RecordedFrame frame = RecordFrame(*c);
  QImage image(kFrameWidth, kFrameHeight, QImage::Format_RGB32);
  const QColor black(0, 0, 0);
  std::int64_t allocations = 0;
  for (auto _ : state) {
    const std::int64_t before = ThreadAllocations();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(0, 0, kFrameWidth, kFrameHeight, frame.background);
    for (const RecordedPlace& place : frame.places) {
      if (place.solid) {
        p.setBrush(QBrush(place.fill));
        p.setPen(QPen(black, 0));
        p.drawPolygon(place.points, 7, Qt::OddEvenFill);
      }
      p.setPen(QPen(place.line, 0));
      p.drawPolyline(place.points, 11);
    }
    p.end();
    benchmark::DoNotOptimize(image.constBits());
    allocations += ThreadAllocations() - before;
  }
  state.counters["allocs"] = PerIteration(allocations);
  state.counters["places"] = static_cast<double>(frame.places.size());
}
#endif

}  // namespace

void RegisterFrameBenchmarks() {
  for (const SceneCase& c : kScenes) {
    const std::string base = std::string("frame/") + c.name + "/";
    StandardRuns(benchmark::RegisterBenchmark((base + "our_raster").c_str(), OurRaster, &c));
#ifdef CUBILON_BENCH_QPAINTER
    StandardRuns(benchmark::RegisterBenchmark((base + "qpainter").c_str(), QPainterFrame, &c));
#endif
    StandardRuns(benchmark::RegisterBenchmark((base + "clear").c_str(), ClearBitmap, &c));
  }
  const SceneCase* solid = &kScenes[0];
  StandardRuns(benchmark::RegisterBenchmark("frame/solid_n6_moving/memset", MemsetPicture,
                                            kFrameWidth, kFrameHeight));
  StandardRuns(benchmark::RegisterBenchmark("frame/solid_n6_moving/our_raster_whole_cycle",
                                            OurRasterCycle))
      ->Iterations(PulsePeriodFrames());
  StandardRuns(benchmark::RegisterBenchmark("frame/solid_n6_moving/our_raster_paced_50ms",
                                            OurRasterPaced, solid))
      ->UseManualTime()
      ->Iterations(20)
      ->Repetitions(5);
  for (const AreaSize& a : kAreas) {
    const std::string base = std::string("frame/solid_n6_moving_") + a.name + "/";
    StandardRuns(benchmark::RegisterBenchmark((base + "our_raster").c_str(), OurRasterAt, &a));
    StandardRuns(
        benchmark::RegisterBenchmark((base + "memset").c_str(), MemsetPicture, a.width, a.height));
  }
  StandardRuns(benchmark::RegisterBenchmark("frame/resize_round_trip_2560x1440", ResizeRoundTrip))
      ->Repetitions(3);
}
