// Draws many scenes frame by frame and prints a hash of every picture they leave: the back
// buffer, the window's picture and the part of it the copy changed, after every frame. Two
// builds that print the same lines drew the same pixels, so a change to the raster or to the
// frame's clearing and copying can be checked against the build before it:
//   cubilon_frame_hashes > after.txt   (and the same with the older build)   diff before after
// Scenes: N 1 to 6, moving and still (flat and turned, angles changed frame by frame), solid,
// wire and empty places in many colours, marked slices pulled aside, corner markers, winning
// lines, hints and the cursor, blinking backgrounds, cube sizes and zooms from tiny to far
// larger than the window, drawing areas shifted off the buffer's corner, many window sizes,
// resizes in the middle of a run and two scenes of different widths drawing in turn.
// CUBILON_FRAME_HASHES_EACH=1 prints every frame's hash too, to find the first that differs.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/gdi.h"
#include "platform/win.h"
#include "scene/cubes.h"

namespace {

// splitmix64: the scenes come from their numbers alone, the same in every build.
struct Random {
  std::uint64_t state;
  std::uint64_t Next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  double Between(double lo, double hi) {
    return lo + (hi - lo) * static_cast<double>(Next() >> 11) / 9007199254740992.0;
  }
  bool Chance(int percent) { return Below(100) < percent; }
};

// A word-at-a-time hash of pixels; its order of words matters.
std::uint64_t HashWords(std::uint64_t h, const std::uint32_t* p, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    h = (h ^ p[i]) * 0x100000001B3u;
    h ^= h >> 29;
  }
  return h;
}

struct Scene {
  int width, height;
  HWND window;
  CCubes cubes;
  Scene(int w, int h) : width(w), height(h), window(CreateHostWindow("hashes", w, h)) {
    cubes.Create(0, 0, w, h, window);
  }
  ~Scene() { DestroyWindow(window); }
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  void Resize(int w, int h) {
    width = w;
    height = h;
    SetClientSize(window, w, h);
    cubes.Resize(w, h);
  }

  // The back buffer, the window's picture and its changed part.
  std::uint64_t Hash() const {
    std::uint64_t h = 0xCBF29CE484222325u;
    int bw = 0, bh = 0;
    const std::uint32_t* back = GdiBitmapPixels(cubes.m_bitmap, &bw, &bh);
    const std::uint32_t size[2] = {static_cast<std::uint32_t>(bw), static_cast<std::uint32_t>(bh)};
    h = HashWords(h, size, 2);
    if (back != nullptr) h = HashWords(h, back, static_cast<std::size_t>(bw) * bh);
    h = HashWords(h, window->pixels.data(), window->pixels.size());
    const RECT& c = window->changed;
    const std::uint32_t changed[4] = {
        static_cast<std::uint32_t>(c.left), static_cast<std::uint32_t>(c.top),
        static_cast<std::uint32_t>(c.right), static_cast<std::uint32_t>(c.bottom)};
    return HashWords(h, changed, 4);
  }
};

struct Size {
  int width, height;
};
const Size kSizes[] = {{400, 420}, {200, 210}, {1280, 960}, {641, 479}, {97, 61},   {31, 900},
                       {1, 1},     {2, 3},     {1500, 300}, {333, 777}, {4096, 40}, {64, 64}};

COLORREF RandomColor(Random& r) {
  return r.Chance(30) ? g_palette[r.Below(216)] : static_cast<COLORREF>(r.Next() & 0xFFFFFF);
}

// Sets up a scene from its number: everything the frame reads, chosen at random.
void SetUp(CCubes& s, Random& r, bool still) {
  s.Reset();
  s.m_n = 1 + r.Below(6);
  s.m_still = still ? 1 : 0;
  s.m_threeD = r.Chance(50) ? 1 : 0;
  s.m_relSize[0] = r.Below(10);
  const double zooms[] = {0.3, 0.7, 1.0, 1.0, 1.6, 3.0, 7.0};
  s.m_zoom[0] = zooms[r.Below(7)] * r.Between(0.9, 1.1);
  s.m_fa = r.Between(0, 6.3);
  s.m_fb = r.Between(0, 6.3);
  s.m_fx = r.Between(0, 6.3);
  s.m_fy = r.Between(0, 6.3);
  s.m_fz = r.Between(0, 6.3);
  const double speed = r.Chance(20) ? 8.0 : 1.0;
  s.m_da *= speed * r.Between(0.5, 2);
  s.m_db *= speed * r.Between(0.5, 2);
  s.m_dx *= speed * r.Between(0.5, 2);
  s.m_dy *= speed * r.Between(0.5, 2);
  s.m_dz *= speed * r.Between(0.5, 2);
  for (int n = 0; n < 4; ++n) {
    s.m_bg[n] = RandomColor(r);
    s.m_fg[n] = RandomColor(r);
  }
  if (r.Chance(70)) {  // one colour pair per slot, as outside a flash
    s.m_bg[1] = s.m_bg[0];
    s.m_fg[1] = s.m_fg[0];
  }
  const int solid = r.Below(101), wire = r.Below(101 - solid);
  const int marked = r.Chance(40) ? r.Below(40) : 0, hidden = r.Chance(20) ? r.Below(20) : 0;
  for (CubeCell& c : s.m_cells) {
    const int roll = r.Below(100);
    c.on = roll < solid ? kSolid : (roll < solid + wire ? kWire : kEmpty);
    c.color = RandomColor(r);
    const int layer = r.Below(100);
    c.layer = layer < marked ? kMarked : (layer < marked + hidden ? kHidden : kFirstPass);
  }
  s.m_sliceOffset = POINT{r.Below(81) - 40, r.Below(81) - 40};
  s.m_corners = r.Chance(50) ? r.Below(32) : 0;
  if (r.Chance(30)) {
    s.m_blink = r.Below(120);
    s.m_blinkPace = 1 + r.Below(10);
  }
  if (r.Chance(25)) {  // a line through the lattice, drawn with cores
    const int n = s.StoredN();
    s.m_winLength = n < 2 ? 0 : n;
    for (int p = 0; p < s.m_winLength; ++p) s.m_winLine[p] = PlaceIndex(p, p, r.Below(n));
  }
  if (r.Chance(25)) {
    s.m_hintPlace = r.Below(216);
    s.m_hintBlink = r.Below(200);
    s.m_hintColor = RandomColor(r);
  }
  if (r.Chance(30)) {
    s.m_gameOn = 1;
    s.m_cursorShown = 1;
    for (int& c : s.m_cursor) c = r.Below(8) - 1;
  }
  if (r.Chance(15)) {  // the drawing area moved inside the buffer
    s.m_left = r.Below(61) - 30;
    s.m_top = r.Below(61) - 30;
  }
  s.UpdateScale();
}

// One frame of a scene; a still one turns a little between frames, as under a drag.
void Frame(Scene& scene, Random& r, bool turning) {
  CCubes& s = scene.cubes;
  if (turning) {
    s.m_fa += r.Between(-0.02, 0.03);
    s.m_fb += r.Between(-0.02, 0.03);
  }
  s.RenderFrame(1);
}

}  // namespace

int main(int argc, char** argv) {
  const int scenes = argc > 1 ? std::atoi(argv[1]) : 400;
  const bool each = std::getenv("CUBILON_FRAME_HASHES_EACH") != nullptr;
  std::uint64_t all = 0xCBF29CE484222325u;
  long frames = 0;
  // The default scene's whole pulse at the start size and a large one.
  for (int big = 0; big < 2; ++big) {
    Scene scene(big ? 1280 : 400, big ? 960 : 420);
    std::uint64_t h = 0xCBF29CE484222325u;
    for (int f = 0; f < 1300; ++f) {
      scene.cubes.RenderFrame(1);
      const std::uint64_t one = scene.Hash();
      if (each) std::printf("  default %d frame %d %016llx\n", big, f, (unsigned long long)one);
      h = HashWords(h, reinterpret_cast<const std::uint32_t*>(&one), 2);
      ++frames;
    }
    std::printf("default %s %016llx\n", big ? "1280x960" : "400x420", (unsigned long long)h);
    all = HashWords(all, reinterpret_cast<const std::uint32_t*>(&h), 2);
  }
  for (int number = 0; number < scenes; ++number) {
    Random r{static_cast<std::uint64_t>(number) * 7919u + 1};
    const Size size = kSizes[r.Below(static_cast<int>(sizeof kSizes / sizeof kSizes[0]))];
    const int kind = r.Below(4);  // 0 moving, 1 still, 2 still and turning, 3 two scenes
    Scene scene(size.width, size.height);
    SetUp(scene.cubes, r, kind == 1 || kind == 2);
    std::unique_ptr<Scene> other;
    if (kind == 3) {
      const Size o = kSizes[r.Below(static_cast<int>(sizeof kSizes / sizeof kSizes[0]))];
      other = std::make_unique<Scene>(o.width, o.height);
      SetUp(other->cubes, r, r.Chance(30));
    }
    const int count = 50 + r.Below(400);
    const int resizeAt = r.Chance(30) ? r.Below(count) : -1;
    const int recolourAt = r.Chance(30) ? r.Below(count) : -1;
    std::uint64_t h = 0xCBF29CE484222325u;
    for (int f = 0; f < count; ++f) {
      if (f == resizeAt) {
        const Size z = kSizes[r.Below(static_cast<int>(sizeof kSizes / sizeof kSizes[0]))];
        scene.Resize(z.width, z.height);
      }
      if (f == recolourAt) scene.cubes.m_bg[0] = scene.cubes.m_bg[1] = RandomColor(r);
      Frame(scene, r, kind == 2);
      std::uint64_t one = scene.Hash();
      if (other) {
        Frame(*other, r, false);
        one ^= other->Hash() * 31;
        ++frames;
      }
      if (each) std::printf("  scene %d frame %d %016llx\n", number, f, (unsigned long long)one);
      h = HashWords(h, reinterpret_cast<const std::uint32_t*>(&one), 2);
      ++frames;
    }
    std::printf("scene %d %dx%d kind %d n %d frames %d %016llx\n", number, size.width, size.height,
                kind, scene.cubes.m_n, count, (unsigned long long)h);
    all = HashWords(all, reinterpret_cast<const std::uint32_t*>(&h), 2);
  }
  std::printf("all %ld frames %016llx\n", frames, (unsigned long long)all);
  return 0;
}
