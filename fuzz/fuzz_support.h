// Shared by the fuzz targets: reading values from the fuzzer's bytes, and a hard check.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Fails the run at once, so the fuzzer keeps the input that broke an invariant.
inline void Check(bool ok) {
  if (!ok) std::abort();
}

// Reads the input front to back; past its end every byte reads as 0.
struct Reader {
  const std::uint8_t* p;
  std::size_t left;
  std::uint8_t Byte() {
    if (!left) return 0;
    --left;
    return *p++;
  }
  std::uint32_t Word() {
    std::uint32_t v = 0;
    for (int n = 0; n < 4; ++n) v |= static_cast<std::uint32_t>(Byte()) << (8 * n);
    return v;
  }
  // Mostly near a small picture, sometimes anywhere in the int range.
  int Coord() {
    if (Byte() & 0x80) return static_cast<int>(Word());
    return static_cast<int>(Byte()) - 64;
  }
};
