// Stored strategy: moves the offline solver proved winning, looked up by canonical key.
#include "engine/book.h"

#include <algorithm>

namespace cubilon {
namespace engine {

namespace {

// Black's answers on the 3 x 3 x 3 lattice under "Lose to win" in positions of at most
// kCube3MisereDepth stones, twelve characters a position, sorted by key: eleven digits of six
// bits for the canonical key (most significant first), then one for the move in the canonical
// frame.
#include "engine/data/cube3_misere.inc"
constexpr int kCube3Digits = 12;

int Digit(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  return c == '+' ? 62 : 63;
}

std::uint64_t Cube3Key(int entry) {
  const char* at = kCube3Misere + static_cast<std::size_t>(entry) * kCube3Digits;
  std::uint64_t key = 0;
  for (int d = 0; d < kCube3Digits - 1; ++d)
    key = key << 6 | static_cast<std::uint64_t>(Digit(at[d]));
  return key;
}

// The place of pos that the map carries onto the canonical frame's place, -1 when it is taken.
int FromCanonical(int canonical, int map, const Position& pos) {
  const std::vector<std::uint8_t>& forward = pos.Geo().symmetries[map];
  for (int q = 0; q < pos.Geo().places; ++q)
    if (forward[q] == canonical) return pos.Owner(q) < 0 ? q : -1;
  return -1;
}

}  // namespace

int Cube3MisereBookSize() { return static_cast<int>((sizeof kCube3Misere - 1) / kCube3Digits); }
int Cube3MisereBookDepth() { return kCube3MisereDepth; }

int StoredMove(const BookEntry* begin, const BookEntry* end, std::uint64_t key, int map,
               const Position& pos) {
  const BookEntry* at = std::lower_bound(
      begin, end, key, [](const BookEntry& e, std::uint64_t k) { return e.key < k; });
  if (at == end || at->key != key) return -1;
  // The stored move lives in the canonical frame; bring it back through the map's inverse.
  return FromCanonical(at->move, map, pos);
}

int BookMove(const Position& pos) {
  const Geometry& g = pos.Geo();
  if (g.n != 3 || g.len != 3 || pos.GetRule() != Rule::kLoseToWin || pos.ToMove() != kBlack)
    return -1;
  int map = 0;
  const std::uint64_t key = pos.CanonicalKey(&map);
  int lo = 0, hi = Cube3MisereBookSize();
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    if (Cube3Key(mid) < key)
      lo = mid + 1;
    else
      hi = mid;
  }
  if (lo == Cube3MisereBookSize() || Cube3Key(lo) != key) return -1;
  const int move =
      Digit(kCube3Misere[static_cast<std::size_t>(lo) * kCube3Digits + kCube3Digits - 1]);
  return FromCanonical(move, map, pos);
}

}  // namespace engine
}  // namespace cubilon
