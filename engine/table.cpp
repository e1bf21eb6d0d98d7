// The transposition table's probe and store.
#include "engine/table.h"

#include <algorithm>

namespace cubilon {
namespace engine {

TranspositionTable::TranspositionTable() : m_entries(kEntries) {}

std::uint64_t TranspositionTable::Salt(const Position& p) {
  return (static_cast<std::uint64_t>(p.N()) * 0x9E3779B97F4A7C15ull) ^
         (static_cast<std::uint64_t>(p.L()) * 0xC2B2AE3D27D4EB4Full) ^
         (p.GetRule() == Rule::kLoseToWin ? 0x165667B19E3779F9ull : 0);
}

bool TranspositionTable::Probe(std::uint64_t key, int depth, int alpha, int beta, int ply,
                               int* move, int* score) const {
  const Entry& slot = Slot(key);
  *move = -1;
  // The move goes out before the depth test, so an entry too shallow to settle the node still
  // supplies it, with *score left untouched.
  if (slot.key != key || slot.bound == kNone) return false;
  *move = slot.move;
  if (slot.depth < depth) return false;
  int v = slot.score;
  // Turns the node-relative score back into a root-relative one: kWinScore - 9 stored at ply 4 is
  // held as kWinScore - 5, and a probe at ply 6 reads kWinScore - 11.
  if (v > kProven) v -= ply;
  if (v < -kProven) v += ply;
  *score = v;
  return slot.bound == kExact || (slot.bound == kLower && v >= beta) ||
         (slot.bound == kUpper && v <= alpha);
}

void TranspositionTable::Store(std::uint64_t key, int depth, int best, int alphaStart, int beta,
                               int ply, int move) {
  Entry& slot = Slot(key);
  int stored = best;
  if (stored > kProven) stored += ply;
  if (stored < -kProven) stored -= ply;
  slot.key = key;
  slot.score = static_cast<std::int16_t>(stored);
  slot.depth = static_cast<std::int8_t>(std::min(depth, 127));
  // Tests best, not stored, because the window is in the caller's unshifted scale: with window
  // (10, 20), 10 gives kUpper, 20 kLower and 15 kExact.
  slot.bound = best <= alphaStart ? kUpper : (best >= beta ? kLower : kExact);
  slot.move = static_cast<std::uint8_t>(move);
}

}  // namespace engine
}  // namespace cubilon
