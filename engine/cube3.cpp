// The 3 x 3 x 3 lattice under "Lose to win": line scans, maps, exact search, Black's table.
// Positions are two 27-bit sets: place q is bit q (the engine's place index) and point
// reflection through the centre is the reversal of the 27 bits. The exact search serves play
// below the stored table and the offline solver.
#include "engine/cube3.h"

#include <cstring>
#include <string>

#include "engine/rarely_read.h"
#include "engine/zobrist.h"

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
      throughLine[at][throughCount[at]] = static_cast<std::uint8_t>(l);
      through[at][throughCount[at]++] = mask;
    }
  }
}

namespace {
// Set bits of x, in plain operations (the build targets processors without a popcount
// instruction, where the builtin is a library call).
inline int Count(std::uint32_t x) {
  x = x - ((x >> 1) & 0x55555555u);
  x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
  return static_cast<int>((((x + (x >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
}

// Four lines at a time, in the compiler's vector types (16 bytes: one SSE2 register).
typedef std::int32_t Lines4 __attribute__((vector_size(16)));

inline Lines4 Load(const std::uint32_t* at) {
  Lines4 v;
  std::memcpy(&v, at, sizeof v);
  return v;
}

inline std::uint32_t Merge(Lines4 v) {
  return static_cast<std::uint32_t>(v[0] | v[1] | v[2] | v[3]);
}

// Per line of l: the place that completes it for mine (two of its three places are mine, none
// the other's), else 0. x has two bits and is not the whole line; the empty lines give 0.
inline Lines4 Third(Lines4 l, Lines4 x, Lines4 y) {
  return (l ^ x) & ((y == 0) & ((x & (x - 1)) != 0) & (x != l));
}
}  // namespace

std::uint32_t Cube3Lines::Completing(std::uint32_t me, std::uint32_t other) const {
  const std::int32_t a = static_cast<std::int32_t>(me), b = static_cast<std::int32_t>(other);
  const Lines4 vm = {a, a, a, a}, vo = {b, b, b, b};
  Lines4 out = {0, 0, 0, 0};
  for (int i = 0; i < 52; i += 4) {
    const Lines4 l = Load(lines + i);
    out |= Third(l, l & vm, l & vo);
  }
  return Merge(out);
}

void Cube3Lines::CompletingBoth(std::uint32_t me, std::uint32_t other, std::uint32_t* mine,
                                std::uint32_t* theirs) const {
  const std::int32_t a = static_cast<std::int32_t>(me), b = static_cast<std::int32_t>(other);
  const Lines4 vm = {a, a, a, a}, vo = {b, b, b, b};
  Lines4 outMe = {0, 0, 0, 0}, outOther = {0, 0, 0, 0};
  for (int i = 0; i < 52; i += 4) {
    const Lines4 l = Load(lines + i), x = l & vm, y = l & vo;
    outMe |= Third(l, x, y);
    outOther |= Third(l, y, x);
  }
  *mine = Merge(outMe);
  *theirs = Merge(outOther);
}

int Cube3Lines::Order(std::uint32_t me, std::uint32_t other, std::uint32_t safe,
                      int list[27]) const {
  return Order(me, other, safe, Completing(other, me), list);
}

void Cube3Lines::Weights(std::uint32_t me, std::uint32_t other, std::int32_t weight[52]) const {
  const std::int32_t a = static_cast<std::int32_t>(me), b = static_cast<std::int32_t>(other);
  const Lines4 vm = {a, a, a, a}, vo = {b, b, b, b};
  for (int i = 0; i < 52; i += 4) {
    const Lines4 l = Load(lines + i), x = l & vm, y = l & vo;
    // Stones of a colour on a line of three, from the comparisons' -1 for true: any, two or
    // more, all three.
    const Lines4 mine = -((x != 0) + ((x & (x - 1)) != 0) + (x == l));
    const Lines4 theirs = -((y != 0) + ((y & (y - 1)) != 0) + (y == l));
    const Lines4 w = ((2 + 4 * mine) & (y == 0)) + ((1 + 2 * theirs) & (x == 0));
    std::memcpy(weight + i, &w, sizeof w);
  }
}

int Cube3Lines::Value(const std::int32_t weight[52], std::uint32_t reserve, int q) const {
  int v = 0;
  for (int x = 0; x < throughCount[q]; ++x) v -= weight[throughLine[q][x]];
  return (reserve >> q & 1) ? v - 1000 : v;
}

int Cube3Lines::Value(std::uint32_t me, std::uint32_t other, std::uint32_t reserve, int q) const {
  std::int32_t weight[52];
  Weights(me, other, weight);
  return Value(weight, reserve, q);
}

int Cube3Lines::Order(std::uint32_t me, std::uint32_t other, std::uint32_t safe,
                      std::uint32_t reserve, int list[27], const std::uint8_t* rank) const {
  std::int32_t weight[52];
  Weights(me, other, weight);
  int value[27], n = 0;
  for (std::uint32_t bits = safe; bits; bits &= bits - 1) {
    const int q = __builtin_ctz(bits);
    const int v = rank ? Value(weight, reserve, q) * 32 - rank[q] : Value(weight, reserve, q);
    int b = n++;
    for (; b > 0 && value[b - 1] < v; --b) list[b] = list[b - 1], value[b] = value[b - 1];
    list[b] = q;
    value[b] = v;
  }
  return n;
}

Cube3Maps::Cube3Maps() {
  const Geometry* g = Geometry::Get(3, 3);
  for (int s = 0; s < kCount; ++s) {
    const std::vector<std::uint8_t>& map = g->symmetries[s];
    for (int q = 0; q < 27; ++q) {
      m_image[s][q] = map[q];
      m_preimage[s][map[q]] = static_cast<std::uint8_t>(q);
    }
    for (int part = 0; part < 3; ++part)
      for (std::uint32_t x = 0; x < 512; ++x) {
        std::uint32_t image = 0;
        for (int b = 0; b < 9; ++b)
          if (x >> b & 1) image |= 1u << map[part * 9 + b];
        m_parts[s][part][x] = image;
      }
  }
}

const Cube3Maps& Cube3Maps::Get() {
  static const Cube3Maps maps;
  return maps;
}

std::uint64_t Cube3Maps::Canonical(std::uint32_t a, std::uint32_t b, int* map) const {
  std::uint64_t best = ~std::uint64_t{0};
  for (int s = 0; s < kCount; ++s) {
    const std::uint64_t key = std::uint64_t{Apply(s, a)} << 27 | Apply(s, b);
    if (key < best) {
      best = key;
      if (map) *map = s;
    }
  }
  return best;
}

Cube3Misere::Cube3Misere(std::uint64_t* table, std::size_t entries)
    : m_table(table), m_mask(entries - 1), m_maps(Cube3Maps::Get()) {}

std::uint32_t Cube3Misere::Reflect(std::uint32_t x) {
  // The 32 bits reversed, then moved down by the five unused ones.
  x = ((x >> 1) & 0x55555555u) | ((x & 0x55555555u) << 1);
  x = ((x >> 2) & 0x33333333u) | ((x & 0x33333333u) << 2);
  x = ((x >> 4) & 0x0F0F0F0Fu) | ((x & 0x0F0F0F0Fu) << 4);
  x = ((x >> 8) & 0x00FF00FFu) | ((x & 0x00FF00FFu) << 8);
  x = (x >> 16) | (x << 16);
  return (x >> 5) & kAll;
}

bool Cube3Misere::Wins(std::uint32_t me, std::uint32_t other, int last) {
  if ((++nodes & 4095) == 0 && m_stop && m_stop()) stopped = true;
  if (stopped) return false;
  const std::uint32_t freeSet = kAll & ~(me | other);
  std::uint32_t mine, reserve;
  m_lat.CompletingBoth(me, other, &mine, &reserve);
  const std::uint32_t safe = freeSet & ~mine;
  if (!safe) return false;
  // The mirror strategy wins here (no full board of this lattice is free of lines): the centre
  // is free and the rest symmetric, or the mover holds the centre and only the other's last
  // stone is unanswered.
  if (!((me | other) & kCentre) && Reflect(me) == other) return true;
  if ((me & kCentre) && last >= 0 && !((me | other) >> (26 - last) & 1) &&
      Reflect(me & ~kCentre) == (other & ~(1u << last)))
    return true;
  const int stones = Count(me | other);
  // Few stones: up to symmetry, so the many images of an early position share one entry.
  const std::uint64_t key =
      stones <= 9 ? m_maps.Canonical(me, other) : (std::uint64_t{me} << 27 | other);
  std::uint64_t& slot = m_table[(key * 0x9E3779B97F4A7C15ull) >> 20 & m_mask];
  if ((slot >> 1) == key && slot != 0) return slot & 1;
  int list[27];
  const int n = m_lat.Order(me, other, safe, reserve, list);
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
  const std::uint32_t me = sets[m], other = sets[1 - m];
  const std::uint32_t freeSet = kAll & ~(me | other);
  const std::uint32_t safe = freeSet & ~m_lat.Completing(me, other);
  // The answer turns with the board: the places are tried in an order of the position's
  // canonical image (the one board every image of this position maps onto), and whether a
  // place wins is a fact of the position, not of the table's contents. The order is the
  // search's own (Cube3Lines::Order, whose proofs the table then holds), ties broken by the
  // place's index in the canonical image.
  int map = 0;
  m_maps.Canonical(me, other, &map);
  int list[27];
  const int n = m_lat.Order(me, other, safe, m_lat.Completing(other, me), list, m_maps.Images(map));
  // Searched in the position's own frame, where the table's exact keys of one game's
  // positions meet.
  for (int a = 0; a < n && !stopped; ++a) {
    const int q = list[a];
    if (!Wins(other, me | (1u << q), q) && !stopped) return q;
  }
  return -1;
}

// ---- the stored table ------------------------------------------------------------------------

namespace {

// Black's answers on the 3 x 3 x 3 lattice under "Lose to win" in every position of Black's
// strategy with at most kCube3MisereDepth stones and more than one safe place: kCube3MisereCount
// answers in a table of cells, one character each (A-Z a-z 0-9 + /, six bits, of which the
// answers use five), read through Cube3MisereCells with kCube3MisereSeed.
// Read only in a 3 x 3 x 3 "Lose to win" game: kept in the section of rarely read data, after
// the constants every run reads, so that a run that never reads it never loads its pages.
extern const char kCube3Misere[] CUBILON_RARELY_READ;
#include "engine/data/cube3_misere.inc"

int Digit(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  return c == '+' ? 62 : 63;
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

int Cube3BookMove(const Position& pos) {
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
