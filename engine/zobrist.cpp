// Zobrist keys and canonical keys: the one source of both for positions, tables and the solver.
#include "engine/zobrist.h"

#include "engine/random.h"

namespace cubilon {
namespace engine {

std::uint64_t CanonicalKey(const ZobristKeys& keys, const Geometry& geo, const Bits& white,
                           const Bits& black, int* map) {
  std::uint64_t best = ~std::uint64_t{0};
  int bestMap = 0;
  for (std::size_t s = 0; s < geo.symmetries.size(); ++s) {
    const std::uint8_t* image = geo.symmetries[s].data();
    std::uint64_t key = 0;
    for (int c = 0; c < 2; ++c) {
      const Bits& stones = c == kWhite ? white : black;
      // Each word holds 64 places, so bit 3 of word 1 is place 67.
      for (int w = 0; w < 4; ++w)
        for (std::uint64_t bits = stones.w[w]; bits; bits &= bits - 1)
          key ^= keys.Key(c, image[w * 64 + __builtin_ctzll(bits)]);
    }
    // A symmetrical position reaches its smallest key through several maps; the strict comparison
    // keeps the lowest index among them.
    if (key < best) best = key, bestMap = static_cast<int>(s);
  }
  if (map) *map = bestMap;
  return best;
}

int FromCanonical(int canonical, int map, const Position& pos) {
  const std::vector<std::uint8_t>& forward = pos.Geo().symmetries[map];
  // Searches the forward map for its inverse: if forward[5] is 12, canonical place 12 comes back
  // as 5, provided place 5 has no owner.
  for (int q = 0; q < pos.Geo().places; ++q)
    if (forward[q] == canonical) return pos.Owner(q) < 0 ? q : -1;
  return -1;
}

}  // namespace engine
}  // namespace cubilon
