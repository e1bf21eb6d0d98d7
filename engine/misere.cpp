// Play under "Lose to win": move orders, judgements of positions and the exact ending search.
// A place is closed to a colour once it would complete a line of that colour; the side that
// must move with every free place closed to it loses.
#include "engine/misere.h"

#include <algorithm>
#include <cstring>

#include "engine/zobrist.h"

namespace cubilon {
namespace engine {
namespace misere {

int PlainOrderValue(const Position& pos, int p, int m) {
  const int o = 1 - m;
  int v = -pos.PlaceScore(m, p) - pos.PlaceScore(o, p) / 2;
  if (pos.Completing(o).Test(p)) v -= 2000;  // the mover's reserve: keep it for later
  return v;
}

int OrderValue(const Position& pos, int p, int m) {
  const int o = 1 - m;
  int v = PlainOrderValue(pos, p, m);
  if (pos.Threatening(m).Test(p)) v -= 300;  // closes the line's last free place to the mover
  if (pos.Threatening(o).Test(p)) v -= 100;  // ends a line that would close a place to the other
  return v;
}

namespace {

// Weight (in 32nds) of the difference of the two colours' open-line sums: the side with more
// of its own lines open closes more places to itself later. Measured in games against the plain
// search: on lines of 3 the larger lattices close places mostly through the reserve counts, so
// the weight falls with N there.
int LineWeight(const Geometry& g) {
  if (g.len > 3 || g.n <= 4) return 96;
  return g.n == 5 ? 32 : 1;
}

// The reserves and the parity of the common places, from the mover's side, and the difference
// of the open-line sums (the mover's less the other's).
int Reserves(const Position& pos) {
  const int m = pos.ToMove(), o = 1 - m;
  const Bits freeSet = pos.FreePlaces();
  const Bits mine = pos.Completing(m), theirs = pos.Completing(o);
  const int reserveMine = (theirs & ~mine).Count();
  const int reserveTheirs = (mine & ~theirs).Count();
  const int common = (freeSet & ~(mine | theirs)).Count();
  return 60 * (reserveMine - reserveTheirs) + ((common % 2 == 0) ? -25 : 25);
}
int OpenLines(const Position& pos) {
  return pos.LineScore(pos.ToMove()) - pos.LineScore(1 - pos.ToMove());
}

// The ending search's keys: its table is its own, so they need not be the position's.
const ZobristKeys kZobrist(0x2545F4914F6CDD1Dull, kMaxPlaces);

}  // namespace

int Evaluate(const Position& pos) {
  const int v = Reserves(pos) - LineWeight(pos.Geo()) * OpenLines(pos) / 32;
  return std::max(-kWinScore + 1001, std::min(kWinScore - 1001, v));
}

int PlainEvaluate(const Position& pos) { return Reserves(pos) - OpenLines(pos) / 32; }

Ending::Ending(std::size_t entries) : m_table(entries), m_mask(entries - 1) {}

void Ending::Share(int line, int delta) {
  const int len = m_geo->len;
  const std::uint8_t* places = &m_geo->linePlaces[line * len];
  for (int c = 0; c < 2; ++c) {
    if (m_count[line][1 - c] != 0) continue;
    const int stones = m_count[line][c];
    std::uint8_t(*counts)[kMaxPlaces];
    Bits* bits;
    if (stones == len - 1) {
      counts = m_closeCount;
      bits = m_closed;
    } else if (stones == len - 2) {
      counts = m_pairCount;
      bits = m_paired;
    } else {
      continue;
    }
    for (int q = 0; q < len; ++q) {
      const int at = places[q];
      if (m_cell[at] >= 0) continue;
      if (delta > 0) {
        if (counts[c][at]++ == 0) bits[c].Set(at);
      } else if (--counts[c][at] == 0) {
        bits[c].Clear(at);
      }
    }
  }
}

void Ending::Play(int p) {
  const int c = m_toMove;
  const std::uint16_t* first = &m_geo->placeLines[m_geo->placeFirst[p]];
  const std::uint16_t* last = &m_geo->placeLines[m_geo->placeFirst[p + 1]];
  for (const std::uint16_t* l = first; l != last; ++l) Share(*l, -1);
  m_cell[p] = static_cast<signed char>(c);
  m_free.Clear(p);
  for (const std::uint16_t* l = first; l != last; ++l) {
    ++m_count[*l][c];
    Share(*l, 1);
  }
  m_key ^= kZobrist.Key(c, p);
  m_toMove = 1 - c;
}

void Ending::Undo(int p) {
  const int c = m_cell[p];
  const std::uint16_t* first = &m_geo->placeLines[m_geo->placeFirst[p]];
  const std::uint16_t* last = &m_geo->placeLines[m_geo->placeFirst[p + 1]];
  for (const std::uint16_t* l = first; l != last; ++l) Share(*l, -1);
  m_cell[p] = -1;
  m_free.Set(p);
  for (const std::uint16_t* l = first; l != last; ++l) {
    --m_count[*l][c];
    Share(*l, 1);
  }
  m_key ^= kZobrist.Key(c, p);
  m_toMove = c;
}

void Ending::Load(const Position& position) {
  m_geo = &position.Geo();
  std::memset(m_cell, -1, sizeof m_cell);
  std::memset(m_count, 0, sizeof m_count);
  std::memset(m_closeCount, 0, sizeof m_closeCount);
  std::memset(m_pairCount, 0, sizeof m_pairCount);
  m_closed[0] = m_closed[1] = m_paired[0] = m_paired[1] = Bits{};
  m_free = Bits{};
  for (int q = 0; q < m_geo->places; ++q) m_free.Set(q);
  // The lattice and length in the key, so that one table serves them all.
  m_key = static_cast<std::uint64_t>(m_geo->n * 8 + m_geo->len) * 0x9E3779B97F4A7C15ull;
  for (int l = 0; l < m_geo->lineCount; ++l) Share(l, 1);
  // The stones in the order they were played; the colours alternate from White.
  m_toMove = kWhite;
  for (int ply = 0; ply < position.MoveCount(); ++ply) Play(m_geo->Index(position.MoveAt(ply)));
  for (auto& k : m_killer) k = -1;
}

bool Ending::Wins(int ply) {
  if ((++nodes & 1023) == 0 && m_stop && m_stop()) stopped = true;
  if (stopped) return false;
  const int m = m_toMove, o = 1 - m;
  const Bits safe = m_free & ~m_closed[m];
  // No place left but ones that complete a line of the mover's (or a full board, a draw).
  if (!safe.Any()) return false;
  const Bits safeOther = m_free & ~m_closed[o];
  const int otherCount = safeOther.Count();
  if (otherCount == 0) return true;
  if (otherCount == 1 && safe.Test(safeOther.First())) return true;  // take the other's last

  const std::uint64_t key = m_key ^ (m ? 0x6A09E667F3BCC909ull : 0);
  Entry& slot = Slot(key);
  if (slot.key == key && slot.win != 0) return slot.win == 1;

  // Places in the order tried: the last winning place at this depth; then places the other
  // may take as well before the mover's reserve, and within each, those that close no place
  // to the mover, then those that spare the other none, first.
  const Bits common = safe & safeOther, reserve = safe & m_closed[o];
  const Bits groups[8] = {
      common & ~m_paired[m] & ~m_paired[o],  common & ~m_paired[m] & m_paired[o],
      common & m_paired[m] & ~m_paired[o],   common & m_paired[m] & m_paired[o],
      reserve & ~m_paired[m] & ~m_paired[o], reserve & ~m_paired[m] & m_paired[o],
      reserve & m_paired[m] & ~m_paired[o],  reserve & m_paired[m] & m_paired[o],
  };
  const int killer = m_killer[ply];
  bool win = false;
  int move = -1;
  if (killer >= 0 && safe.Test(killer)) {
    Play(killer);
    win = !Wins(ply + 1);
    Undo(killer);
    if (stopped) return false;
    if (win) move = killer;
  }
  for (int group = 0; group < 8 && !win; ++group)
    for (int w = 0; w < 4 && !win; ++w)
      for (std::uint64_t bits = groups[group].w[w]; bits && !win; bits &= bits - 1) {
        const int p = w * 64 + __builtin_ctzll(bits);
        if (p == killer) continue;
        Play(p);
        win = !Wins(ply + 1);
        Undo(p);
        if (stopped) return false;  // an unfinished search stores nothing
        if (win) move = p;
      }
  if (win) m_killer[ply] = move;
  slot.key = key;
  slot.win = win ? 1 : 2;
  slot.move = static_cast<std::uint8_t>(win ? move : 0);
  return win;
}

int Ending::WinningMove(const Position& position, bool* settled) {
  stopped = false;
  nodes = 0;
  *settled = false;
  if (position.Decided() || position.Full()) return -1;
  Load(position);
  const int m = m_toMove;
  const Bits safe = m_free & ~m_closed[m];
  int list[kMaxPlaces], value[kMaxPlaces], n = 0;
  for (int w = 0; w < 4; ++w)
    for (std::uint64_t bits = safe.w[w]; bits; bits &= bits - 1) {
      const int p = w * 64 + __builtin_ctzll(bits);
      const int v = OrderValue(position, p, m);
      int b = n++;
      for (; b > 0 && value[b - 1] < v; --b) list[b] = list[b - 1], value[b] = value[b - 1];
      list[b] = p;
      value[b] = v;
    }
  for (int a = 0; a < n; ++a) {
    Play(list[a]);
    const bool won = !Wins(1);
    Undo(list[a]);
    if (stopped) return -1;
    if (won) {
      *settled = true;
      return list[a];
    }
  }
  *settled = true;
  return -1;
}

}  // namespace misere
}  // namespace engine
}  // namespace cubilon
