// Fuzzes the command language: arbitrary bytes through RunCommands or DoCommand on a scene
// attached to a headless window, each followed by a frame, with the scene's invariants checked.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "scene/cubes.h"

namespace {

bool AngleInRange(double v) { return std::isfinite(v) && v >= 0.0 && v < 2.0 * g_pi; }

void CheckScene(const CCubes& s, bool afterFrame) {
  Check(s.m_n >= 1 && s.m_n <= 6);
  for (double v : {s.m_fa, s.m_fb, s.m_fx, s.m_fy, s.m_fz}) {
    Check(std::isfinite(v));
    if (afterFrame) Check(AngleInRange(v));
  }
  Check(s.m_inputLen >= 0 && s.m_inputLen <= 14 && s.m_input[s.m_inputLen] == '\0');
  Check(s.m_drag >= 0 && s.m_drag <= 4);
}

struct Fixture {
  HWND window = CreateHostWindow("fuzz", 96, 80);
  CCubes scene;
  Fixture() { scene.Create(0, 0, 96, 80, window); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Fixture* f = new Fixture;
  CCubes& s = f->scene;
  if (size == 0) return 0;
  // The first byte picks the runner and whether the scene starts from its defaults; the rest
  // is the command text, copied into a buffer of exactly its length plus the NUL so that any
  // read past the terminator is caught by the address sanitizer.
  const std::uint8_t mode = data[0];
  if (mode & 4) s.DoCommand("r");
  std::vector<char> text(data + 1, data + size);
  text.push_back('\0');
  const int length = (mode & 2) ? static_cast<int>(mode >> 3) : 0;
  if (mode & 1)
    s.DoCommand(text.data());
  else
    s.RunCommands(text.data(), length);
  CheckScene(s, false);
  s.RenderFrame(1);
  CheckScene(s, true);
  return 0;
}
