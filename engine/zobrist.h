// Zobrist keys of stones, and the canonical key of a position up to the lattice's symmetries.
// Inside the library and its solver only.
#pragma once

#include <cstdint>

#include "engine/engine.h"
#include "engine/random.h"

namespace cubilon {
namespace engine {

// One number per colour and place, drawn with SplitMix64 from seed: first every place of Black,
// then every place of White, `places` of each. Each user keeps the seed (and so the keys) it
// was built with, since stored tables are keyed by them: the position's key and the 3 x 3 x 3
// table read from Position's, the 4 x 4 x 4 table from its own 64-place one. Made while
// compiling, so the program's keys are constant data and no code runs for them at start.
class ZobristKeys {
 public:
  constexpr ZobristKeys(std::uint64_t seed, int places) {
    for (auto& colour : m_key)
      for (int p = 0; p < places; ++p) colour[p] = SplitMix64(seed);
  }
  std::uint64_t Key(int colour, int place) const { return m_key[colour][place]; }

 private:
  std::uint64_t m_key[2][kMaxPlaces] = {};
};

// The smallest key over the maps of geo (Geometry::symmetries) of the stones: the same for
// every image of a position. *map (when given) receives the first map that gives it.
std::uint64_t CanonicalKey(const ZobristKeys& keys, const Geometry& geo, const Bits& white,
                           const Bits& black, int* map = nullptr);

// The place of pos that the map carries onto the canonical frame's place, -1 when it is taken:
// how a move stored in the canonical frame is brought back into the position's.
int FromCanonical(int canonical, int map, const Position& pos);

}  // namespace engine
}  // namespace cubilon
