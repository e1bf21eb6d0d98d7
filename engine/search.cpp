// Choosing a move: immediate wins and forced blocks, the threat-sequence search, alpha-beta with
// iterative deepening and a transposition table, the mirror strategy under "Lose to win", and
// the weaker levels built from the same parts.
#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>

#include "engine/book.h"
#include "engine/book4.h"
#include "engine/engine.h"
#include "engine/misere.h"

namespace cubilon {
namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMaxPly = kMaxPlaces + 8;
constexpr int kProven = kWinScore - 1000;  // scores beyond this are proven results
constexpr int kInfinity = kWinScore + 1;
// The exact ending search under "Lose to win" begins with at most this many places open to
// either side, and may use this many thousandths of the move's time.
constexpr int kEndingPlaces = 40;
constexpr int kEndingShare = 400;

enum Bound : std::uint8_t { kNone = 0, kExact = 1, kLower = 2, kUpper = 3 };

struct TTEntry {
  std::uint64_t key;
  std::int16_t score;
  std::int8_t depth;
  std::uint8_t bound;
  std::uint8_t move;
  std::uint8_t pad[3];
};
static_assert(sizeof(TTEntry) == 16, "one table entry in 16 bytes");
constexpr std::size_t kTableEntries = std::size_t{1} << 21;  // 32 MB

// A per-configuration salt, so that one table serves every lattice and rule.
std::uint64_t Salt(const Position& p) {
  return (static_cast<std::uint64_t>(p.N()) * 0x9E3779B97F4A7C15ull) ^
         (static_cast<std::uint64_t>(p.L()) * 0xC2B2AE3D27D4EB4Full) ^
         (p.GetRule() == Rule::kLoseToWin ? 0x165667B19E3779F9ull : 0);
}

struct Rng {
  std::uint64_t s;
  std::uint64_t Next() { return SplitMix64(s); }
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
};

// What a level may use.
struct Style {
  int maxDepth;       // alpha-beta iterations stop here
  int rootThreats;    // longest threat sequence tried at the root (0: none)
  int leafThreats;    // threat sequence tried at the search horizon (0: none)
  bool extendForced;  // a forced block does not use up depth
  int defaultMs;      // the level's own time
  bool reduce;        // late quiet moves searched shallower first
  int blur;           // random error added to quiet root scores (0: none)
  int width;          // places tried below the root under the normal rule (0: all)
  bool useTime;       // iterations begin until 45 % of the time is used (else they stop early)
};

}  // namespace

struct Engine::Impl {
  std::vector<TTEntry> table;
  std::atomic<bool> cancel{false};
  std::atomic<bool> running{false};
  const std::atomic<bool>* stop = nullptr;  // the caller's flag of this search, if any
  bool Cancelled() const {
    return cancel.load(std::memory_order_relaxed) ||
           (stop != nullptr && stop->load(std::memory_order_relaxed));
  }

  Position pos;
  Style style{};
  std::uint64_t salt = 0;
  bool normal = true;
  // Level 4 under "Lose to win" from 4 x 4 x 4 up: its own order, judgement and ending.
  bool misere4 = false;
  bool stopped = false;
  std::uint64_t nodes = 0;
  std::uint64_t nodeLimit = 0;
  // hardEnd: the search stops; targetEnd: no iteration is begun that would likely end after
  // it; softEnd: none is begun at all.
  Clock::time_point start, hardEnd, targetEnd, softEnd;
  // The next iteration is expected to take growthMin..growthMax times the last one.
  double growthMin = 5, growthMax = 15;
  int killers[kMaxPly][2];
  int history[2][kMaxPlaces];
  Rng rng{0};
  bool noise = false;

  // Exact search on 3 x 3 x 3 under "Lose to win", on a table of its own (8 MB).
  std::vector<std::uint64_t> cube3Table;
  Cube3Misere cube3;
  // Exact ending search under "Lose to win" on the larger lattices (8 MB).
  misere::Ending ending{std::size_t{1} << 19};

  SearchResult Choose(const Position& position, const SearchOptions& options);

  Impl()
      : table(kTableEntries),
        cube3Table(std::size_t{1} << 20),
        cube3(cube3Table.data(), cube3Table.size()) {
    cube3.SetStop([this] { return Cancelled() || Clock::now() >= hardEnd; });
    ending.SetStop([this] {
      return Cancelled() || Clock::now() >= hardEnd ||
             (nodeLimit && nodes + ending.nodes >= nodeLimit);
    });
  }

  bool Poll() {
    if (stopped) return true;
    if ((++nodes & 127) == 0) {
      if (Cancelled() || Clock::now() >= hardEnd) stopped = true;
    }
    if (nodeLimit && nodes >= nodeLimit) stopped = true;
    return stopped;
  }

  TTEntry& Slot(std::uint64_t key) { return table[key & (kTableEntries - 1)]; }

  // ---- evaluation ----------------------------------------------------------------------------
  int Evaluate() {
    const int m = pos.ToMove(), o = 1 - m;
    if (normal) {
      // Lines still open for a colour, weighted by their stones; the mover's count a little more
      // since it moves first.
      const int v = (pos.LineScore(m) * 5 - pos.LineScore(o) * 4) / 16;
      return std::max(-kProven + 1, std::min(kProven - 1, v));
    }
    if (misere4) return misere::Evaluate(pos);
    // Under "Lose to win" a place that completes a line is closed to its owner. Places only the
    // mover may still take are a reserve; the common places run out in turn, and whoever must
    // move when they are gone needs the larger reserve.
    const Bits freeSet = pos.FreePlaces();
    const Bits mine = pos.Completing(m), theirs = pos.Completing(o);
    const int reserveMine = (theirs & ~mine).Count();
    const int reserveTheirs = (mine & ~theirs).Count();
    const int common = (freeSet & ~(mine | theirs)).Count();
    int v = 60 * (reserveMine - reserveTheirs) + ((common % 2 == 0) ? -25 : 25);
    v -= (pos.LineScore(m) - pos.LineScore(o)) / 32;
    return v;
  }

  // ---- threat sequences (normal rule) --------------------------------------------------------
  // Can the mover force a win by moves that each leave a line one short, so that every reply is
  // forced, until a move leaves two such lines? On success *first is the sequence's first move.
  bool Threats(int depthLeft, int* first) {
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

  // ---- alpha-beta ----------------------------------------------------------------------------
  int OrderValue(int p, int m) const {
    const int o = 1 - m;
    if (normal) {
      int v = pos.PlaceScore(m, p) + pos.PlaceScore(o, p);
      if (pos.Threatening(m).Test(p)) v += 400;
      if (pos.Threatening(o).Test(p)) v += 300;
      return v;
    }
    if (misere4) return misere::OrderValue(pos, p, m);
    int v = -pos.PlaceScore(m, p) - pos.PlaceScore(o, p) / 2;
    if (pos.Completing(o).Test(p)) v -= 2000;  // the mover's reserve: keep it for later
    return v;
  }

  int Search(int depth, int alpha, int beta, int ply) {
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

    // Mate-distance bounds: nothing here can beat a win found nearer the root.
    alpha = std::max(alpha, -(kWinScore - ply));
    beta = std::min(beta, kWinScore - ply - 1);
    if (alpha >= beta) return alpha;

    const std::uint64_t key = pos.Key() ^ salt;
    TTEntry& slot = Slot(key);
    int ttMove = -1;
    if (slot.key == key && slot.bound != kNone) {
      ttMove = slot.move;
      if (slot.depth >= depth) {
        int v = slot.score;
        if (v > kProven) v -= ply;
        if (v < -kProven) v += ply;
        if (slot.bound == kExact) return v;
        if (slot.bound == kLower && v >= beta) return v;
        if (slot.bound == kUpper && v <= alpha) return v;
      }
    }

    int list[kMaxPlaces], value[kMaxPlaces], n = 0;
    for (int w = 0; w < 4; ++w)
      for (std::uint64_t bits = moves.w[w]; bits; bits &= bits - 1) {
        const int p = w * 64 + __builtin_ctzll(bits);
        int v = OrderValue(p, m) + history[m][p];
        if (p == ttMove)
          v = 1 << 29;
        else if (p == killers[ply][0])
          v += 1 << 24;
        else if (p == killers[ply][1])
          v += 1 << 23;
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

    // Below the root only the most promising places are tried. A win found among them is
    // still a win; a loss is not proven, since a place left out might have saved the game.
    bool truncated = false;
    if (normal && style.width > 0 && n > style.width) {
      n = style.width;
      truncated = true;
    }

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
        const bool quiet = !pos.Completing(m).Any() && value[a] < (1 << 23);
        v = alpha + 1;
        // (Not under "Lose to win", where the ordering knows too little for it.)
        if (style.reduce && normal && quiet && depth >= 3 && a >= 3)
          v = -Search(depth - 2, -alpha - 1, -alpha, ply + 1);
        // Level 4 under "Lose to win" orders well enough for it past the first few places.
        if (misere4 && depth >= 3 && a >= 4 && value[a] < (1 << 23))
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
        if (killers[ply][0] != p) {
          killers[ply][1] = killers[ply][0];
          killers[ply][0] = p;
        }
        history[m][p] = std::min(history[m][p] + depth * depth, 1 << 20);
        break;
      }
    }

    if (truncated && best < -kProven) best = -kProven;
    int stored = best;
    if (stored > kProven) stored += ply;
    if (stored < -kProven) stored -= ply;
    slot.key = key;
    slot.score = static_cast<std::int16_t>(stored);
    slot.depth = static_cast<std::int8_t>(std::min(depth, 127));
    slot.bound = best <= alphaStart ? kUpper : (best >= beta ? kLower : kExact);
    slot.move = static_cast<std::uint8_t>(bestMove);
    return best;
  }

  // Iterative deepening over the root moves. Returns the best move of the deepest finished
  // iteration; *score and *depth report it.
  int Root(const Bits& allowed, int* score, int* depthDone) {
    const int m = pos.ToMove();
    int list[kMaxPlaces], value[kMaxPlaces], n = 0;
    for (int p = 0; p < pos.Geo().places; ++p)
      if (allowed.Test(p)) {
        list[n] = p;
        value[n] = OrderValue(p, m) + (noise ? rng.Below(64) : 0);
        ++n;
      }
    for (int a = 1; a < n; ++a)
      for (int b = a; b > 0 && value[b - 1] < value[b]; --b) {
        std::swap(list[b], list[b - 1]);
        std::swap(value[b], value[b - 1]);
      }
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
        // A partial iteration still counts when its first (previous best) move was searched.
        bestMove = list[iterBest];
        bestScore = iterScore;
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
};

namespace {

// Under "Lose to win" point reflection through the centre never completes a line first for the
// player who keeps the board symmetric: Black on an even lattice, and on an odd lattice with
// edge-to-edge lines whoever holds the centre. Returns the reflecting answer (the centre first,
// when it is free and the rest is symmetric) while the position allows one, else -1.
int MirrorMove(const Position& pos) {
  if (pos.GetRule() != Rule::kLoseToWin) return -1;
  const Geometry& g = pos.Geo();
  const int m = pos.ToMove();
  const bool odd = (g.n % 2) == 1;
  if (odd ? g.len != g.n : m != kBlack) return -1;
  const int centre = odd ? g.places / 2 : -1;
  int unanswered = -1;
  if (!odd || pos.Owner(centre) >= 0) {
    if (odd && pos.Owner(centre) != m) return -1;
    if (pos.MoveCount() == 0) return -1;
    unanswered = g.Index(pos.MoveAt(pos.MoveCount() - 1));
    if (pos.Owner(g.Reflect(unanswered)) >= 0) return -1;
  }
  for (int q = 0; q < g.places; ++q) {
    if (q == centre || q == unanswered || pos.Owner(q) < 0) continue;
    if (pos.Owner(g.Reflect(q)) != 1 - pos.Owner(q)) return -1;
  }
  return unanswered >= 0 ? g.Reflect(unanswered) : centre;
}

Style LevelStyle(int level, bool reference) {
  if (reference) return Style{64, 0, 0, false, 300, false, 0, 0, true};
  switch (level) {
    case 1:
      return Style{1, 0, 0, false, 20, false, 0, 0, false};
    case 2:
      return Style{1, 0, 0, false, 50, false, 12, 0, false};
    case 3:
      return Style{2, 0, 2, true, 90, false, 0, 0, false};
    default:
      return Style{64, 24, 2, true, 190, true, 0, 20, true};
  }
}

}  // namespace

Engine::Engine() : m_impl(new Impl) {}
Engine::~Engine() = default;

void Engine::Cancel() { m_impl->cancel.store(true, std::memory_order_relaxed); }
bool Engine::Running() const { return m_impl->running.load(); }

namespace {

// Full strength as White on 4 x 4 x 4, L 4, normal rule plays the offline solver's strategy:
// the corner opening, then a win, a block, a threat sequence or the stored move. Positions off
// that strategy (another opening, a reply class not yet proven) fall back to the search.
bool ProvenCube4Move(const Position& position, const SearchOptions& options, SearchResult* out) {
  if (options.level < 4 || options.reference || position.N() != 4 || position.L() != 4 ||
      position.GetRule() != Rule::kNormal || position.ToMove() != kWhite || position.Decided() ||
      position.Full())
    return false;
  const char* how = "opening";
  const int place = position.MoveCount() == 0 ? 0 : cube4::WhiteMove(position, &how);
  if (place < 0 || position.Owner(place) != -1) return false;
  // A block alone proves nothing off the stored strategy, and the search finds it as well.
  const std::string source = how;
  if (source == "block") return false;
  out->hasMove = true;
  out->move = position.Geo().At(place);
  out->how = how;
  // A win now, a threat sequence and the stored strategy are proven wins; the opening is not.
  out->proven = source != "opening";
  out->score = source == "win" ? kWinScore - 1 : (out->proven ? kWinScore - 100 : 0);
  return true;
}

}  // namespace

SearchResult Engine::Choose(const Position& position, const SearchOptions& options) {
  m_impl->cancel.store(false, std::memory_order_relaxed);
  SearchResult proven;
  if (ProvenCube4Move(position, options, &proven)) return proven;
  m_impl->running.store(true);
  const SearchResult r = m_impl->Choose(position, options);
  m_impl->running.store(false);
  return r;
}

SearchResult Engine::Impl::Choose(const Position& position, const SearchOptions& options) {
  Impl& s = *this;
  SearchResult result;
  s.start = Clock::now();
  s.stop = options.stop;
  if (!position.Geo().places || position.Decided() || position.Full()) return result;

  const int level = std::max(1, std::min(4, options.level));
  s.style = LevelStyle(level, options.reference);
  const int ms = options.moveTimeMs > 0 ? options.moveTimeMs : s.style.defaultMs;
  s.hardEnd = s.start + std::chrono::milliseconds(ms);
  s.targetEnd = s.start + std::chrono::microseconds(std::max(1000, ms * 333));
  s.softEnd = s.start + std::chrono::microseconds(std::max(1000, ms * 200));
  s.growthMin = 5;
  s.growthMax = 15;
  if (s.style.useTime) {
    // Iterations begin until 45 % of the time is used; the last may be cut short, and it
    // still counts once its first move, the previous best, has been searched.
    s.targetEnd = s.hardEnd;
    s.softEnd = s.start + std::chrono::microseconds(std::max(1000, ms * 450));
    s.growthMin = s.growthMax = 1;
  }
  s.pos = position;
  s.salt = Salt(position);
  s.normal = position.GetRule() == Rule::kNormal;
  s.misere4 = !s.normal && level == 4 && !options.reference && position.N() >= 4;
  s.stopped = false;
  s.nodes = 0;
  s.nodeLimit = options.nodeLimit;
  s.noise = options.seed != 0;
  s.rng.s = options.seed ? options.seed ^ (position.Key() * 0x2545F4914F6CDD1Dull) : 1;
  for (auto& k : s.killers) k[0] = k[1] = -1;
  std::memset(s.history, 0, sizeof s.history);

  Position& pos = s.pos;
  const Geometry& g = pos.Geo();
  const int m = pos.ToMove(), o = 1 - m;
  auto finish = [&](int p, const char* how, int score, bool proven) {
    result.hasMove = true;
    result.move = g.At(p);
    result.how = how;
    result.score = score;
    result.proven = proven;
    result.nodes = s.nodes;
    result.ms = std::chrono::duration<double, std::milli>(Clock::now() - s.start).count();
    return result;
  };
  const Bits freeSet = pos.FreePlaces();

  // Level 1 plays from the look of the places, with mistakes: it takes an immediate win nine
  // times in ten, blocks half the time, and otherwise picks among its favourite places.
  if (level == 1 && !options.reference) {
    if (s.normal) {
      if (pos.Completing(m).Any() && s.rng.Below(10) < 9)
        return finish(pos.Completing(m).First(), "win", 0, false);
      if (pos.Completing(o).Any() && s.rng.Below(2) == 0)
        return finish(pos.Completing(o).First(), "block", 0, false);
    }
    Bits pool = freeSet;
    if (!s.normal && (freeSet & ~pos.Completing(m)).Any() && s.rng.Below(10) < 8)
      pool = freeSet & ~pos.Completing(m);
    int list[kMaxPlaces], value[kMaxPlaces], n = 0;
    for (int p = 0; p < g.places; ++p)
      if (pool.Test(p)) list[n] = p, value[n] = s.OrderValue(p, m) + s.rng.Below(40), ++n;
    int pick = 0;
    const int top = std::min(n, 6);
    // The six best-looking places, one of them at random.
    for (int a = 0; a < top; ++a)
      for (int b = a + 1; b < n; ++b)
        if (value[b] > value[a]) std::swap(value[a], value[b]), std::swap(list[a], list[b]);
    pick = s.rng.Below(top);
    return finish(list[pick], "look", 0, false);
  }

  if (s.normal) {
    if (pos.Completing(m).Any())
      return finish(pos.Completing(m).First(), "win", kWinScore - 1, true);
    if (pos.Completing(o).Count() == 1) {
      // Forced; still searched below when deeper levels want a score, but the move is fixed.
      const int block = pos.Completing(o).First();
      return finish(block, "block", 0, false);
    }
    if (pos.Completing(o).Count() >= 2)
      return finish(pos.Completing(o).First(), "lost", -kWinScore + 2, true);
  }

  // Known openings: the centre of the 3 x 3 x 3 lattice is White's only winning first move.
  if (g.n == 3 && pos.MoveCount() == 0 && level >= 3)
    return finish(g.places / 2, "opening", 0, false);

  Bits allowed = freeSet;
  if (!s.normal) {
    const Bits safe = freeSet & ~pos.Completing(m);
    if (!safe.Any()) return finish(freeSet.First(), "lost", -kWinScore + 1, true);
    if (safe.Count() == 1) return finish(safe.First(), "only", 0, false);
    allowed = safe;
  }

  if (level >= 3 && !options.reference) {
    const int stored = BookMove(pos);
    if (stored >= 0) return finish(stored, "book", kWinScore - 100, true);
    if (g.n == 3 && g.len == 3 && !s.normal && MirrorMove(pos) < 0) {
      // Past the stored table the small lattice is searched to the end, with all the time
      // (at the level's own time a little more than the search gets: such a search rarely
      // needs it, and then nothing else would find the win).
      s.cube3.stopped = false;
      const auto saved = s.hardEnd;
      s.hardEnd = s.start + std::chrono::milliseconds(
                                level == 4 && options.moveTimeMs <= 0 ? std::max(ms, 600) : ms);
      const int won = s.cube3.WinningMove(pos);
      s.hardEnd = saved;
      if (won >= 0) return finish(won, "solved", kWinScore - 100, true);
    }
  }

  const int mirror = (level >= 3 && !options.reference) ? MirrorMove(pos) : -1;
  if (mirror >= 0 && g.n == 3) return finish(mirror, "mirror", 0, false);

  if (s.normal && s.style.rootThreats > 0) {
    // Threat sequences of growing length, in part of the time.
    const auto saved = s.hardEnd;
    s.hardEnd = s.start + std::chrono::milliseconds(std::max(1, ms / 16));
    for (int d = 1; d <= s.style.rootThreats && !s.stopped; ++d) {
      int first;
      if (s.Threats(d, &first)) {
        s.hardEnd = saved;
        return finish(first, "threats", kWinScore - 2 * d - 1, true);
      }
    }
    s.hardEnd = saved;
    s.stopped = s.Cancelled() || (s.nodeLimit && s.nodes >= s.nodeLimit);
  }

  if (s.misere4) {
    // Few places left that either side may take: an exact search, in part of the time,
    // settles whether one of them wins.
    const Bits closed = pos.Completing(m) & pos.Completing(o);
    if ((freeSet & ~closed).Count() <= kEndingPlaces) {
      const auto saved = s.hardEnd;
      s.hardEnd = s.start + std::chrono::microseconds(std::max(1000, ms * kEndingShare));
      bool settled = false;
      const int won = s.ending.WinningMove(pos, &settled);
      s.nodes += s.ending.nodes;
      s.hardEnd = saved;
      if (won >= 0) return finish(won, "ending", kWinScore - 100, true);
    }
  }

  int score = 0, depth = 0;
  int best = s.Root(allowed, &score, &depth);
  result.depth = depth;
  if (mirror >= 0 && score <= kProven) return finish(mirror, "mirror", score, false);
  return finish(best, "search", score, score > kProven || score < -kProven);
}

}  // namespace engine
}  // namespace cubilon
