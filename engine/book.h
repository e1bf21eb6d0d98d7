// Stored strategy tables of the engine (inside the library only).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/engine.h"

namespace cubilon {
namespace engine {

// The proven move for this position from the compiled-in tables, or -1 when none is stored.
int BookMove(const Position& pos);
// How many positions the 3 x 3 x 3 "Lose to win" table holds.
int Cube3MisereBookSize();

// Exact win-or-not search on the 3 x 3 x 3 lattice under "Lose to win", over a table the
// caller owns (entries a power of two; zeroed means empty). Keys are exact, so entries stay true
// from one position to the next.
class Cube3Misere {
 public:
  Cube3Misere(std::uint64_t* table, std::size_t entries);
  void SetStop(std::function<bool()> stop) { m_stop = std::move(stop); }

  bool Wins(const Position& p);        // the side to move forces a win
  int WinningMove(const Position& p);  // a place that wins, -1 when none (or stopped)

  static std::uint32_t Reflect(std::uint32_t x);
  std::uint64_t nodes = 0;
  bool stopped = false;  // the stop check fired: the last answers mean nothing

 private:
  bool Wins(std::uint32_t me, std::uint32_t other, int last);
  std::uint32_t Completing(std::uint32_t me, std::uint32_t other) const;
  std::uint64_t Canonical(std::uint32_t me, std::uint32_t other) const;

  std::uint64_t* m_table;
  std::size_t m_mask;
  std::function<bool()> m_stop;
  std::uint32_t m_lines[49];
  std::uint32_t m_through[27][13];
  int m_throughCount[27] = {};
  std::vector<std::array<std::uint8_t, 27>> m_maps;
};

}  // namespace engine
}  // namespace cubilon
