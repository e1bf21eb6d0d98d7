// The search's move order: values of places, and the sorts at inner nodes and at the root.
#include "engine/ordering.h"

#include <algorithm>
#include <cstring>

#include "engine/misere.h"

namespace cubilon {
namespace engine {

namespace {

// The value of place p for mover m under one judgement, a template so that the sorts choose
// the judgement once per list rather than once per place.
template <Judgement kJudgement>
inline int PlaceValue(const Position& pos, int p, int m) {
  if constexpr (kJudgement == Judgement::kNormal) {
    // The lines through p, for both colours; making or stopping a line one short first.
    const int o = 1 - m;
    int v = pos.PlaceScore(m, p) + pos.PlaceScore(o, p);
    if (pos.Threatening(m).Test(p)) v += 400;
    if (pos.Threatening(o).Test(p)) v += 300;
    return v;
  } else if constexpr (kJudgement == Judgement::kLoseToWin) {
    return misere::PlainOrderValue(pos, p, m);
  } else {
    return misere::OrderValue(pos, p, m);
  }
}

// The places of moves with their values: the history's share added, the table's move and the
// killers raised above the rest. Returns their number.
template <Judgement kJudgement>
int Fill(const Position& pos, const Bits& moves, int m, int ttMove, const int killers[2],
         const int history[kMaxPlaces], int list[kMaxPlaces], int value[kMaxPlaces]) {
  int n = 0;
  for (int w = 0; w < 4; ++w)
    for (std::uint64_t bits = moves.w[w]; bits; bits &= bits - 1) {
      const int p = w * 64 + __builtin_ctzll(bits);
      int v = PlaceValue<kJudgement>(pos, p, m) + history[p];
      if (p == ttMove)
        v = MoveOrder::kTableMove;
      else if (p == killers[0])
        v += MoveOrder::kFirstKiller;
      else if (p == killers[1])
        v += MoveOrder::kSecondKiller;
      list[n] = p;
      value[n] = v;
      ++n;
    }
  return n;
}

// Insertion sort of list by value, best first, places of equal value in their order: the lists
// are short and mostly ordered already.
void SortByValue(int n, int list[kMaxPlaces], int value[kMaxPlaces]) {
  for (int a = 1; a < n; ++a) {
    const int p = list[a], v = value[a];
    int b = a;
    for (; b > 0 && value[b - 1] < v; --b) {
      list[b] = list[b - 1];
      value[b] = value[b - 1];
    }
    list[b] = p;
    value[b] = v;
  }
}

}  // namespace

int MoveOrder::Value(const Position& pos, Judgement judgement, int p, int m) {
  switch (judgement) {
    case Judgement::kNormal:
      return PlaceValue<Judgement::kNormal>(pos, p, m);
    case Judgement::kLoseToWin:
      return PlaceValue<Judgement::kLoseToWin>(pos, p, m);
    case Judgement::kLoseToWinFull:
      return PlaceValue<Judgement::kLoseToWinFull>(pos, p, m);
  }
  return 0;
}

void MoveOrder::Clear() {
  for (auto& k : m_killers) k[0] = k[1] = -1;
  std::memset(m_history, 0, sizeof m_history);
}

int MoveOrder::Sort(const Position& pos, Judgement judgement, const Bits& moves, int m, int ttMove,
                    int ply, int list[kMaxPlaces], int value[kMaxPlaces]) const {
  const int* killers = m_killers[ply];
  const int* history = m_history[m];
  int n = 0;
  switch (judgement) {
    case Judgement::kNormal:
      n = Fill<Judgement::kNormal>(pos, moves, m, ttMove, killers, history, list, value);
      break;
    case Judgement::kLoseToWin:
      n = Fill<Judgement::kLoseToWin>(pos, moves, m, ttMove, killers, history, list, value);
      break;
    case Judgement::kLoseToWinFull:
      n = Fill<Judgement::kLoseToWinFull>(pos, moves, m, ttMove, killers, history, list, value);
      break;
  }
  SortByValue(n, list, value);
  return n;
}

int MoveOrder::SortRoot(const Position& pos, Judgement judgement, const Bits& allowed, bool noise,
                        Rng& rng, int list[kMaxPlaces], int value[kMaxPlaces]) {
  const int m = pos.ToMove();
  int n = 0;
  for (int p = 0; p < pos.Geo().places; ++p)
    if (allowed.Test(p)) {
      list[n] = p;
      value[n] = Value(pos, judgement, p, m) + (noise ? rng.Below(64) : 0);
      ++n;
    }
  SortByValue(n, list, value);
  return n;
}

void MoveOrder::CutOff(int ply, int m, int p, int depth) {
  if (m_killers[ply][0] != p) {
    m_killers[ply][1] = m_killers[ply][0];
    m_killers[ply][0] = p;
  }
  m_history[m][p] = std::min(m_history[m][p] + depth * depth, 1 << 20);
}

}  // namespace engine
}  // namespace cubilon
