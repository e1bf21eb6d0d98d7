// Exact play on the 3 x 3 x 3 lattice under "Lose to win", on two 27-bit sets: place q is bit
// q (the engine's place index) and point reflection through the centre is the reversal of the
// 27 bits. Used during play below the stored table, and by the offline solver.
#include <algorithm>

#include "engine/book.h"

namespace cubilon {
namespace engine {

namespace {
constexpr std::uint32_t kAll = (1u << 27) - 1;
constexpr std::uint32_t kCentre = 1u << 13;
}  // namespace

Cube3Lines::Cube3Lines() {
  const Geometry* g = Geometry::Get(3, 3);
  for (int l = 0; l < g->lineCount; ++l) {
    std::uint32_t mask = 0;
    for (int q = 0; q < 3; ++q) mask |= 1u << g->linePlaces[l * 3 + q];
    lines[l] = mask;
    for (int q = 0; q < 3; ++q) {
      const int at = g->linePlaces[l * 3 + q];
      through[at][throughCount[at]++] = mask;
    }
  }
}

std::uint32_t Cube3Lines::Completing(std::uint32_t me, std::uint32_t other) const {
  std::uint32_t out = 0;
  for (std::uint32_t line : lines)
    if (!(line & other) && __builtin_popcount(line & me) == 2) out |= line & ~me;
  return out;
}

int Cube3Lines::Order(std::uint32_t me, std::uint32_t other, std::uint32_t safe,
                      int list[27]) const {
  const std::uint32_t reserve = Completing(other, me);
  int value[27], n = 0;
  for (std::uint32_t bits = safe; bits; bits &= bits - 1) {
    const int q = __builtin_ctz(bits);
    int v = 0;
    for (int x = 0; x < throughCount[q]; ++x) {
      const std::uint32_t line = through[q][x];
      if (!(line & other)) v -= 2 + 4 * __builtin_popcount(line & me);
      if (!(line & me)) v -= 1 + 2 * __builtin_popcount(line & other);
    }
    if (reserve >> q & 1) v -= 1000;
    int b = n++;
    for (; b > 0 && value[b - 1] < v; --b) list[b] = list[b - 1], value[b] = value[b - 1];
    list[b] = q;
    value[b] = v;
  }
  return n;
}

Cube3Misere::Cube3Misere(std::uint64_t* table, std::size_t entries)
    : m_table(table), m_mask(entries - 1) {
  const Geometry* g = Geometry::Get(3, 3);
  for (const auto& map : g->symmetries) {
    std::array<std::uint8_t, 27> m{};
    for (int q = 0; q < 27; ++q) m[q] = map[q];
    m_maps.push_back(m);
  }
}

std::uint32_t Cube3Misere::Reflect(std::uint32_t x) {
  std::uint32_t r = 0;
  for (int q = 0; q < 27; ++q)
    if (x >> q & 1) r |= 1u << (26 - q);
  return r;
}

std::uint64_t Cube3Misere::Canonical(std::uint32_t me, std::uint32_t other) const {
  std::uint64_t best = ~std::uint64_t{0};
  for (const auto& m : m_maps) {
    std::uint32_t a = 0, b = 0;
    for (std::uint32_t x = me; x; x &= x - 1) a |= 1u << m[__builtin_ctz(x)];
    for (std::uint32_t x = other; x; x &= x - 1) b |= 1u << m[__builtin_ctz(x)];
    best = std::min(best, std::uint64_t{a} << 27 | b);
  }
  return best;
}

bool Cube3Misere::Wins(std::uint32_t me, std::uint32_t other, int last) {
  if ((++nodes & 4095) == 0 && m_stop && m_stop()) stopped = true;
  if (stopped) return false;
  const std::uint32_t freeSet = kAll & ~(me | other);
  const std::uint32_t safe = freeSet & ~m_lat.Completing(me, other);
  if (!safe) return false;
  // The mirror strategy wins here (no full board of this lattice is free of lines): the centre
  // is free and the rest symmetric, or the mover holds the centre and only the other's last
  // stone is unanswered.
  if (!((me | other) & kCentre) && Reflect(me) == other) return true;
  if ((me & kCentre) && last >= 0 && !((me | other) >> (26 - last) & 1) &&
      Reflect(me & ~kCentre) == (other & ~(1u << last)))
    return true;
  const int stones = __builtin_popcount(me | other);
  // Few stones: up to symmetry, so the many images of an early position share one entry.
  const std::uint64_t key = stones <= 9 ? Canonical(me, other) : (std::uint64_t{me} << 27 | other);
  std::uint64_t& slot = m_table[(key * 0x9E3779B97F4A7C15ull) >> 20 & m_mask];
  if ((slot >> 1) == key && slot != 0) return slot & 1;
  int list[27];
  const int n = m_lat.Order(me, other, safe, list);
  bool win = false;
  for (int a = 0; a < n && !win && !stopped; ++a) win = !Wins(other, me | (1u << list[a]), list[a]);
  if (stopped) return false;  // an unfinished search stores nothing
  slot = key << 1 | (win ? 1 : 0);
  return win;
}

bool Cube3Misere::Wins(const Position& p) {
  if (p.Decided()) return true;  // the other just completed a line
  std::uint32_t sets[2] = {0, 0};
  for (int q = 0; q < 27; ++q)
    if (p.Owner(q) >= 0) sets[p.Owner(q)] |= 1u << q;
  const int m = p.ToMove();
  const int last = p.MoveCount() ? p.Geo().Index(p.MoveAt(p.MoveCount() - 1)) : -1;
  return Wins(sets[m], sets[1 - m], last);
}

int Cube3Misere::WinningMove(const Position& p) {
  std::uint32_t sets[2] = {0, 0};
  for (int q = 0; q < 27; ++q)
    if (p.Owner(q) >= 0) sets[p.Owner(q)] |= 1u << q;
  const int m = p.ToMove();
  const std::uint32_t safe = kAll & ~(sets[0] | sets[1]) & ~m_lat.Completing(sets[m], sets[1 - m]);
  for (std::uint32_t bits = safe; bits && !stopped; bits &= bits - 1) {
    const int q = __builtin_ctz(bits);
    if (!Wins(sets[1 - m], sets[m] | (1u << q), q) && !stopped) return q;
  }
  return -1;
}

}  // namespace engine
}  // namespace cubilon
