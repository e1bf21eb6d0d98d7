// Stored strategy: moves the offline solver proved winning, looked up by canonical key.
#include "engine/book.h"

#include <algorithm>

namespace cubilon {
namespace engine {

namespace {

// Black's answers on the 3 x 3 x 3 lattice under "Lose to win", sorted by key, then an end mark.
const BookEntry kCube3Misere[] = {
#include "engine/data/cube3_misere.inc"
    {~std::uint64_t{0}, -1},
};

}  // namespace

int Cube3MisereBookSize() {
  return static_cast<int>(sizeof kCube3Misere / sizeof kCube3Misere[0]) - 1;
}

int StoredMove(const BookEntry* begin, const BookEntry* end, std::uint64_t key, int map,
               const Position& pos) {
  const BookEntry* at = std::lower_bound(
      begin, end, key, [](const BookEntry& e, std::uint64_t k) { return e.key < k; });
  if (at == end || at->key != key) return -1;
  // The stored move lives in the canonical frame; bring it back through the map's inverse.
  const std::vector<std::uint8_t>& forward = pos.Geo().symmetries[map];
  for (int q = 0; q < pos.Geo().places; ++q)
    if (forward[q] == at->move) return pos.Owner(q) < 0 ? q : -1;
  return -1;
}

int BookMove(const Position& pos) {
  const Geometry& g = pos.Geo();
  if (g.n != 3 || g.len != 3 || pos.GetRule() != Rule::kLoseToWin || pos.ToMove() != kBlack)
    return -1;
  int map = 0;
  const std::uint64_t key = pos.CanonicalKey(&map);
  const BookEntry* end = kCube3Misere + Cube3MisereBookSize();
  return StoredMove(kCube3Misere, end, key, map, pos);
}

}  // namespace engine
}  // namespace cubilon
