// White's strategy on the 4 x 4 x 4 lattice: threat sequences on place masks and the stored table.
#include "engine/cube4.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/rarely_read.h"
#include "engine/zobrist.h"

namespace cubilon {
namespace engine {
namespace cube4 {

namespace {

// One stored answer of the strategy table, sorted by the canonical key of its position.
struct BookEntry {
  std::uint64_t key;
  int move;  // in the frame of the canonical image
};

// White's moves after the corner opening, sorted by canonical key, then an end mark.
// Read only in a 4 x 4 x 4 game: in the section of rarely read data, after the constants every
// run reads, so that a run that never reads it never loads its pages.
extern const BookEntry kTable[] CUBILON_RARELY_READ;
const BookEntry kTable[] = {
#include "engine/data/cube4_white.inc"
    {~std::uint64_t{0}, -1},
};
constexpr int kTableSize = static_cast<int>(sizeof kTable / sizeof kTable[0]) - 1;

// Black's replies whose classes are proven, then an end mark.
const int kProven[] = {
#include "engine/data/cube4_proven.inc"
    -1,
};

// The keys the stored table's canonical keys are made of (the solver's as well).
constexpr ZobristKeys kZobrist(0x243F6A8885A308D3ull, 64);

// The table's move for the position whose canonical key is key, reached from pos through the
// map, brought back into pos's frame; -1 when the table has no such key or the place is taken.
int StoredMove(std::uint64_t key, int map, const Position& pos) {
  const BookEntry* end = kTable + kTableSize;
  const BookEntry* at = std::lower_bound(
      kTable, end, key, [](const BookEntry& e, std::uint64_t k) { return e.key < k; });
  if (at == end || at->key != key) return -1;
  return FromCanonical(at->move, map, pos);
}

struct LineTable {
  std::uint64_t line[76];
  std::uint64_t through[64][7];  // the lines through each place
  int throughCount[64] = {};
  LineTable() {
    const Geometry* g = Geometry::Get(4, 4);
    for (int l = 0; l < g->lineCount; ++l) {
      line[l] = 0;
      for (int q = 0; q < 4; ++q) line[l] |= std::uint64_t{1} << g->linePlaces[l * 4 + q];
      for (int q = 0; q < 4; ++q) {
        const int p = g->linePlaces[l * 4 + q];
        through[p][throughCount[p]++] = line[l];
      }
    }
  }
};

// Completing(me, other) restricted to the lines through p: where me has just played p, the
// places it completes that it did not before.
std::uint64_t CompletingThrough(const LineTable& t, int p, std::uint64_t me, std::uint64_t other) {
  std::uint64_t out = 0;
  for (int l = 0; l < t.throughCount[p]; ++l) {
    const std::uint64_t line = t.through[p][l], empty = line & ~me;
    if (!(line & other) && empty && !(empty & (empty - 1))) out |= empty;
  }
  return out;
}
const LineTable& Table() {
  static const LineTable t;
  return t;
}

// The strategy's positions: 4 x 4 x 4, L 4, normal rule, White to move, the game still open.
bool WhiteToMove(const Position& pos) {
  return pos.N() == 4 && pos.L() == 4 && pos.GetRule() == Rule::kNormal && pos.ToMove() == kWhite &&
         !pos.Decided() && !pos.Full();
}

bool Many(std::uint64_t x) { return (x & (x - 1)) != 0; }  // two places or more
int Low(std::uint64_t x) { return __builtin_ctzll(x); }

// The lines of one of the 13 directions: every line spans the lattice, so its cells are its
// first place plus 0 to 3 strides. `start` holds the first places of the direction's lines;
// shifting a mask right by t strides lines up each line's cell t on its first place, so one
// word operation handles all the direction's lines at once.
struct Family {
  std::uint64_t start;
  int stride;
};
// One family's lines seen from their first places: bit s of m[x] is set when the line starting
// at s holds a stone of me at its x-th place, and bit s of free when no stone of other is on it.
struct Cells {
  std::uint64_t m[4];
  std::uint64_t free;
};
constexpr Family kFamilies[13] = {
    {0x1111111111111111ull, 1},   // along k
    {0x000F000F000F000Full, 4},   // along j
    {0x000000000000FFFFull, 16},  // along i
    {0x0001000100010001ull, 5},   // j and k up together, in each plane of i
    {0x0008000800080008ull, 3},   // j up, k down
    {0x0000000000001111ull, 17},  // i and k up, in each plane of j
    {0x0000000000008888ull, 15},  // i up, k down
    {0x000000000000000Full, 20},  // i and j up, in each plane of k
    {0x000000000000F000ull, 12},  // i up, j down
    {0x1ull, 21},                 // the four space diagonals: from 0,0,0
    {0x8ull, 19},                 // from 0,0,3
    {0x1000ull, 13},              // from 0,3,0
    {0x8000ull, 11},              // from 0,3,3
};

inline Cells Split(const Family& f, std::uint64_t me, std::uint64_t other) {
  Cells c;
  for (int x = 0; x < 4; ++x) c.m[x] = (me >> x * f.stride) & f.start;
  c.free = ~(other | other >> f.stride | other >> 2 * f.stride | other >> 3 * f.stride) & f.start;
  return c;
}

struct Search {
  const LineTable& lines;
  int budget;
  std::uint8_t* seq;
  int* seqLen;

  // Attacker to move, with no line one short; `theirs` holds the defender's places that complete
  // a line now (Completing(d, a)); threatsLeft attacker moves may still be made.
  bool Win(std::uint64_t a, std::uint64_t d, std::uint64_t theirs, int threatsLeft, int ply) {
    if (Many(theirs) || threatsLeft <= 0) return false;
    std::uint64_t candidates;
    if (theirs) {
      // The attacker must block the defender's line: the block is a candidate when it threatens.
      const int q = Low(theirs);
      candidates = 0;
      for (int l = 0; l < lines.throughCount[q]; ++l) {
        const std::uint64_t line = lines.through[q][l], held = line & a;
        if (!(line & d) && Many(held) && !Many(held & (held - 1))) candidates = theirs;
      }
    } else {
      candidates = Threatening(a, d);
    }
    // Moves that leave two lines one short at once first: they end the sequence here. The
    // second pass tries the rest, each with the defender's forced reply.
    std::uint64_t made[64];
    for (int pass = 0; pass < 2; ++pass)
      for (std::uint64_t c = candidates; c; c &= c - 1) {
        if (--budget < 0) return false;
        const int p = Low(c);
        const std::uint64_t a2 = a | (std::uint64_t{1} << p);
        // The attacker had no line one short before, so any it has now runs through p.
        if (pass == 0) made[p] = CompletingThrough(lines, p, a2, d);
        const std::uint64_t m = made[p];
        if (!m) continue;
        // The defender, to move, wins first with a line of its own one short.
        if (theirs & ~(std::uint64_t{1} << p)) continue;
        if (Many(m)) {
          if (pass == 0) return Record(ply, p), true;
          continue;
        }
        if (pass == 0) continue;
        // The defender blocks at m. The attacker's only line one short ran through m, and the
        // defender's other lines one short ran through p (checked above), so the defender's
        // lines one short now all run through m.
        const std::uint64_t d2 = d | m;
        if (Win(a2, d2, CompletingThrough(lines, Low(m), d2, a2), threatsLeft - 1, ply + 1))
          return Record(ply, p), true;
        if (budget < 0) return false;
      }
    return false;
  }
  void Record(int ply, int p) {
    if (!seq || ply >= 32) return;
    seq[ply] = static_cast<std::uint8_t>(p);
    if (*seqLen < ply + 1) *seqLen = ply + 1;
  }
};

}  // namespace

const std::uint64_t* Lines() { return Table().line; }

std::uint64_t Completing(std::uint64_t me, std::uint64_t other) {
  std::uint64_t out = 0;
  for (const Family& f : kFamilies) {
    const Cells c = Split(f, me, other);
    const std::uint64_t m0 = c.m[0], m1 = c.m[1], m2 = c.m[2], m3 = c.m[3], free = c.free;
    const std::uint64_t m01 = m0 & m1, m23 = m2 & m3;
    out |= (m1 & m23 & ~m0 & free) | (m0 & m23 & ~m1 & free) << f.stride |
           (m01 & m3 & ~m2 & free) << 2 * f.stride | (m01 & m2 & ~m3 & free) << 3 * f.stride;
  }
  return out;
}

std::uint64_t Threatening(std::uint64_t me, std::uint64_t other) {
  std::uint64_t out = 0;
  for (const Family& f : kFamilies) {
    const Cells c = Split(f, me, other);
    const std::uint64_t m0 = c.m[0], m1 = c.m[1], m2 = c.m[2], m3 = c.m[3], free = c.free;
    // Exactly two of the four cells: both of one pair and neither of the other, or one of each.
    const std::uint64_t s01 = m0 ^ m1, c01 = m0 & m1, s23 = m2 ^ m3, c23 = m2 & m3;
    const std::uint64_t two = ((c01 & ~(s23 | c23)) | (c23 & ~(s01 | c01)) | (s01 & s23)) & free;
    out |= (two & ~m0) | (two & ~m1) << f.stride | (two & ~m2) << 2 * f.stride |
           (two & ~m3) << 3 * f.stride;
  }
  return out;
}

int ThreatWin(std::uint64_t attacker, std::uint64_t defender, int maxThreats, int budget,
              std::uint8_t* seq, int* seqLen) {
  int len = 0;
  Search s{Table(), budget, seq, seqLen ? seqLen : &len};
  if (seqLen) *seqLen = 0;
  std::uint8_t local[32];
  if (!seq) s.seq = local;
  if (const std::uint64_t mine = Completing(attacker, defender)) {
    s.Record(0, Low(mine));
    return Low(mine);
  }
  if (!s.Win(attacker, defender, Completing(defender, attacker), maxThreats, 0)) return -1;
  return s.seq[0];
}

bool ThreatReplay(std::uint64_t a, std::uint64_t d, const std::uint8_t* seq, int len) {
  for (int m = 0; m < len; ++m) {
    if (Completing(a, d)) return true;
    const std::uint64_t theirs = Completing(d, a);
    const std::uint64_t bit = std::uint64_t{1} << seq[m];
    if ((a | d) & bit) return false;
    if (Many(theirs) || (theirs && theirs != bit)) return false;
    a |= bit;
    const std::uint64_t made = Completing(a, d);
    if (!made) return false;
    if (Many(made)) return true;
    d |= made;
  }
  return Completing(a, d) != 0;
}

void Masks(const Position& pos, std::uint64_t* white, std::uint64_t* black) {
  *white = *black = 0;
  for (int p = 0; p < 64; ++p) {
    if (pos.Owner(p) == kWhite) *white |= std::uint64_t{1} << p;
    if (pos.Owner(p) == kBlack) *black |= std::uint64_t{1} << p;
  }
}

int TableSize() { return kTableSize; }

const int* ProvenReplies(int* count) {
  *count = static_cast<int>(sizeof kProven / sizeof kProven[0]) - 1;
  return kProven;
}

std::uint64_t Zobrist(int c, int p) { return kZobrist.Key(c, p); }

std::uint64_t CanonicalKey(std::uint64_t white, std::uint64_t black, int* map) {
  Bits w, b;
  w.w[0] = white;
  b.w[0] = black;
  return engine::CanonicalKey(kZobrist, *Geometry::Get(4, 4), w, b, map);
}

int TableMove(const Position& pos) {
  int map = 0;
  std::uint64_t w, b;
  Masks(pos, &w, &b);
  const std::uint64_t key = CanonicalKey(w, b, &map);
  return StoredMove(key, map, pos);
}

int ForcedMove(const Position& pos, MoveSource* source) {
  MoveSource unused;
  if (!source) source = &unused;
  if (!WhiteToMove(pos)) return -1;
  std::uint64_t w, b;
  Masks(pos, &w, &b);
  if (const std::uint64_t win = Completing(w, b)) return *source = MoveSource::kWin, Low(win);
  const std::uint64_t theirs = Completing(b, w);
  if (Many(theirs)) return -1;
  const int threat = ThreatWin(w, b, kMaxThreats, kBudget);
  if (threat >= 0) return *source = MoveSource::kThreats, threat;
  if (theirs) return *source = MoveSource::kBlock, Low(theirs);
  return -1;
}

int RankedMoves(std::uint64_t me, std::uint64_t other, std::uint64_t among, int* list) {
  const std::uint64_t mine3 = Threatening(me, other), theirs3 = Threatening(other, me);
  const LineTable& t = Table();
  int value[64], n = 0;
  for (std::uint64_t f = among; f; f &= f - 1) {
    const int p = Low(f);
    int v = 0;
    if (mine3 >> p & 1) v += 1000;
    if (theirs3 >> p & 1) v += 400;
    for (int l = 0; l < t.throughCount[p]; ++l) {
      const std::uint64_t line = t.through[p][l];
      if (!(line & other)) v += 1 + 4 * __builtin_popcountll(line & me);
      if (!(line & me)) v += 1 + 3 * __builtin_popcountll(line & other);
    }
    int a = n++;
    for (; a > 0 && value[a - 1] < v; --a) list[a] = list[a - 1], value[a] = value[a - 1];
    list[a] = p;
    value[a] = v;
  }
  return n;
}

int DefaultMove(std::uint64_t white, std::uint64_t black) {
  int map = 0;
  CanonicalKey(white, black, &map);
  const std::uint8_t* m = Geometry::Get(4, 4)->symmetries[map].data();
  std::uint64_t w = 0, b = 0;
  for (std::uint64_t x = white; x; x &= x - 1) w |= std::uint64_t{1} << m[Low(x)];
  for (std::uint64_t x = black; x; x &= x - 1) b |= std::uint64_t{1} << m[Low(x)];
  int list[64];
  if (RankedMoves(w, b, ~(w | b), list) == 0) return -1;
  for (int q = 0; q < 64; ++q)
    if (m[q] == list[0]) return q;
  return -1;
}

int StrategyMove(const Position& pos, MoveSource* source) {
  MoveSource unused;
  if (!source) source = &unused;
  const int forced = ForcedMove(pos, source);
  if (forced >= 0 || !WhiteToMove(pos)) return forced;
  const int stored = TableMove(pos);
  if (stored >= 0) return *source = MoveSource::kTable, stored;
  std::uint64_t w, b;
  Masks(pos, &w, &b);
  *source = MoveSource::kDefault;
  return DefaultMove(w, b);
}

bool OnStrategy(const Position& pos) {
  if (pos.N() != 4 || pos.L() != 4 || pos.GetRule() != Rule::kNormal || pos.MoveCount() < 2)
    return false;
  const Geometry& g = pos.Geo();
  const std::uint64_t opening = CanonicalKey(std::uint64_t{1} << g.Index(pos.MoveAt(0)),
                                             std::uint64_t{1} << g.Index(pos.MoveAt(1)));
  int count = 0;
  const int* proven = ProvenReplies(&count);
  bool covered = false;
  for (int c = 0; c < count; ++c)
    covered = covered || CanonicalKey(1, std::uint64_t{1} << proven[c]) == opening;
  if (!covered) return false;
  Position p;
  std::string reason;
  if (!Position::FromMoves(4, 4, Rule::kNormal, {pos.MoveAt(0), pos.MoveAt(1)}, &p, &reason))
    return false;
  for (int t = 2; t < pos.MoveCount(); ++t) {
    const int q = g.Index(pos.MoveAt(t));
    if (t % 2 == 0 && StrategyMove(p) != q) return false;
    p.PlayIndex(q);
  }
  return true;
}

int WhiteMove(const Position& pos, MoveSource* source) {
  MoveSource unused = MoveSource::kNone;
  if (!source) source = &unused;
  const int move = StrategyMove(pos, source);
  // The default move stands only in a game that has followed the strategy.
  if (move >= 0 && *source == MoveSource::kDefault && !OnStrategy(pos)) return -1;
  return move;
}

}  // namespace cube4
}  // namespace engine
}  // namespace cubilon
