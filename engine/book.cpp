// Stored strategy: moves the offline solver proved winning, looked up by canonical key.
#include "engine/book.h"

#include <algorithm>
#include <string>

namespace cubilon {
namespace engine {

namespace {

// Black's answers on the 3 x 3 x 3 lattice under "Lose to win" in every position of Black's
// strategy with at most kCube3MisereDepth stones and more than one safe place: kCube3MisereCount
// answers in a table of cells, one character each (A-Z a-z 0-9 + /, six bits, of which the
// answers use five), read through Cube3MisereCells with kCube3MisereSeed.
#include "engine/data/cube3_misere.inc"

int Digit(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  return c == '+' ? 62 : 63;
}

// The place of pos that the map carries onto the canonical frame's place, -1 when it is taken.
int FromCanonical(int canonical, int map, const Position& pos) {
  const std::vector<std::uint8_t>& forward = pos.Geo().symmetries[map];
  for (int q = 0; q < pos.Geo().places; ++q)
    if (forward[q] == canonical) return pos.Owner(q) < 0 ? q : -1;
  return -1;
}

// The answer of Black's strategy in pos (Black to move, pos in the strategy): the only safe
// place, else the stored one; -1 when the table gives no safe place.
int StrategyAnswer(const Position& pos) {
  const Bits safe = pos.FreePlaces() & ~pos.Completing(kBlack);
  if (!safe.Any()) return -1;
  if (safe.Count() == 1) return safe.First();
  int map = 0;
  const std::uint64_t key = pos.CanonicalKey(&map);
  constexpr std::uint32_t segment = (sizeof kCube3Misere - 1) / 3;
  if (segment == 0) return -1;
  std::uint32_t cells[3];
  Cube3MisereCells(key, kCube3MisereSeed, segment, cells);
  const int canonical =
      Digit(kCube3Misere[cells[0]]) ^ Digit(kCube3Misere[cells[1]]) ^ Digit(kCube3Misere[cells[2]]);
  if (canonical >= pos.Geo().places) return -1;
  const int q = FromCanonical(canonical, map, pos);
  return q >= 0 && safe.Test(q) ? q : -1;
}

}  // namespace

int Cube3MisereBookSize() { return kCube3MisereCount; }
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
  if (g.n != 3 || g.len != 3 || pos.GetRule() != Rule::kLoseToWin || pos.ToMove() != kBlack ||
      pos.MoveCount() > kCube3MisereDepth || g.Index(pos.MoveAt(0)) == g.places / 2)
    return -1;
  // The table holds answers only for the positions of Black's strategy, and a position of
  // another game would read some unrelated answer. So the game is replayed from its opening
  // outside the centre: every Black move so far must have been the strategy's (or its image
  // under a symmetry of the position), and then every White reply keeps the game inside it.
  Position replay;
  std::string reason;
  Position::FromMoves(3, 3, Rule::kLoseToWin, {}, &replay, &reason);
  for (int ply = 0; ply < pos.MoveCount(); ++ply) {
    const int q = g.Index(pos.MoveAt(ply));
    if (replay.ToMove() == kBlack) {
      const int answer = StrategyAnswer(replay);
      if (answer < 0) return -1;
      if (answer != q) {
        Position a = replay, b = replay;
        a.PlayIndex(answer);
        b.PlayIndex(q);
        if (a.CanonicalKey() != b.CanonicalKey()) return -1;
      }
    }
    replay.PlayIndex(q);
  }
  return StrategyAnswer(pos);
}

}  // namespace engine
}  // namespace cubilon
