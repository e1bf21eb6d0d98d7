// Choosing a move: the level styles, and the move sources tried in turn before the search.
// The sources: the stored strategies, immediate wins and forced blocks, the mirror strategy under
// "Lose to win", the exact searches.
#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/cube3.h"
#include "engine/cube4.h"
#include "engine/search.h"

namespace cubilon {
namespace engine {

namespace {

// The exact ending search under "Lose to win" may use this many thousandths of the move's time
// once at most kEndingPlaces places are open to either side, and kEndingProbe thousandths before:
// how far from the end it settles depends on the lattice and the length (with lines of two it
// often settles with twice as many places open, with lines of six with half as many).
constexpr int kEndingPlaces = 40;
constexpr int kEndingShare = 400;
constexpr int kEndingProbe = 100;

// What each level may use: levels 1 to 4, then the reference opponent.
// clang-format off
constexpr Style kStyles[5] = {
  // maxDepth rootThreats leafThreats extendForced defaultMs reduce blur width useTime
  {  1,       0,          0,          false,         20,     false,  0,   0,   false},  // 1
  {  1,       0,          0,          false,         50,     false, 12,   0,   false},  // 2
  {  2,       0,          2,          true,          90,     false,  0,   0,   false},  // 3
  { 64,      24,          2,          true,         190,     true,   0,  20,   true },  // 4
  { 64,       0,          0,          false,        300,     false,  0,   0,   true },  // ref
};
// clang-format on

// Under "Lose to win" a player who keeps the board symmetric under a map of the lattice onto
// itself, each stone's image a stone of the other colour, never completes a line first: its
// stone completing a line would mean the other's stone before it completed the image line. That
// holds for point reflection through the centre for Black on an even lattice, and on an odd
// lattice with edge-to-edge lines for whoever holds the centre. Returns the reflecting answer
// (the centre first, when it is free and the rest is symmetric) while the position allows one,
// else -1.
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

// Where no full board is free of lines, not losing is winning, and Black on an even lattice may
// keep the board symmetric under any map that is its own inverse and moves every place (the
// reflections in the middle planes, the half turns, point reflection, ...): whenever one stone
// of White's alone lacks its image, the image answers it, whichever stone it is. Returns that
// answer for the first map that allows one, else -1.
int SymmetricAnswer(const Position& pos) {
  const Geometry& g = pos.Geo();
  if (pos.GetRule() != Rule::kLoseToWin || g.n % 2 != 0 || pos.ToMove() != kBlack) return -1;
  for (const std::vector<std::uint8_t>& map : g.symmetries) {
    bool usable = true;
    for (int q = 0; q < g.places && usable; ++q) usable = map[q] != q && map[map[q]] == q;
    if (!usable) continue;
    int answer = -1;
    for (int q = 0; q < g.places && usable; ++q) {
      const int c = pos.Owner(q);
      if (c < 0 || pos.Owner(map[q]) == 1 - c) continue;
      usable = c == kWhite && pos.Owner(map[q]) < 0 && answer < 0;
      answer = map[q];
    }
    if (usable && answer >= 0) return answer;
  }
  return -1;
}

// A deadline of its own for one step of a choice. On leaving the step the move's deadline is
// back, and a stop that only the step's deadline caused is forgotten, so the steps after it
// still get their time.
class StepDeadline {
 public:
  StepDeadline(Engine::Impl& s, Clock::time_point end) : m_s(s), m_saved(s.hardEnd) {
    s.hardEnd = end;
  }
  ~StepDeadline() {
    m_s.hardEnd = m_saved;
    m_s.stopped = m_s.stopped && (m_s.Cancelled() || m_s.NodeLimitReached());
  }
  StepDeadline(const StepDeadline&) = delete;
  StepDeadline& operator=(const StepDeadline&) = delete;

 private:
  Engine::Impl& m_s;
  const Clock::time_point m_saved;
};

}  // namespace

const char* MoveSourceName(MoveSource source) {
  switch (source) {
    case MoveSource::kNone:
      return "";
    case MoveSource::kWin:
      return "win";
    case MoveSource::kBlock:
      return "block";
    case MoveSource::kLost:
      return "lost";
    case MoveSource::kLook:
      return "look";
    case MoveSource::kOpening:
      return "opening";
    case MoveSource::kOnly:
      return "only";
    case MoveSource::kBook:
      return "book";
    case MoveSource::kSolved:
      return "solved";
    case MoveSource::kMirror:
      return "mirror";
    case MoveSource::kThreats:
      return "threats";
    case MoveSource::kEnding:
      return "ending";
    case MoveSource::kSearch:
      return "search";
    case MoveSource::kTable:
      return "table";
    case MoveSource::kDefault:
      return "default";
  }
  return "";
}

Engine::Engine() : m_impl(new Impl) {}
Engine::~Engine() = default;

SearchResult Engine::Choose(const Position& position, const SearchOptions& options) {
  return m_impl->Choose(position, options);
}

Engine::Impl::Impl()
    : cube3Table(std::size_t{1} << 20), cube3(cube3Table.data(), cube3Table.size()) {
  cube3.SetStop([this] { return Cancelled() || Clock::now() >= hardEnd; });
  ending.SetStop([this] {
    return Cancelled() || Clock::now() >= hardEnd ||
           (nodeLimit && nodes + ending.nodes >= nodeLimit);
  });
}

SearchResult Engine::Impl::Choose(const Position& position, const SearchOptions& options) {
  Begin(position, options);
  if (!position.Geo().places || position.Decided() || position.Full()) return SearchResult{};
  using Step = std::optional<SearchResult> (Impl::*)();
  static constexpr Step kSteps[] = {
      &Impl::Cube4Strategy, &Impl::LevelOne,     &Impl::Forced,      &Impl::KnownOpening,
      &Impl::SafePlaces,    &Impl::Book,         &Impl::Cube3Solved, &Impl::Cube3Mirror,
      &Impl::RootThreats,   &Impl::MisereEnding,
  };
  for (const Step step : kSteps)
    if (std::optional<SearchResult> found = (this->*step)()) return *found;
  return Searched();
}

void Engine::Impl::Begin(const Position& position, const SearchOptions& options) {
  start = Clock::now();
  stop = options.stop;
  if (!position.Geo().places || position.Decided() || position.Full()) return;
  level = std::max(1, std::min(4, options.level));
  reference = options.reference;
  style = kStyles[reference ? 4 : level - 1];
  ownTime = options.moveTimeMs <= 0;
  ms = ownTime ? style.defaultMs : options.moveTimeMs;
  hardEnd = start + std::chrono::milliseconds(ms);
  targetEnd = start + std::chrono::microseconds(std::max(1000, ms * 333));
  softEnd = start + std::chrono::microseconds(std::max(1000, ms * 200));
  growthMin = 5;
  growthMax = 15;
  if (style.useTime) {
    // Iterations begin until 45 % of the time is used; the last may be cut short, and it
    // still counts once its first move, the previous best, has been searched.
    targetEnd = hardEnd;
    softEnd = start + std::chrono::microseconds(std::max(1000, ms * 450));
    growthMin = growthMax = 1;
  }
  pos = position;
  salt = TranspositionTable::Salt(position);
  normal = position.GetRule() == Rule::kNormal;
  misere4 = !normal && level == 4 && !reference && position.N() >= 4;
  judgement =
      normal ? Judgement::kNormal : (misere4 ? Judgement::kLoseToWinFull : Judgement::kLoseToWin);
  mirror = (level >= 3 && !reference) ? MirrorMove(position) : -1;
  if (mirror < 0 && misere4 && ending.NoDraw(position.Geo())) mirror = SymmetricAnswer(position);
  stopped = false;
  moverLost = false;
  endingLost = Bits{};
  nodes = 0;
  nodeLimit = options.nodeLimit;
  noise = options.seed != 0;
  rng.s = options.seed ? options.seed ^ (position.Key() * 0x2545F4914F6CDD1Dull) : 1;
  order.Clear();
}

SearchResult Engine::Impl::Found(int place, MoveSource source, int score, bool proven,
                                 int depth) const {
  SearchResult result;
  result.hasMove = true;
  result.move = pos.Geo().At(place);
  result.source = source;
  result.score = score;
  result.proven = proven;
  result.depth = depth;
  // The colour that wins by force: the mover's after a line completed now or a proven win, the
  // other's after a proven loss or once the ending search found every move lost. Should two of
  // these ever disagree, neither is named.
  const bool wins = source == MoveSource::kWin || (proven && score > 0);
  const bool loses = (proven && score < 0) || moverLost;
  if (wins != loses) result.winner = wins ? pos.ToMove() : 1 - pos.ToMove();
  result.nodes = nodes;
  result.ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  return result;
}

// Full strength as White on 4 x 4 x 4, L 4, normal rule plays the offline solver's strategy:
// the corner opening, then a win, a block, a threat sequence or the stored move. Positions off
// that strategy (another opening, a reply class not yet proven) fall back to the other sources.
std::optional<SearchResult> Engine::Impl::Cube4Strategy() {
  if (level < 4 || reference || pos.N() != 4 || pos.L() != 4 || !normal || pos.ToMove() != kWhite)
    return std::nullopt;
  MoveSource source = MoveSource::kOpening;
  const int place = pos.MoveCount() == 0 ? 0 : cube4::WhiteMove(pos, &source);
  if (place < 0 || pos.Owner(place) != -1) return std::nullopt;
  // A block alone proves nothing off the stored strategy, and the search finds it as well.
  if (source == MoveSource::kBlock) return std::nullopt;
  // A win now, a threat sequence and the stored strategy are proven wins; the opening is not.
  const bool proven = source != MoveSource::kOpening;
  const int score = source == MoveSource::kWin ? kWinScore - 1 : (proven ? kWinScore - 100 : 0);
  return Found(place, source, score, proven);
}

// Level 1 plays from the look of the places, with mistakes: it takes an immediate win nine
// times in ten, blocks half the time, and otherwise picks among its favourite places.
std::optional<SearchResult> Engine::Impl::LevelOne() {
  if (level != 1 || reference) return std::nullopt;
  const int m = pos.ToMove(), o = 1 - m;
  if (normal) {
    if (pos.Completing(m).Any() && rng.Below(10) < 9)
      return Found(pos.Completing(m).First(), MoveSource::kWin, 0, false);
    if (pos.Completing(o).Any() && rng.Below(2) == 0)
      return Found(pos.Completing(o).First(), MoveSource::kBlock, 0, false);
  }
  const Bits freeSet = pos.FreePlaces();
  Bits pool = freeSet;
  if (!normal && (freeSet & ~pos.Completing(m)).Any() && rng.Below(10) < 8)
    pool = freeSet & ~pos.Completing(m);
  int list[kMaxPlaces], value[kMaxPlaces], n = 0;
  for (int p = 0; p < pos.Geo().places; ++p)
    if (pool.Test(p))
      list[n] = p, value[n] = MoveOrder::Value(pos, judgement, p, m) + rng.Below(40), ++n;
  // The six best-looking places, one of them at random.
  const int top = std::min(n, 6);
  for (int a = 0; a < top; ++a)
    for (int b = a + 1; b < n; ++b)
      if (value[b] > value[a]) std::swap(value[a], value[b]), std::swap(list[a], list[b]);
  return Found(list[rng.Below(top)], MoveSource::kLook, 0, false);
}

std::optional<SearchResult> Engine::Impl::Forced() {
  if (!normal) return std::nullopt;
  const int m = pos.ToMove(), o = 1 - m;
  if (pos.Completing(m).Any())
    return Found(pos.Completing(m).First(), MoveSource::kWin, kWinScore - 1, true);
  // A single block is forced: the move is fixed, whatever a search would score it.
  if (pos.Completing(o).Count() == 1)
    return Found(pos.Completing(o).First(), MoveSource::kBlock, 0, false);
  if (pos.Completing(o).Count() >= 2)
    return Found(pos.Completing(o).First(), MoveSource::kLost, -kWinScore + 2, true);
  return std::nullopt;
}

// The centre of the 3 x 3 x 3 lattice is White's only winning first move.
std::optional<SearchResult> Engine::Impl::KnownOpening() {
  const Geometry& g = pos.Geo();
  if (g.n != 3 || pos.MoveCount() != 0 || level < 3) return std::nullopt;
  return Found(g.places / 2, MoveSource::kOpening, 0, false);
}

// Under "Lose to win" only places that complete no line of the mover's are worth a thought.
std::optional<SearchResult> Engine::Impl::SafePlaces() {
  if (normal) return std::nullopt;
  const Bits freeSet = pos.FreePlaces();
  const Bits safe = freeSet & ~pos.Completing(pos.ToMove());
  if (!safe.Any()) return Found(freeSet.First(), MoveSource::kLost, -kWinScore + 1, true);
  if (safe.Count() == 1) return Found(safe.First(), MoveSource::kOnly, 0, false);
  return std::nullopt;
}

std::optional<SearchResult> Engine::Impl::Book() {
  if (level < 3 || reference) return std::nullopt;
  const int stored = Cube3BookMove(pos);
  if (stored < 0) return std::nullopt;
  return Found(stored, MoveSource::kBook, kWinScore - 100, true);
}

// Past the stored table the small lattice is searched to the end, with all the time (at the
// level's own time a little more than the search gets: such a search rarely needs it, and then
// nothing else would find the win).
std::optional<SearchResult> Engine::Impl::Cube3Solved() {
  const Geometry& g = pos.Geo();
  if (level < 3 || reference || g.n != 3 || g.len != 3 || normal || mirror >= 0)
    return std::nullopt;
  cube3.stopped = false;
  const StepDeadline deadline(
      *this, start + std::chrono::milliseconds(level == 4 && ownTime ? std::max(ms, 600) : ms));
  const int won = cube3.WinningMove(pos);
  if (won < 0) return std::nullopt;
  return Found(won, MoveSource::kSolved, kWinScore - 100, true);
}

std::optional<SearchResult> Engine::Impl::Cube3Mirror() {
  if (mirror < 0 || pos.N() != 3) return std::nullopt;
  return Found(mirror, MoveSource::kMirror, 0, false);
}

// Threat sequences of growing length, in part of the time.
std::optional<SearchResult> Engine::Impl::RootThreats() {
  if (!normal || style.rootThreats <= 0) return std::nullopt;
  const StepDeadline deadline(*this, start + std::chrono::milliseconds(std::max(1, ms / 16)));
  for (int d = 1; d <= style.rootThreats && !stopped; ++d) {
    int first;
    if (Threats(d, &first)) return Found(first, MoveSource::kThreats, kWinScore - 2 * d - 1, true);
  }
  return std::nullopt;
}

// Few places left that either side may take: an exact search, in part of the time, settles
// whether one of them wins.
std::optional<SearchResult> Engine::Impl::MisereEnding() {
  if (!misere4) return std::nullopt;
  const int m = pos.ToMove(), o = 1 - m;
  const Bits closed = pos.Completing(m) & pos.Completing(o);
  const bool near = (pos.FreePlaces() & ~closed).Count() <= kEndingPlaces;
  const int share = near ? kEndingShare : kEndingProbe;
  const StepDeadline deadline(*this, start + std::chrono::microseconds(std::max(1000, ms * share)));
  bool settled = false;
  int outcome = 0;
  const int best = ending.BestMove(pos, &settled, &outcome, &endingLost);
  nodes += ending.nodes;
  // Every place loses against the best replies: whatever move the search then picks, the
  // other colour wins by force.
  moverLost = settled && outcome < 0;
  if (best < 0) return std::nullopt;
  // A drawn ending is held: every other place loses against the best replies, whatever the
  // judgement of the search would say of it.
  if (outcome == 0) return Found(best, MoveSource::kEnding, 0, false);
  return Found(best, MoveSource::kEnding, kWinScore - 100, true);
}

SearchResult Engine::Impl::Searched() {
  // Under "Lose to win" the search considers only the places that complete no line of the
  // mover's.
  Bits allowed = pos.FreePlaces();
  if (!normal) allowed = allowed & ~pos.Completing(pos.ToMove());
  // Places the ending search proved lost before it stopped stay out while any other is left.
  if ((allowed & ~endingLost).Any()) allowed = allowed & ~endingLost;
  int score = 0, depth = 0;
  const int best = Root(allowed, &score, &depth);
  // The mirror strategy stands unless the search proved a win.
  if (mirror >= 0 && score <= kProven)
    return Found(mirror, MoveSource::kMirror, score, false, depth);
  return Found(best, MoveSource::kSearch, score, score > kProven || score < -kProven, depth);
}

}  // namespace engine
}  // namespace cubilon
