// The 3 x 3 x 3 lattice under "Lose to win" (inside the library and its solver only).
// Its lines and symmetry maps on 27-bit place sets, the exact win-or-not search, and Black's
// stored strategy table.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/engine.h"
#include "engine/random.h"

namespace cubilon {
namespace engine {

// Black's stored answer in a position of its 3 x 3 x 3 "Lose to win" strategy, or -1 when the
// position is not one the table answers.
int Cube3BookMove(const Position& pos);
// The three cells, one in each third of a table of 3 * segment cells, whose values combine
// (exclusive or) to the stored answer of the position with this canonical key: Black's
// answers on 3 x 3 x 3 under "Lose to win" are kept that way, without the keys, and read only
// for positions that Black's strategy reaches.
inline void Cube3MisereCells(std::uint64_t key, std::uint64_t seed, std::uint32_t segment,
                             std::uint32_t cells[3]) {
  std::uint64_t state = key ^ seed;
  const std::uint64_t a = SplitMix64(state), b = SplitMix64(state);
  cells[0] = static_cast<std::uint32_t>(((a & 0xFFFFFFFFu) * segment) >> 32);
  cells[1] = segment + static_cast<std::uint32_t>(((a >> 32) * segment) >> 32);
  cells[2] = 2 * segment + static_cast<std::uint32_t>(((b & 0xFFFFFFFFu) * segment) >> 32);
}

// How many positions the 3 x 3 x 3 "Lose to win" table holds, and the most stones in any of
// them: every position of Black's strategy up to that many stones is either stored or leaves
// Black a single safe place.
int Cube3MisereBookSize();
int Cube3MisereBookDepth();

// The 49 lines of the 3 x 3 x 3 lattice as sets of the 27 place bits, and the lines through
// each place: what the exact "Lose to win" searches read, in play and in the offline solver.
struct Cube3Lines {
  // The lines, then three empty ones: thirteen groups of four for the word-parallel scans.
  alignas(16) std::uint32_t lines[52] = {};
  std::uint32_t through[27][13];
  std::uint8_t throughLine[27][13];  // the same lines by their index
  int throughCount[27] = {};

  Cube3Lines();
  // Places that complete a line of me (no stone of other on it).
  std::uint32_t Completing(std::uint32_t me, std::uint32_t other) const;
  // Both at once: *mine = Completing(me, other), *theirs = Completing(other, me).
  void CompletingBoth(std::uint32_t me, std::uint32_t other, std::uint32_t* mine,
                      std::uint32_t* theirs) const;
  // The places of safe in the order the searches try them: quiet places first, the mover's
  // reserve (places only the other would complete a line with) last. Returns their number.
  int Order(std::uint32_t me, std::uint32_t other, std::uint32_t safe, int list[27]) const;
  // How early q comes in that order (higher first); reserve is Completing(other, me). From
  // the weights of the lines (Weights), the value is the sum over the lines through q.
  int Value(std::uint32_t me, std::uint32_t other, std::uint32_t reserve, int q) const;
  void Weights(std::uint32_t me, std::uint32_t other, std::int32_t weight[52]) const;
  int Value(const std::int32_t weight[52], std::uint32_t reserve, int q) const;
  // The same with reserve = Completing(other, me) known; places of equal value come in the
  // order of rank (a place's number in some frame) when given, else of their index.
  int Order(std::uint32_t me, std::uint32_t other, std::uint32_t safe, std::uint32_t reserve,
            int list[27], const std::uint8_t* rank = nullptr) const;
};

// The 48 maps of the 3 x 3 x 3 lattice onto itself (Geometry::symmetries) acting on 27-bit place
// sets, each as three lookup tables of nine places; one shared table, built on first use.
class Cube3Maps {
 public:
  static const Cube3Maps& Get();
  static constexpr int kCount = 48;
  std::uint32_t Apply(int map, std::uint32_t x) const {
    return m_parts[map][0][x & 511] | m_parts[map][1][x >> 9 & 511] | m_parts[map][2][x >> 18];
  }
  int Image(int map, int place) const { return m_image[map][place]; }
  const std::uint8_t* Images(int map) const { return m_image[map]; }
  int Preimage(int map, int place) const { return m_preimage[map][place]; }
  // The smallest a' << 27 | b' over the images (a', b') of the pair (a, b) under the maps: the
  // same exact key for every image of a position. *map (when given) receives the first map
  // that gives it.
  std::uint64_t Canonical(std::uint32_t a, std::uint32_t b, int* map = nullptr) const;

 private:
  Cube3Maps();
  std::uint32_t m_parts[kCount][3][512];
  std::uint8_t m_image[kCount][27];
  std::uint8_t m_preimage[kCount][27];
};

// Exact win-or-not search on the 3 x 3 x 3 lattice under "Lose to win", over a table the
// caller owns (entries a power of two; zeroed means empty). Keys are exact, so entries stay true
// from one position to the next.
class Cube3Misere {
 public:
  Cube3Misere(std::uint64_t* table, std::size_t entries);
  void SetStop(std::function<bool()> stop) { m_stop = std::move(stop); }

  bool Wins(const Position& p);  // the side to move forces a win
  // A place that wins, -1 when none (or stopped). The answer depends on the stones alone and
  // turns with the board: it is the first winning place, in a fixed order, of the position's
  // canonical image (Cube3Maps::Canonical), brought back into the position's frame.
  int WinningMove(const Position& p);

  static std::uint32_t Reflect(std::uint32_t x);
  std::uint64_t nodes = 0;
  bool stopped = false;  // the stop check fired: the last answers mean nothing

 private:
  bool Wins(std::uint32_t me, std::uint32_t other, int last);

  std::uint64_t* m_table;
  std::size_t m_mask;
  std::function<bool()> m_stop;
  Cube3Lines m_lat;
  const Cube3Maps& m_maps;
};

}  // namespace engine
}  // namespace cubilon
