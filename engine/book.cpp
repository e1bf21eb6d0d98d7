// Stored strategy: moves the offline solver proved winning, looked up by canonical key.
#include "engine/book.h"

#include <algorithm>

namespace cubilon {
namespace engine {

namespace {

struct Entry {
  std::uint64_t key;
  int move;  // in the frame of the canonical image
};

// Black's answers on the 3 x 3 x 3 lattice under "Lose to win", sorted by key, then an end mark.
const Entry kCube3Misere[] = {
#include "engine/data/cube3_misere.inc"
    {~std::uint64_t{0}, -1},
};

}  // namespace

int Cube3MisereBookSize() {
  return static_cast<int>(sizeof kCube3Misere / sizeof kCube3Misere[0]) - 1;
}

int BookMove(const Position& pos) {
  const Geometry& g = pos.Geo();
  if (g.n != 3 || g.len != 3 || pos.GetRule() != Rule::kLoseToWin || pos.ToMove() != kBlack)
    return -1;
  int map = 0;
  const std::uint64_t key = pos.CanonicalKey(&map);
  const Entry* end = kCube3Misere + (sizeof kCube3Misere / sizeof kCube3Misere[0]) - 1;
  const Entry* at = std::lower_bound(kCube3Misere, end, key,
                                     [](const Entry& e, std::uint64_t k) { return e.key < k; });
  if (at == end || at->key != key) return -1;
  // The stored move lives in the canonical frame; bring it back through the map's inverse.
  const std::vector<std::uint8_t>& forward = g.symmetries[map];
  for (int q = 0; q < g.places; ++q)
    if (forward[q] == at->move) return pos.Owner(q) < 0 ? q : -1;
  return -1;
}

}  // namespace engine
}  // namespace cubilon
