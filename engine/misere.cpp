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

// Places both may take where a stone of one side only would bring a line of its own to one
// short (and so close that line's last place to it): the other side takes them for free. While
// the lines are fresh, before any place is closed, such places are the early spare moves. From
// the mover's side: its free ones less the other's, weighted. Measured in games against the
// plain search at a second a move, they tell on lines of 3 from 5 x 5 x 5 up and cost games on
// 4 x 4 x 4, so they count only there.
int FreeTakes(const Position& pos) {
  const Geometry& g = pos.Geo();
  if (g.len != 3 || g.n < 5) return 0;
  const int m = pos.ToMove(), o = 1 - m;
  const Bits common = pos.FreePlaces() & ~(pos.Completing(m) | pos.Completing(o));
  const Bits costMine = pos.Threatening(m), costTheirs = pos.Threatening(o);
  return 20 *
         ((common & costTheirs & ~costMine).Count() - (common & costMine & ~costTheirs).Count());
}

// The ending search's keys: its table is its own, so they need not be the position's.
constexpr ZobristKeys kZobrist(0x2545F4914F6CDD1Dull, kMaxPlaces);
// What a table key adds for the colour to move.
constexpr std::uint64_t SideKey(int colour) { return colour ? 0x6A09E667F3BCC909ull : 0; }

// Whether every colouring in two colours of the corner block of L x L x L places holds a line of
// one colour within the block: then so does every full board of the lattice. Decided by trying
// the colourings place by place, with a branch cut as soon as a line of the block is all of one
// colour; only for L 2 and 3 (on 4 x 4 x 4 a full board without a line exists, and larger
// blocks would take long).
bool EveryFullBoardHasLine(const Geometry& g) {
  if (g.len > 3) return false;
  const int len = g.len;
  std::vector<int> order(g.places, -1), cells;
  for (int i = 0; i < len; ++i)
    for (int j = 0; j < len; ++j)
      for (int k = 0; k < len; ++k) {
        order[g.Index(Place{i, j, k})] = static_cast<int>(cells.size());
        cells.push_back(g.Index(Place{i, j, k}));
      }
  // The block's lines, each filed under its last place in the order coloured.
  std::vector<std::vector<int>> endingAt(cells.size());
  for (int l = 0; l < g.lineCount; ++l) {
    int last = -1;
    for (int q = 0; q < len && last != -2; ++q) {
      const int at = order[g.linePlaces[l * len + q]];
      last = at < 0 ? -2 : std::max(last, at);
    }
    if (last >= 0) endingAt[last].push_back(l);
  }
  std::vector<int> colour(g.places, -1);
  struct Colouring {
    const Geometry& g;
    const std::vector<int>& cells;
    const std::vector<std::vector<int>>& endingAt;
    std::vector<int>& colour;
    bool Exists(std::size_t at) {
      if (at == cells.size()) return true;
      for (int c = 0; c < 2; ++c) {
        colour[cells[at]] = c;
        bool line = false;
        for (const int l : endingAt[at]) {
          int same = 0;
          for (int q = 0; q < g.len; ++q) same += colour[g.linePlaces[l * g.len + q]] == c;
          line = line || same == g.len;
        }
        if (!line && Exists(at + 1)) return true;
      }
      colour[cells[at]] = -1;
      return false;
    }
  };
  return !Colouring{g, cells, endingAt, colour}.Exists(0);
}

// 4 x 4 x 4 with lines of 3, fitted to the exact values of 4,768 positions with 26 to 35 open
// places (engine/data/misere43, tools/fit-misere43.py): the reserve difference tells most; a
// reserve place that would bring a line of the mover's to one short (and so close a place to it)
// or end a line of the other's is worth less; the parity of the common places tells nothing yet
// at that stage. The open-line sums tell little there, and more the more places are open, so
// their weight grows with the open places up to the one of the other lattices at the start.
int Fitted43(const Position& pos) {
  const int m = pos.ToMove(), o = 1 - m;
  const Bits freeSet = pos.FreePlaces();
  const Bits mine = pos.Completing(m), theirs = pos.Completing(o);
  const Bits reserveMine = theirs & ~mine, reserveTheirs = mine & ~theirs;
  const int open = (freeSet & ~(mine & theirs)).Count();
  const int reserves = reserveMine.Count() - reserveTheirs.Count();
  const int costly = (reserveMine & pos.Threatening(m)).Count() -
                     (reserveTheirs & pos.Threatening(o)).Count();
  const int sparing = (reserveMine & pos.Threatening(o)).Count() -
                      (reserveTheirs & pos.Threatening(m)).Count();
  const int lineWeight = std::max(0, std::min(96, 3 * (open - 30)));
  return 60 * reserves - 24 * costly - 8 * sparing - lineWeight * OpenLines(pos) / 32;
}

// Lines of 2: the places next to each place (the other place of each line through it), per N.
const Bits& Around(int n, int p) {
  static const std::vector<std::vector<Bits>> table = [] {
    std::vector<std::vector<Bits>> t(kMaxN + 1);
    for (int size = kMinN; size <= kMaxN; ++size) {
      const Geometry& g = *Geometry::Get(size, 2);
      t[size].resize(g.places);
      for (int l = 0; l < g.lineCount; ++l) {
        const int a = g.linePlaces[2 * l], b = g.linePlaces[2 * l + 1];
        t[size][a].Set(b);
        t[size][b].Set(a);
      }
    }
    return t;
  }();
  return table[n][p];
}

// How many stones one side could still lay in a set of places with lines of 2, where each stone
// closes every place next to it to its own side: taken lowest place first, which packs a box of
// the lattice as densely as can be (every other place along each edge).
int Spread(Bits set, int n) {
  int stones = 0;
  for (int p = set.First(); p >= 0; p = set.First(), ++stones) {
    set = set & ~Around(n, p);
    set.Clear(p);
  }
  return stones;
}

// Lines of 2, from the mover's side. Counting places overstates what a side has left, since
// its stones shut the places next to them: eight places of a block hold one stone. So each side
// counts the stones it could still lay in the places open to it, and those it could lay in the
// places only it may take, which the other cannot spoil, weigh again at half. The side that
// moves runs out first when both have as many.
int Packing(const Position& pos) {
  const int m = pos.ToMove(), o = 1 - m, n = pos.N();
  const Bits freeSet = pos.FreePlaces();
  const Bits mine = pos.Completing(m), theirs = pos.Completing(o);
  const int open = Spread(freeSet & ~mine, n) - Spread(freeSet & ~theirs, n);
  const int alone = Spread(freeSet & theirs & ~mine, n) - Spread(freeSet & mine & ~theirs, n);
  return 60 * open + 30 * alone - 30;
}

// 5 x 5 x 5 with lines of 5: no place closes until the last ten plies or so, and the games are
// decided between about 45 and 20 open places, on the lines still open to one colour. There a
// weight of a power of five a stone would make one line of three stones outweigh six reserves,
// so the search would trade reserves away (close places to itself) for fewer stones on its own
// lines. Instead a line open to one colour only costs that colour about twice as much for each
// stone more, and a line of four stones, whose last place is closed to its colour, counts only
// as the reserve it makes. From the mover's side: the other's lines less its own. Measured in
// games against the plain search at a second a move: 82 % of 64 games, against 63 % with the
// powers of five (these weights win as White, where those drew).
int OneColourLines55(const Position& pos) {
  constexpr int kWeight[4] = {4, 7, 15, 30};  // by the stones of the line's colour
  const Geometry& g = pos.Geo();
  int sum[2] = {0, 0};
  for (int l = 0; l < g.lineCount; ++l) {
    const int white = pos.LineCount(l, kWhite), black = pos.LineCount(l, kBlack);
    if (black == 0 && white < g.len - 1) sum[kWhite] += kWeight[white];
    if (white == 0 && black < g.len - 1) sum[kBlack] += kWeight[black];
  }
  const int m = pos.ToMove();
  return sum[1 - m] - sum[m];
}

}  // namespace

int Evaluate(const Position& pos) {
  const Geometry& g = pos.Geo();
  int v;
  if (g.n == 4 && g.len == 3)
    v = Fitted43(pos);
  else if (g.len == 2)
    v = Packing(pos) - LineWeight(g) * OpenLines(pos) / 32;
  else if (g.n == 5 && g.len == 5)
    v = Reserves(pos) + OneColourLines55(pos);
  else
    v = Reserves(pos) - LineWeight(g) * OpenLines(pos) / 32 + FreeTakes(pos);
  return std::max(-kWinScore + 1001, std::min(kWinScore - 1001, v));
}

int PlainEvaluate(const Position& pos) { return Reserves(pos) - OpenLines(pos) / 32; }

Ending::Ending(std::size_t entries) : m_table(entries), m_mask(entries - 1) {}

inline void Ending::Raise(int flags, int at) {
  if (flags == 0) return;
  if ((flags & kLive) && m_liveCount[at]++ == 0) m_live.Set(at);
  if ((flags & kClose) && m_closeCount[0][at]++ == 0) m_closed[0].Set(at);
  if ((flags & (kClose << 1)) && m_closeCount[1][at]++ == 0) m_closed[1].Set(at);
  if ((flags & kPair) && m_pairCount[0][at]++ == 0) m_paired[0].Set(at);
  if ((flags & (kPair << 1)) && m_pairCount[1][at]++ == 0) m_paired[1].Set(at);
}

inline void Ending::Drop(int flags, int at) {
  if (flags == 0) return;
  if ((flags & kLive) && --m_liveCount[at] == 0) m_live.Clear(at);
  if ((flags & kClose) && --m_closeCount[0][at] == 0) m_closed[0].Clear(at);
  if ((flags & (kClose << 1)) && --m_closeCount[1][at] == 0) m_closed[1].Clear(at);
  if ((flags & kPair) && --m_pairCount[0][at] == 0) m_paired[0].Clear(at);
  if ((flags & (kPair << 1)) && --m_pairCount[1][at] == 0) m_paired[1].Clear(at);
}

// A stone changes the flags of each of its lines, and a line's free places follow only what
// changed, so a line whose flags stay (one already holding both colours, most of them late in
// the game) costs no pass over it. The counts of a taken place are left as they were: only
// free places follow their lines, so they are still right when the stone is taken back, and
// only its bits go and come back.
void Ending::Play(int p) {
  const int c = m_toMove, len = m_geo->len;
  m_cell[p] = static_cast<signed char>(c);
  m_free.Clear(p);
  m_live.Clear(p);
  m_closed[0].Clear(p);
  m_closed[1].Clear(p);
  m_paired[0].Clear(p);
  m_paired[1].Clear(p);
  const std::uint16_t* first = &m_geo->placeLines[m_geo->placeFirst[p]];
  const std::uint16_t* last = &m_geo->placeLines[m_geo->placeFirst[p + 1]];
  for (const std::uint16_t* l = first; l != last; ++l) {
    std::uint8_t* count = m_count[*l];
    const int before = m_state[count[0]][count[1]];
    ++count[c];
    const int after = m_state[count[0]][count[1]];
    if (before == after) continue;
    const std::uint8_t* places = &m_geo->linePlaces[*l * len];
    for (int q = 0; q < len; ++q) {
      const int at = places[q];
      if (m_cell[at] >= 0) continue;
      Drop(before & ~after, at);
      Raise(after & ~before, at);
    }
  }
  m_key ^= kZobrist.Key(c, p);
  m_toMove = 1 - c;
}

void Ending::Undo(int p) {
  const int c = m_cell[p], len = m_geo->len;
  const std::uint16_t* first = &m_geo->placeLines[m_geo->placeFirst[p]];
  const std::uint16_t* last = &m_geo->placeLines[m_geo->placeFirst[p + 1]];
  for (const std::uint16_t* l = first; l != last; ++l) {
    std::uint8_t* count = m_count[*l];
    const int after = m_state[count[0]][count[1]];
    --count[c];
    const int before = m_state[count[0]][count[1]];
    if (before == after) continue;
    const std::uint8_t* places = &m_geo->linePlaces[*l * len];
    for (int q = 0; q < len; ++q) {
      const int at = places[q];
      if (m_cell[at] >= 0) continue;
      Drop(after & ~before, at);
      Raise(before & ~after, at);
    }
  }
  m_cell[p] = -1;
  m_free.Set(p);
  if (m_liveCount[p]) m_live.Set(p);
  if (m_closeCount[0][p]) m_closed[0].Set(p);
  if (m_closeCount[1][p]) m_closed[1].Set(p);
  if (m_pairCount[0][p]) m_paired[0].Set(p);
  if (m_pairCount[1][p]) m_paired[1].Set(p);
  m_key ^= kZobrist.Key(c, p);
  m_toMove = c;
}

bool Ending::NoDraw(const Geometry& geo) {
  if (m_drawChecked != &geo) {
    m_noDraw = EveryFullBoardHasLine(geo);
    m_drawChecked = &geo;
  }
  return m_noDraw;
}

void Ending::Load(const Position& position) {
  m_geo = &position.Geo();
  m_noDraw = NoDraw(*m_geo);
  std::memset(m_cell, -1, sizeof m_cell);
  std::memset(m_count, 0, sizeof m_count);
  std::memset(m_closeCount, 0, sizeof m_closeCount);
  std::memset(m_pairCount, 0, sizeof m_pairCount);
  std::memset(m_liveCount, 0, sizeof m_liveCount);
  m_closed[0] = m_closed[1] = m_paired[0] = m_paired[1] = m_live = Bits{};
  m_free = Bits{};
  for (int q = 0; q < m_geo->places; ++q) m_free.Set(q);
  // The lattice and length in the key, so that one table serves them all.
  m_key = static_cast<std::uint64_t>(m_geo->n * 8 + m_geo->len) * 0x9E3779B97F4A7C15ull;
  const int len = m_geo->len;
  for (int zero = 0; zero <= len; ++zero)
    for (int one = 0; one <= len; ++one) {
      const int stones[2] = {zero, one};  // of colour 0 and colour 1, as m_count keeps them
      int flags = 0;
      if (zero == 0 || one == 0) {
        if (zero + one <= len - 2) flags |= kLive;
        for (int c = 0; c < 2; ++c) {
          if (stones[c] == len - 1) flags |= kClose << c;
          if (stones[c] == len - 2) flags |= kPair << c;
        }
      }
      m_state[zero][one] = static_cast<std::uint8_t>(flags);
    }
  for (int l = 0; l < m_geo->lineCount; ++l)
    for (int q = 0; q < len; ++q) Raise(m_state[0][0], m_geo->linePlaces[l * len + q]);
  // The stones in the order they were played; the colours alternate from White.
  m_toMove = kWhite;
  for (int ply = 0; ply < position.MoveCount(); ++ply) Play(m_geo->Index(position.MoveAt(ply)));
  for (auto& side : m_killer)
    for (auto& k : side) k = -1;
}

namespace {
Bits Lowest(const Bits& b) {
  Bits one;
  const int p = b.First();
  if (p >= 0) one.Set(p);
  return one;
}
}  // namespace

Bits Ending::Candidates(const Bits& safe, const Bits& safeOther) const {
  const Bits plain = safe & ~m_live;
  return (safe & m_live) | Lowest(plain & safeOther) | Lowest(plain & ~safeOther);
}

// The value of a position for the side to move is 1 (it wins), 0 (a draw: the board fills with
// no line) or -1 (it loses). Reaches(ply, target) tells whether the value is at least target,
// 1 or 0; a move reaches 1 when the reply cannot reach 0, and 0 when the reply cannot reach 1.
bool Ending::Reaches(int ply, int target) {
  if (m_noDraw) target = 1;
  if ((++nodes & 1023) == 0 && m_stop && m_stop()) stopped = true;
  if (stopped) return false;
  const int m = m_toMove, o = 1 - m;
  const Bits safe = m_free & ~m_closed[m];
  // No place left but ones that complete a line of the mover's: a loss, or a draw on a full
  // board.
  if (!safe.Any()) return (m_free.Any() ? -1 : 0) >= target;
  const Bits safeOther = m_free & ~m_closed[o];
  const int otherCount = safeOther.Count();
  // The other has no place left after the mover's, or the mover takes its last: the other then
  // loses, unless the mover's place was the last free one.
  if (otherCount == 0 || (otherCount == 1 && safe.Test(safeOther.First())))
    return target <= 0 || m_free.Count() >= 2;

  // With no live place left nothing closes any more, and the places are simply counted: both
  // take the places either may take first; then each has its own. Whoever runs out first loses,
  // unless no place at all is left for it to fill.
  if (!m_live.Any()) {
    const int reserve = (safe & ~safeOther).Count(), reserveOther = (safeOther & ~safe).Count();
    const int common = (safe & safeOther).Count();
    const int mine = reserve + (common + 1) / 2, theirs = reserveOther + common / 2;
    const int dead = (m_free & ~safe & ~safeOther).Count();
    const int value = mine > theirs ? (mine - theirs - 1 + dead > 0 ? 1 : 0)
                                    : (theirs - mine + dead > 0 ? -1 : 0);
    return value >= target;
  }

  const std::uint64_t key = m_key ^ SideKey(m);
  int stored = -1;
  if (const Entry& known = Slot(key); known.key == key) {
    if (known.low >= target) return true;
    if (known.high < target) return false;
    if (known.move != kNoMove) stored = known.move;
  }

  // Places in the order tried: the last place that reached the target at this depth; then
  // places the other may take as well before the mover's reserve, and within each, those that
  // close no place to the mover, then those that spare the other none, first.
  const Bits tried = Candidates(safe, safeOther);
  const Bits common = tried & safeOther, reserve = tried & m_closed[o];
  const Bits groups[8] = {
      common & ~m_paired[m] & ~m_paired[o],  common & ~m_paired[m] & m_paired[o],
      common & m_paired[m] & ~m_paired[o],   common & m_paired[m] & m_paired[o],
      reserve & ~m_paired[m] & ~m_paired[o], reserve & ~m_paired[m] & m_paired[o],
      reserve & m_paired[m] & ~m_paired[o],  reserve & m_paired[m] & m_paired[o],
  };
  int* killer = &m_killer[target][ply];
  const int reply = 1 - target;
  bool reached = false;
  int move = -1;
  // First the place that reached a target here before, then the last to reach this one at
  // this depth.
  const int first[2] = {stored, *killer != stored ? *killer : -1};
  for (int f = 0; f < 2 && !reached; ++f) {
    const int p = first[f];
    if (p < 0 || !tried.Test(p)) continue;
    Play(p);
    reached = !Reaches(ply + 1, reply);
    Undo(p);
    if (stopped) return false;
    if (reached) move = p;
  }
  // A place whose position the table already knows the other cannot reach its target from
  // reaches this one without a search.
  if (!reached) {
    const int replyTarget = m_noDraw ? 1 : reply;
    for (int w = 0; w < 4 && !reached; ++w)
      for (std::uint64_t bits = tried.w[w]; bits; bits &= bits - 1) {
        const int p = w * 64 + __builtin_ctzll(bits);
        const std::uint64_t child = m_key ^ kZobrist.Key(m, p) ^ SideKey(o);
        const Entry& known = Slot(child);
        if (known.key == child && known.high < replyTarget) {
          reached = true;
          move = p;
          break;
        }
      }
  }
  for (int group = 0; group < 8 && !reached; ++group)
    for (int w = 0; w < 4 && !reached; ++w)
      for (std::uint64_t bits = groups[group].w[w]; bits && !reached; bits &= bits - 1) {
        const int p = w * 64 + __builtin_ctzll(bits);
        if (p == first[0] || p == first[1]) continue;
        Play(p);
        reached = !Reaches(ply + 1, reply);
        Undo(p);
        if (stopped) return false;  // an unfinished search stores nothing
        if (reached) move = p;
      }
  // What the search learnt narrows the bounds kept for the position; the slot goes to it.
  Entry& slot = Slot(key);
  if (slot.key != key) slot = Entry{key, -1, 1, kNoMove, {}};
  if (reached) {
    *killer = move;
    slot.move = static_cast<std::uint8_t>(move);
    slot.low = static_cast<std::int8_t>(std::max<int>(slot.low, target));
  } else {
    slot.high = static_cast<std::int8_t>(std::min<int>(slot.high, target - 1));
  }
  return reached;
}

int Ending::BestMove(const Position& position, bool* settled, int* outcome, Bits* lost) {
  stopped = false;
  nodes = 0;
  *settled = false;
  *outcome = 0;
  if (lost) *lost = Bits{};
  if (position.Decided() || position.Full()) return -1;
  Load(position);
  const int m = m_toMove;
  const Bits safeAll = m_free & ~m_closed[m], safeOther = m_free & ~m_closed[1 - m];
  const Bits safe = Candidates(safeAll, safeOther);
  // Every plain place of a kind leads to the same position but for which place it is, so the
  // one tried stands for the others in a loss as well.
  const Bits plain = safeAll & ~m_live;
  const Bits plainCommon = plain & safeOther, plainReserve = plain & ~safeOther;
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
  // A place after which the other cannot even draw wins; failing that, one after which it
  // cannot win draws. A place the other wins after is lost: that is known in the last pass
  // (and in the first where no draw can come).
  const int lastTarget = m_noDraw ? 1 : 0;
  for (int target = 1; target >= lastTarget; --target)
    for (int a = 0; a < n; ++a) {
      Play(list[a]);
      const bool reached = !Reaches(1, 1 - target);
      Undo(list[a]);
      if (stopped) return -1;
      if (reached) {
        *settled = true;
        *outcome = target;
        return list[a];
      }
      if (lost && target == lastTarget) {
        lost->Set(list[a]);
        if (plainCommon.Test(list[a])) *lost = *lost | plainCommon;
        if (plainReserve.Test(list[a])) *lost = *lost | plainReserve;
      }
    }
  *settled = true;
  *outcome = -1;
  return -1;
}

}  // namespace misere
}  // namespace engine
}  // namespace cubilon
