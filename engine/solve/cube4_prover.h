// The proof-number search behind the 4 x 4 x 4 solver (engine/solve/cube4.cpp).
// It proves White's win for one class of Black's first reply at a time:
//  - White's moves are restricted: the place that blocks Black's single threat when there is
//    one, else the `width` best places, threats first (a width limit);
//  - a position where White wins by consecutive threats is settled at once (threat sequences);
//  - at Black's turn, White's threat sequence as if Black passed is replayed after each Black
//    move; where it still wins, the move is cut without search (a zone cut, sound because the
//    replay checks the sequence against the real stones);
//  - a transposition table on keys up to the 192 line-preserving maps; each node also keeps its
//    children's values while it is searched, so a leaf the table drops is not evaluated again;
//  - a class not proven whole within its time may be split into its root moves, one job each.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/cube4.h"
#include "engine/engine.h"

namespace cubilon {
namespace engine {
namespace solver {

using Clock = std::chrono::steady_clock;
constexpr std::uint32_t kInf = 1u << 30;

inline int Pop(std::uint64_t x) { return __builtin_popcountll(x); }
inline int Low(std::uint64_t x) { return __builtin_ctzll(x); }
inline std::uint64_t Bit(int p) { return std::uint64_t{1} << p; }

struct Entry {
  std::uint64_t key = 0;
  std::uint32_t pn = 0, dn = 0;  // both 0: empty
  std::uint64_t work = 0;
};

class Prover {
 public:
  Prover(int log2Entries, int width, Clock::time_point deadline)
      : m_table(std::size_t{1} << log2Entries),
        m_mask((std::size_t{1} << log2Entries) - 4),
        m_width(width),
        m_deadline(deadline) {
    const auto& maps = Geometry::Get(4, 4)->symmetries;
    m_mapCount = static_cast<int>(maps.size());
    for (int m = 0; m < m_mapCount; ++m)
      for (int p = 0; p < 64; ++p)
        for (int c = 0; c < 2; ++c) m_zob[c][p][m] = cube4::Zobrist(c, maps[m][p]);
  }

  // White's stones, Black's stones, White to move. True when proven.
  bool Prove(std::uint64_t w, std::uint64_t b) {
    m_w = w;
    m_b = b;
    for (int m = 0; m < m_mapCount; ++m) m_keys[m] = 0;
    for (std::uint64_t x = w; x; x &= x - 1) Toggle(kWhite, Low(x));
    for (std::uint64_t x = b; x; x &= x - 1) Toggle(kBlack, Low(x));
    m_stopped = false;
    std::uint32_t pn, dn;
    Mid(kInf - 1, kInf - 1, &pn, &dn);
    return pn == 0;
  }
  int Width() const { return m_width; }
  // After Prove proved a White-to-move position: the move that proves it.
  int ProofMove() const { return m_proofMove; }
  // True when the table holds White's move p here as proven.
  bool Proven(std::uint64_t w, std::uint64_t b, int p) {
    const Entry* e = Find(cube4::CanonicalKey(w | Bit(p), b));
    return e && e->pn == 0;
  }
  // A White move whose position is proven, -1 when the table holds none.
  int ProvenMove(std::uint64_t w, std::uint64_t b) {
    for (std::uint64_t f = ~(w | b); f; f &= f - 1) {
      const Entry* e = Find(cube4::CanonicalKey(w | Bit(Low(f)), b));
      if (e && e->pn == 0) return Low(f);
    }
    return -1;
  }
  std::uint64_t Nodes() const { return m_nodes; }
  bool Stopped() const { return m_stopped; }
  void SetDeadline(Clock::time_point d) { m_deadline = d; }
  void SetCancel(const std::atomic<bool>* cancel) { m_cancel = cancel; }
  // White's moves the search tries from this position (White to move).
  int RootMoves(std::uint64_t w, std::uint64_t b, int* out) {
    m_w = w;
    m_b = b;
    return Moves(true, out);
  }
  void SetOptions(bool mobility, bool local, bool blackOrder, bool openLeaves) {
    m_mobility = mobility;
    m_local = local;
    m_blackOrder = blackOrder;
    m_openLeaves = openLeaves;
  }

 private:
  // The key of each image of the position, kept as stones come and go.
  void Toggle(int c, int p) {
    const std::uint64_t* z = m_zob[c][p];
    for (int m = 0; m < m_mapCount; ++m) m_keys[m] ^= z[m];
  }
  std::uint64_t Key() const {
    std::uint64_t best = ~std::uint64_t{0};
    for (int m = 0; m < m_mapCount; ++m) best = std::min(best, m_keys[m]);
    return best;
  }
  std::uint64_t ChildKey(int c, int p) const {
    const std::uint64_t* z = m_zob[c][p];
    std::uint64_t best = ~std::uint64_t{0};
    for (int m = 0; m < m_mapCount; ++m) best = std::min(best, m_keys[m] ^ z[m]);
    return best;
  }
  void Play(bool white, int p) {
    if (white)
      m_w |= Bit(p);
    else
      m_b |= Bit(p);
    Toggle(white ? kWhite : kBlack, p);
  }
  void Unplay(bool white, int p) {
    if (white)
      m_w &= ~Bit(p);
    else
      m_b &= ~Bit(p);
    Toggle(white ? kWhite : kBlack, p);
  }

  Entry* Find(std::uint64_t key) {
    Entry* bucket = &m_table[key & m_mask];
    for (int i = 0; i < 4; ++i)
      if (bucket[i].key == key && (bucket[i].pn | bucket[i].dn)) return &bucket[i];
    return nullptr;
  }
  void Store(std::uint64_t key, std::uint32_t pn, std::uint32_t dn, std::uint64_t work) {
    Entry* bucket = &m_table[key & m_mask];
    Entry* slot = &bucket[0];
    for (int i = 0; i < 4; ++i) {
      if (bucket[i].key == key) {
        slot = &bucket[i];
        break;
      }
      // Keep settled entries and those that cost most; replace the cheapest open one.
      auto cost = [](const Entry& e) {
        return (e.pn | e.dn) == 0 ? 0 : (e.pn == 0 || e.dn == 0) ? e.work + (1ull << 40) : e.work;
      };
      if (cost(bucket[i]) < cost(*slot)) slot = &bucket[i];
    }
    slot->key = key;
    slot->pn = pn;
    slot->dn = dn;
    slot->work = work;
  }

  // The value of a position not yet searched: settled when the game or a threat sequence
  // decides it, else 1 / 1. whiteToMove tells whose turn it is.
  void Leaf(bool whiteToMove, std::uint32_t* pn, std::uint32_t* dn) {
    *pn = *dn = 1;
    const std::uint64_t w = m_w, b = m_b;
    if (whiteToMove) {
      if (cube4::Completing(w, b)) return void(*pn = 0), void(*dn = kInf);
      if (Pop(cube4::Completing(b, w)) >= 2 || !~(w | b)) return void(*pn = kInf), void(*dn = 0);
      if (cube4::ThreatWin(w, b, cube4::kMaxThreats, cube4::kBudget) >= 0)
        return void(*pn = 0), void(*dn = kInf);
    } else {
      if (cube4::Completing(b, w) || !~(w | b)) return void(*pn = kInf), void(*dn = 0);
      if (Pop(cube4::Completing(w, b)) >= 2) return void(*pn = 0), void(*dn = kInf);
      if (m_mobility) {
        // Black's moves left by the zone cut: each is one more position to prove, so White's
        // moves that leave Black fewest defences are tried first; none left is a proof.
        int moves[64];
        const int n = Moves(false, moves);
        if (n == 0) return void(*pn = 0), void(*dn = kInf);
        *pn = static_cast<std::uint32_t>(n);
      }
    }
  }

  // The moves searched from here: White's restricted, Black's after the zone cut.
  int Moves(bool whiteToMove, int* out) {
    const std::uint64_t w = m_w, b = m_b, free = ~(w | b);
    if (whiteToMove) {
      const std::uint64_t theirs = cube4::Completing(b, w);
      if (theirs) return out[0] = Low(theirs), 1;
      int list[64];
      const int n = std::min(cube4::RankedMoves(w, b, free, list), m_width);
      std::copy(list, list + n, out);
      return n;
    }
    const std::uint64_t mine = cube4::Completing(w, b);
    if (mine) return out[0] = Low(mine), 1;
    std::uint8_t seq[32];
    int len = 0;
    const bool zone = cube4::ThreatWin(w, b, cube4::kMaxThreats, cube4::kBudget, seq, &len) >= 0;
    std::uint64_t left = 0;
    for (std::uint64_t f = free; f; f &= f - 1) {
      const int p = Low(f);
      if (zone && cube4::ThreatReplay(w, b | Bit(p), seq, len)) continue;
      left |= Bit(p);
    }
    if (m_blackOrder) return cube4::RankedMoves(b, w, left, out);
    int n = 0;
    for (; left; left &= left - 1) out[n++] = Low(left);
    return n;
  }

  // The keys and values of the children moves[0..n) of this node (white: White to move here):
  // from the table, else as leaves.
  void Expand(bool white, const int* moves, int n, std::uint64_t* childKey, std::uint32_t* childPn,
              std::uint32_t* childDn) {
    for (int c = 0; c < n; ++c) {
      childKey[c] = ChildKey(white ? kWhite : kBlack, moves[c]);
      if (const Entry* e = Find(childKey[c])) {
        childPn[c] = e->pn;
        childDn[c] = e->dn;
        continue;
      }
      if (white)
        m_w |= Bit(moves[c]);
      else
        m_b |= Bit(moves[c]);
      Leaf(!white, &childPn[c], &childDn[c]);
      // An open leaf goes into the table only when asked: a Black node's fifty leaves would
      // crowd out the searched positions.
      if (m_openLeaves || childPn[c] == 0 || childDn[c] == 0)
        Store(childKey[c], childPn[c], childDn[c], 1);
      if (white)
        m_w &= ~Bit(moves[c]);
      else
        m_b &= ~Bit(moves[c]);
    }
  }

  void Mid(std::uint32_t thpn, std::uint32_t thdn, std::uint32_t* pnOut, std::uint32_t* dnOut) {
    ++m_nodes;
    const bool white = Pop(m_w) == Pop(m_b);
    const std::uint64_t key = Key();
    const std::uint64_t work0 = m_nodes;
    int moves[64];
    const int n = Moves(white, moves);
    if (n == 0) {
      // White without moves is a full board; Black's every move is cut.
      *pnOut = white ? kInf : 0;
      *dnOut = white ? 0 : kInf;
      Store(key, *pnOut, *dnOut, 1);
      return;
    }
    // The children's values, kept here as well as in the table: an entry the table drops is
    // not evaluated again while this node is searched.
    std::uint64_t childKey[64];
    std::uint32_t childPn[64], childDn[64];
    Expand(white, moves, n, childKey, childPn, childDn);
    std::uint32_t pn = 1, dn = 1;
    for (;;) {
      // Combine the children: at White's turn the easiest proof and the sum of disproofs, at
      // Black's the sum of proofs and the easiest disproof.
      std::uint64_t sum = 0;
      std::uint32_t best = kInf, second = kInf;
      int bestChild = -1;
      std::uint32_t bestOther = 0;
      for (int c = 0; c < n; ++c) {
        std::uint32_t cpn = childPn[c], cdn = childDn[c];
        if (const Entry* e = Find(childKey[c])) {
          cpn = e->pn;
          cdn = e->dn;
        } else if (!m_local) {
          cpn = cdn = 1;
        }
        const std::uint32_t minor = white ? cpn : cdn, major = white ? cdn : cpn;
        sum += major;
        if (minor < best) {
          second = best;
          best = minor;
          bestChild = c;
          bestOther = major;
        } else if (minor < second) {
          second = minor;
        }
      }
      const std::uint32_t total = static_cast<std::uint32_t>(std::min<std::uint64_t>(sum, kInf));
      pn = white ? best : total;
      dn = white ? total : best;
      // The move that proves a White node; the root's is the last one set. A child's proof
      // may live here alone once the table has dropped it.
      if (white && pn == 0) m_proofMove = moves[bestChild];
      if (pn >= thpn || dn >= thdn || pn == 0 || dn == 0) break;
      if (--m_untilClock <= 0) {
        m_untilClock = 1024;
        if (Clock::now() > m_deadline || (m_cancel && *m_cancel)) m_stopped = true;
      }
      if (m_stopped) break;
      // The next best child's value plus a quarter: fewer returns to this node.
      const std::uint32_t thMinor = static_cast<std::uint32_t>(
          std::min<std::uint64_t>(white ? thpn : thdn, second + second / 4 + 1));
      const std::uint64_t thMajor64 =
          static_cast<std::uint64_t>(white ? thdn : thpn) - total + bestOther;
      const std::uint32_t thMajor =
          static_cast<std::uint32_t>(std::min<std::uint64_t>(thMajor64, kInf));
      const int p = moves[bestChild];
      Play(white, p);
      std::uint32_t cpn, cdn;
      Mid(white ? thMinor : thMajor, white ? thMajor : thMinor, &cpn, &cdn);
      Unplay(white, p);
      childPn[bestChild] = cpn;
      childDn[bestChild] = cdn;
    }
    Store(key, pn, dn, m_nodes - work0 + 1);
    *pnOut = pn;
    *dnOut = dn;
  }

  std::vector<Entry> m_table;
  std::size_t m_mask;
  int m_width;
  Clock::time_point m_deadline;
  std::uint64_t m_w = 0, m_b = 0;
  int m_mapCount = 0;
  std::uint64_t m_zob[2][64][192];
  std::uint64_t m_keys[192];
  std::uint64_t m_nodes = 0;
  bool m_stopped = false;
  const std::atomic<bool>* m_cancel = nullptr;  // set when another job proved the class
  bool m_mobility = false;    // a Black-to-move leaf's proof number: its moves after the zone cut
  bool m_local = true;        // children's values kept in the node when the table drops them
  bool m_blackOrder = false;  // Black's moves tried best first (else in place order)
  bool m_openLeaves = true;   // leaves not settled are stored as well
  int m_proofMove = -1;
  int m_untilClock = 1024;  // descents left before the deadline is read again
};

}  // namespace solver
}  // namespace engine
}  // namespace cubilon
