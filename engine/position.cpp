// Positions: building them, playing and undoing moves with the per-line counters kept current.
#include <cstring>

#include "engine/engine.h"
#include "engine/zobrist.h"

namespace cubilon {
namespace engine {

namespace {

// Weight of a line still open for a colour, by its stones there: each stone multiplies it.
constexpr int kLineWeight[kMaxN + 1] = {1, 5, 25, 125, 625, 3125, 0};

// The keys of Position::Key; the stored 3 x 3 x 3 table is keyed by its canonical form.
constexpr ZobristKeys kZobrist(0x9E3779B97F4A7C15ull, kMaxPlaces);

}  // namespace

// Clears everything first, then adds each line once with no stones on it, so the sums start in the
// state Remove and Add keep up. An empty line is open to both colours and gives each weight 1.
void Position::Init(const Geometry* geo, Rule rule) {
  m_geo = geo;
  m_rule = rule;
  m_toMove = kWhite;
  m_moveCount = 0;
  m_decidedBy = -1;
  m_decidedAt = -1;
  m_key = 0;
  std::memset(m_cell, -1, sizeof m_cell);
  std::memset(m_count, 0, sizeof m_count);
  std::memset(m_completeCount, 0, sizeof m_completeCount);
  std::memset(m_threatenCount, 0, sizeof m_threatenCount);
  m_complete[0] = m_complete[1] = m_threaten[0] = m_threaten[1] = m_occupied = Bits{};
  m_score[0] = m_score[1] = 0;
  std::memset(m_placeScore, 0, sizeof m_placeScore);
  for (int l = 0; l < geo->lineCount; ++l) Add(l);
}

// Takes a line's share out of the scores, counts and place sets. It works out that share from
// m_cell and m_count, so both must be as they were at the matching Add, or the sums drift. A line
// with stones of both colours has no share.
void Position::Remove(int line) {
  const int len = m_geo->len;
  const std::uint8_t* places = &m_geo->linePlaces[line * len];
  for (int c = 0; c < 2; ++c) {
    if (m_count[line][1 - c] != 0) continue;
    const int stones = m_count[line][c];
    const int w = kLineWeight[stones];
    m_score[c] -= w;
    for (int q = 0; q < len; ++q) m_placeScore[c][places[q]] -= w;
    // One stone short leaves a single free place. Other lines may be completed there too, so its
    // bit goes only with the last of them.
    if (stones == len - 1) {
      for (int q = 0; q < len; ++q)
        if (m_cell[places[q]] < 0 && --m_completeCount[c][places[q]] == 0)
          m_complete[c].Clear(places[q]);
    } else if (stones == len - 2) {
      for (int q = 0; q < len; ++q)
        if (m_cell[places[q]] < 0 && --m_threatenCount[c][places[q]] == 0)
          m_threaten[c].Clear(places[q]);
    }
  }
}

// The exact reverse of Remove. With len 4, two white stones and no black one, White's score and
// the place scores of all four places rise by 25, and the two free places each count one more
// threatening line.
void Position::Add(int line) {
  const int len = m_geo->len;
  const std::uint8_t* places = &m_geo->linePlaces[line * len];
  for (int c = 0; c < 2; ++c) {
    if (m_count[line][1 - c] != 0) continue;
    const int stones = m_count[line][c];
    const int w = kLineWeight[stones];
    m_score[c] += w;
    for (int q = 0; q < len; ++q) m_placeScore[c][places[q]] += w;
    if (stones == len - 1) {
      for (int q = 0; q < len; ++q)
        if (m_cell[places[q]] < 0 && m_completeCount[c][places[q]]++ == 0)
          m_complete[c].Set(places[q]);
    } else if (stones == len - 2) {
      for (int q = 0; q < len; ++q)
        if (m_cell[places[q]] < 0 && m_threatenCount[c][places[q]]++ == 0)
          m_threaten[c].Set(places[q]);
    }
  }
}

// Needs a free place and does not check for one. The lines through p are removed under the old
// stones and added back under the new, so no other line is touched.
void Position::PlayIndex(int p) {
  const int c = m_toMove;
  const std::uint16_t* first = &m_geo->placeLines[m_geo->placeFirst[p]];
  const std::uint16_t* last = &m_geo->placeLines[m_geo->placeFirst[p + 1]];
  for (const std::uint16_t* l = first; l != last; ++l) Remove(*l);
  m_cell[p] = static_cast<signed char>(c);
  m_occupied.Set(p);
  // One move can fill several lines; all counts must still rise, so only the decision is guarded.
  // m_decidedAt is the move's index in m_history, taken before m_moveCount grows.
  for (const std::uint16_t* l = first; l != last; ++l)
    if (++m_count[*l][c] == m_geo->len && m_decidedBy < 0) {
      m_decidedBy = c;
      m_decidedAt = m_moveCount;
    }
  for (const std::uint16_t* l = first; l != last; ++l) Add(*l);
  m_key ^= kZobrist.Key(c, p);
  m_history[m_moveCount++] = static_cast<std::uint8_t>(p);
  m_toMove = static_cast<Color>(1 - c);
}

void Position::Undo() {
  if (m_moveCount == 0) return;
  const int p = m_history[--m_moveCount];
  const int c = m_cell[p];
  const std::uint16_t* first = &m_geo->placeLines[m_geo->placeFirst[p]];
  const std::uint16_t* last = &m_geo->placeLines[m_geo->placeFirst[p + 1]];
  for (const std::uint16_t* l = first; l != last; ++l) Remove(*l);
  m_cell[p] = -1;
  m_occupied.Clear(p);
  for (const std::uint16_t* l = first; l != last; ++l) --m_count[*l][c];
  // m_moveCount is already lowered here, so it equals the index of the move taken back. If move
  // index 6 decided the game, undoing it brings the count from 7 to 6 and reopens the game;
  // undecided, -1 never matches.
  if (m_decidedAt == m_moveCount) {
    m_decidedBy = -1;
    m_decidedAt = -1;
  }
  for (const std::uint16_t* l = first; l != last; ++l) Add(*l);
  m_key ^= kZobrist.Key(c, p);
  m_toMove = static_cast<Color>(c);
}

std::uint64_t Position::CanonicalKey(int* symmetry) const {
  Bits stones[2];
  for (int ply = 0; ply < m_moveCount; ++ply) stones[m_cell[m_history[ply]]].Set(m_history[ply]);
  // The qualifier is needed: without it the name would find this member function instead of the
  // free one.
  return engine::CanonicalKey(kZobrist, *m_geo, stones[kWhite], stones[kBlack], symmetry);
}

bool Position::IsFree(const Place& p) const {
  if (!m_geo) return false;
  const int n = m_geo->n;
  if (p.i < 0 || p.i >= n || p.j < 0 || p.j >= n || p.k < 0 || p.k >= n) return false;
  return m_cell[m_geo->Index(p)] < 0;
}

bool Position::Play(const Place& p) {
  if (Decided() || !IsFree(p)) return false;
  PlayIndex(m_geo->Index(p));
  return true;
}

Bits Position::FreePlaces() const {
  Bits all;
  for (int p = 0; p < m_geo->places; ++p) all.Set(p);
  // The complement also sets the bits past the last place, which the mask of real places removes.
  return all & ~m_occupied;
}

std::vector<Place> Position::LegalMoves() const {
  std::vector<Place> moves;
  if (!m_geo || Decided()) return moves;
  for (int p = 0; p < m_geo->places; ++p)
    if (m_cell[p] < 0) moves.push_back(m_geo->At(p));
  return moves;
}

// The decision is tested before fullness, since the move that fills the lattice may also complete
// a line. Under "Lose to win" the colour that completed the line loses, so 1 - m_decidedBy wins.
Outcome Position::Result() const {
  if (Decided()) {
    const int winner = (m_rule == Rule::kNormal) ? m_decidedBy : 1 - m_decidedBy;
    return winner == kWhite ? Outcome::kWhiteWins : Outcome::kBlackWins;
  }
  return Full() ? Outcome::kDraw : Outcome::kOpen;
}

// Replays the moves from an empty lattice. On failure *out may be left holding the moves before
// the bad one; *reason is written only then.
bool Position::FromMoves(int n, int len, Rule rule, const std::vector<Place>& moves, Position* out,
                         std::string* reason) {
  if (n < kMinN || n > kMaxN) return *reason = "N must be 2 to 6", false;
  const Geometry* geo = Geometry::Get(n, len);
  if (!geo) return *reason = "L must be 2 to N", false;
  out->Init(geo, rule);
  for (std::size_t m = 0; m < moves.size(); ++m) {
    const Place& p = moves[m];
    // Tested before each move, so a last move that decides the game is accepted and only a further
    // one is refused.
    if (out->Decided())
      return *reason = "move " + std::to_string(m + 1) + " after the game was decided", false;
    if (p.i < 0 || p.i >= n || p.j < 0 || p.j >= n || p.k < 0 || p.k >= n)
      return *reason = "move " + std::to_string(m + 1) + " out of range", false;
    if (!out->IsFree(p))
      return *reason = "move " + std::to_string(m + 1) + " on a taken place", false;
    out->PlayIndex(geo->Index(p));
  }
  return true;
}

}  // namespace engine
}  // namespace cubilon
