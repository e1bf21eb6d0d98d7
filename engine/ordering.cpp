// The search's move order: values of places, and the sorts at inner nodes and at the root.
#include "engine/ordering.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/misere.h"

namespace cubilon {
namespace engine {

int MoveOrder::Value(const Position& pos, Judgement judgement, int p, int m) {
  switch (judgement) {
    case Judgement::kNormal: {
      // The lines through p, for both colours; making or stopping a line one short first.
      const int o = 1 - m;
      int v = pos.PlaceScore(m, p) + pos.PlaceScore(o, p);
      if (pos.Threatening(m).Test(p)) v += 400;
      if (pos.Threatening(o).Test(p)) v += 300;
      return v;
    }
    case Judgement::kLoseToWin:
      return misere::PlainOrderValue(pos, p, m);
    case Judgement::kLoseToWinFull:
      return misere::OrderValue(pos, p, m);
  }
  return 0;
}

void MoveOrder::Clear() {
  for (auto& k : m_killers) k[0] = k[1] = -1;
  std::memset(m_history, 0, sizeof m_history);
}

int MoveOrder::Sort(const Position& pos, Judgement judgement, const Bits& moves, int m, int ttMove,
                    int ply, int list[kMaxPlaces], int value[kMaxPlaces]) const {
  int n = 0;
  for (int w = 0; w < 4; ++w)
    for (std::uint64_t bits = moves.w[w]; bits; bits &= bits - 1) {
      const int p = w * 64 + __builtin_ctzll(bits);
      int v = Value(pos, judgement, p, m) + m_history[m][p];
      if (p == ttMove)
        v = kTableMove;
      else if (p == m_killers[ply][0])
        v += kFirstKiller;
      else if (p == m_killers[ply][1])
        v += kSecondKiller;
      list[n] = p;
      value[n] = v;
      ++n;
    }
  // Insertion sort, best first: the lists are short and mostly ordered already.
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
  for (int a = 1; a < n; ++a)
    for (int b = a; b > 0 && value[b - 1] < value[b]; --b) {
      std::swap(list[b], list[b - 1]);
      std::swap(value[b], value[b - 1]);
    }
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
