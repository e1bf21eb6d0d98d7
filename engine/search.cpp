// The search: threat sequences, and alpha-beta with iterative deepening.
// It settles every choice that no move source settled before it (choose.cpp).
#include "engine/search.h"

#include <algorithm>

namespace cubilon {
namespace engine {

namespace {
constexpr int kInfinity = kWinScore + 1;
}  // namespace

bool Engine::Impl::Poll() {
  if (stopped) return true;
  if ((++nodes & 127) == 0) {
    if (Cancelled() || Clock::now() >= hardEnd) stopped = true;
  }
  if (nodeLimit && nodes >= nodeLimit) stopped = true;
  return stopped;
}

int Engine::Impl::Evaluate() {
  if (normal) {
    // Lines still open for a colour, weighted by their stones; the mover's count a little more
    // since it moves first.
    const int m = pos.ToMove(), o = 1 - m;
    const int v = (pos.LineScore(m) * 5 - pos.LineScore(o) * 4) / 16;
    return std::max(-kProven + 1, std::min(kProven - 1, v));
  }
  return misere4 ? misere::Evaluate(pos) : misere::PlainEvaluate(pos);
}

bool Engine::Impl::Threats(int depthLeft, int* first) {
  if (Poll()) return false;
  const int a = pos.ToMove(), d = 1 - a;
  const Bits win = pos.Completing(a);
  if (win.Any()) return *first = win.First(), true;
  const Bits theirs = pos.Completing(d);
  const int forcedCount = theirs.Count();
  if (forcedCount >= 2 || depthLeft <= 0) return false;
  Bits candidates = pos.Threatening(a);
  if (forcedCount == 1) candidates = candidates & theirs;
  for (int w = 0; w < 4; ++w)
    for (std::uint64_t bits = candidates.w[w]; bits; bits &= bits - 1) {
      const int p = w * 64 + __builtin_ctzll(bits);
      pos.PlayIndex(p);
      bool won = false;
      if (!pos.Completing(d).Any()) {
        const Bits made = pos.Completing(a);
        const int count = made.Count();
        if (count >= 2) {
          won = true;
        } else if (count == 1) {
          pos.PlayIndex(made.First());
          int dummy;
          won = Threats(depthLeft - 1, &dummy);
          pos.Undo();
        }
      }
      pos.Undo();
      if (won) return *first = p, true;
      if (stopped) return false;
    }
  return false;
}

int Engine::Impl::Search(int depth, int alpha, int beta, int ply) {
  // 1. The end of the game, forced moves and the horizon.
  if (Poll()) return 0;
  const int m = pos.ToMove(), o = 1 - m;
  if (pos.Decided()) return normal ? -(kWinScore - ply) : (kWinScore - ply);
  if (pos.Full()) return 0;
  const Bits freeSet = pos.FreePlaces();
  Bits moves;
  if (normal) {
    if (pos.Completing(m).Any()) return kWinScore - ply - 1;
    const Bits theirs = pos.Completing(o);
    const int count = theirs.Count();
    if (count >= 2) return -(kWinScore - ply - 2);
    if (count == 1) {
      pos.PlayIndex(theirs.First());
      const int v = -Search(style.extendForced ? depth : depth - 1, -beta, -alpha, ply + 1);
      pos.Undo();
      return v;
    }
    if (depth <= 0) {
      if (style.leafThreats > 0 && pos.Threatening(m).Any()) {
        int first;
        if (Threats(style.leafThreats, &first)) return kWinScore - ply - 3;
      }
      return Evaluate();
    }
    moves = freeSet;
  } else {
    moves = freeSet & ~pos.Completing(m);
    if (!moves.Any()) return -(kWinScore - ply - 1);
    if (depth <= 0) return Evaluate();
  }

  // 2. Mate-distance bounds: nothing here can beat a win found nearer the root.
  alpha = std::max(alpha, -(kWinScore - ply));
  beta = std::min(beta, kWinScore - ply - 1);
  if (alpha >= beta) return alpha;

  // 3. The transposition table: a settled score, or at least the best move it knows.
  const std::uint64_t key = pos.Key() ^ salt;
  int ttMove, known;
  if (table.Probe(key, depth, alpha, beta, ply, &ttMove, &known)) return known;

  // 4. The moves in order. Below the root only the most promising places are tried under the
  // normal rule when the level says so: a win found among them is still a win; a loss is not
  // proven, since a place left out might have saved the game.
  int list[kMaxPlaces], value[kMaxPlaces];
  int n = order.Sort(pos, judgement, moves, m, ttMove, ply, list, value);
  bool truncated = false;
  if (normal && style.width > 0 && n > style.width) {
    n = style.width;
    truncated = true;
  }

  // 5. Principal variation search over them.
  const int alphaStart = alpha;
  int best = -kInfinity, bestMove = list[0];
  for (int a = 0; a < n; ++a) {
    const int p = list[a];
    pos.PlayIndex(p);
    int v;
    if (a == 0) {
      v = -Search(depth - 1, -beta, -alpha, ply + 1);
    } else {
      // Late moves that neither threaten nor answer a threat are first searched a ply
      // shallower; only one that looks better than the best so far is searched in full.
      const bool quiet = !pos.Completing(m).Any() && MoveOrder::Quiet(value[a]);
      v = alpha + 1;
      // (Not under "Lose to win", where the ordering knows too little for it.)
      if (style.reduce && normal && quiet && depth >= 3 && a >= 3)
        v = -Search(depth - 2, -alpha - 1, -alpha, ply + 1);
      // Level 4 under "Lose to win" orders well enough for it past the first few places.
      if (misere4 && depth >= 3 && a >= 4 && MoveOrder::Quiet(value[a]))
        v = -Search(depth - 2, -alpha - 1, -alpha, ply + 1);
      if (v > alpha) v = -Search(depth - 1, -alpha - 1, -alpha, ply + 1);
      if (v > alpha && v < beta) v = -Search(depth - 1, -beta, -alpha, ply + 1);
    }
    pos.Undo();
    if (stopped) return 0;
    if (v > best) {
      best = v;
      bestMove = p;
    }
    if (v > alpha) alpha = v;
    if (alpha >= beta) {
      order.CutOff(ply, m, p, depth);
      break;
    }
  }

  // 6. The result into the table.
  if (truncated && best < -kProven) best = -kProven;
  table.Store(key, depth, best, alphaStart, beta, ply, bestMove);
  return best;
}

int Engine::Impl::Root(const Bits& allowed, int* score, int* depthDone) {
  int list[kMaxPlaces], value[kMaxPlaces];
  const int n = MoveOrder::SortRoot(pos, judgement, allowed, noise, rng, list, value);
  int bestMove = list[0], bestScore = 0;
  *depthDone = 0;
  const int remaining = pos.Geo().places - pos.MoveCount();
  Clock::time_point iterationStart = Clock::now();
  double lastTook = 0;
  for (int depth = 1; depth <= std::min(style.maxDepth, remaining); ++depth) {
    int alpha = -kInfinity, iterBest = -1, iterScore = -kInfinity;
    for (int a = 0; a < n; ++a) {
      pos.PlayIndex(list[a]);
      int v;
      if (a == 0) {
        v = -Search(depth - 1, -kInfinity, -alpha, 1);
      } else {
        v = -Search(depth - 1, -alpha - 1, -alpha, 1);
        if (v > alpha && !stopped) v = -Search(depth - 1, -kInfinity, -alpha, 1);
      }
      pos.Undo();
      if (stopped) break;
      // Level 2 misjudges quiet positions a little; proven results it sees as they are.
      if (style.blur > 0 && v < kProven && v > -kProven) v += rng.Below(style.blur);
      value[a] = v;
      if (v > iterScore) {
        iterScore = v;
        iterBest = a;
      }
      if (v > alpha) alpha = v;
    }
    if (stopped && iterBest < 0) break;
    if (iterBest >= 0) {
      // A partial iteration still counts when its first (previous best) move was searched. A
      // win it found is proven; a loss is not, since a move it did not reach may hold.
      bestMove = list[iterBest];
      bestScore = stopped ? std::max(iterScore, -kProven) : iterScore;
      if (!stopped) *depthDone = depth;
      // The best move first for the next iteration.
      const int p = list[iterBest], v = value[iterBest];
      for (int b = iterBest; b > 0; --b) list[b] = list[b - 1], value[b] = value[b - 1];
      list[0] = p;
      value[0] = v;
    }
    if (stopped) break;
    if (bestScore > kProven || bestScore < -kProven) break;  // settled
    // Stop when the next iteration, judged by how the last ones grew, would not finish.
    const Clock::time_point now = Clock::now();
    const double took = std::chrono::duration<double>(now - iterationStart).count();
    const double growth =
        lastTook > 0 ? std::max(growthMin, std::min(growthMax, took / lastTook)) : 6.0;
    const double left = std::chrono::duration<double>(targetEnd - now).count();
    if (now >= softEnd || took * growth > left) break;
    lastTook = took;
    iterationStart = now;
  }
  *score = bestScore;
  return bestMove;
}

}  // namespace engine
}  // namespace cubilon
