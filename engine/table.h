// The search's transposition table (inside the library only).
// One entry per key slot; proven scores are kept relative to the node, so that results found at
// different depths stay comparable.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/engine.h"

namespace cubilon {
namespace engine {

// Scores beyond this are proven results: kWinScore less the plies to the end.
constexpr int kProven = kWinScore - 1000;

class TranspositionTable {
 public:
  TranspositionTable();  // 32 MB, allocated here once

  // A per-configuration salt for Position::Key, so that one table serves every lattice and
  // rule.
  static std::uint64_t Salt(const Position& p);

  // What the table knows of key at ply for a search of depth in (alpha, beta): *move receives
  // the stored best move (-1 when none); true when the stored score settles the node, which
  // *score then receives.
  bool Probe(std::uint64_t key, int depth, int alpha, int beta, int ply, int* move,
             int* score) const;
  // Records the node's result: best against the window the node began with.
  void Store(std::uint64_t key, int depth, int best, int alphaStart, int beta, int ply, int move);

 private:
  enum Bound : std::uint8_t { kNone = 0, kExact = 1, kLower = 2, kUpper = 3 };
  struct Entry {
    std::uint64_t key;
    std::int16_t score;
    std::int8_t depth;
    std::uint8_t bound;
    std::uint8_t move;
    std::uint8_t pad[3];
  };
  static_assert(sizeof(Entry) == 16, "one table entry in 16 bytes");
  static constexpr std::size_t kEntries = std::size_t{1} << 21;

  Entry& Slot(std::uint64_t key) { return m_entries[key & (kEntries - 1)]; }
  const Entry& Slot(std::uint64_t key) const { return m_entries[key & (kEntries - 1)]; }

  std::vector<Entry> m_entries;
};

}  // namespace engine
}  // namespace cubilon
