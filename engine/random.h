// The engine's one random step (SplitMix64) and the stream of numbers the search draws from it.
#pragma once

#include <cstdint>

namespace cubilon {
namespace engine {

// Advances state and returns the next well-mixed number. Zobrist keys, the search's noise, the
// stored 3 x 3 x 3 table's cells and the match tool's openings all draw from it, each from a
// seed of its own.
constexpr std::uint64_t SplitMix64(std::uint64_t& state) {
  state += 0x9E3779B97F4A7C15ull;
  std::uint64_t z = state;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Numbers from a seed, for the weaker levels' mistakes and the variety among equal moves.
struct Rng {
  std::uint64_t s;
  std::uint64_t Next() { return SplitMix64(s); }
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
};

}  // namespace engine
}  // namespace cubilon
