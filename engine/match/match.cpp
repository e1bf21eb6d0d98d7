// cubilon-match: plays engines against each other over rule sets and prints the scores.
//
//   cubilon-match A B [--openings K] [--plies 0..2] [--ms T] [--nodes X] [--sets LIST] [--seed S]
//
// A and B are a level 1..4, "ref" (plain alpha-beta with a transposition table, killer and
// history ordering, immediate win and forced block and the line-count evaluation, but no threat
// search), or "mirror" (point reflection where it is possible, else a random safe place). Each
// rule set (N, L, rule) gets K random two-move openings (--plies 1 or 0: one move or the empty
// board, the seeds still varying the games), each played twice with the colours swapped; a win
// scores 1, a draw 1/2. --ms gives both sides the same time per move (0: each level's own). --nodes
// caps every search at X positions (0: no cap): with a long --ms the games then no longer depend
// on the machine's speed, so two builds can be compared move for move (CUBILON_MATCH_VERBOSE=1
// prints every game's moves on standard error). --sets is a comma list like 4.4.0,5.3.1 (N.L.M);
// the default is every N 3..6, L 3..N, both rules.
//
// The game lines on standard error, one per game:
//   WHITE-BLACK N.L.M: i,j,k i,j,k ... -> R
// with R the Outcome (1 White won, 2 Black won, 3 drawn). CUBILON_MATCH_VERBOSE=2 writes each
// chosen move as i,j,k:SOURCE:SCORE:DEPTH instead: the move source's name as cubilon-engine
// prints it, the score from the mover's side (beyond 29000 in size a proven result) and the
// deepest finished iteration. The opening's given moves stay bare i,j,k. Any other value of the
// variable gives the plain line.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/random.h"

using namespace cubilon::engine;

namespace {

struct Player {
  std::string name;
  int level = 4;
  bool reference = false;
  bool mirror = false;
  Engine engine;
  std::vector<double> times;
  std::vector<double> colourTimes[2];  // the same, by the colour that moved
  std::string slowest[2];              // where the longest of those came from
};

// A well-mixed number from x: the engine's random step from the state x.
std::uint64_t Mix(std::uint64_t x) { return SplitMix64(x); }

void Setup(Player& p, const char* player) {
  p.name = player;
  if (!std::strcmp(player, "ref"))
    p.reference = true;
  else if (!std::strcmp(player, "mirror"))
    p.mirror = true;
  else
    p.level = std::atoi(player);
}

// The mirror player's choice (see the top comment).
Place MirrorPlace(const Position& pos, std::uint64_t seed) {
  const Geometry& g = pos.Geo();
  // The reflection of the last move when free and the board is otherwise symmetric (or the
  // centre on an empty odd lattice), else a random place that completes no own line.
  const int centre = g.places / 2;
  if (g.n % 2 == 1 && pos.Owner(centre) < 0 && pos.MoveCount() == 0) return g.At(centre);
  if (pos.MoveCount() > 0) {
    const int answer = g.Reflect(g.Index(pos.MoveAt(pos.MoveCount() - 1)));
    if (pos.Owner(answer) < 0 && !pos.Completing(pos.ToMove()).Test(answer)) return g.At(answer);
  }
  std::vector<int> safe, any;
  for (int q = 0; q < g.places; ++q)
    if (pos.Owner(q) < 0) {
      any.push_back(q);
      if (!pos.Completing(pos.ToMove()).Test(q)) safe.push_back(q);
    }
  const std::vector<int>& pool = safe.empty() ? any : safe;
  return g.At(pool[Mix(seed ^ pos.Key()) % pool.size()]);
}

SearchResult Move(Player& who, const Position& pos, int ms, std::uint64_t nodes,
                  std::uint64_t seed) {
  if (who.mirror) {
    SearchResult r;
    r.hasMove = true;
    r.move = MirrorPlace(pos, seed);
    r.source = MoveSource::kMirror;
    return r;
  }
  SearchOptions o;
  o.level = who.level;
  o.reference = who.reference;
  o.moveTimeMs = ms;
  o.nodeLimit = nodes;
  o.seed = seed;
  const auto start = std::chrono::steady_clock::now();
  const SearchResult r = who.engine.Choose(pos, o);
  const double took =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  who.times.push_back(took);
  std::vector<double>& mine = who.colourTimes[pos.ToMove()];
  if (mine.empty() || took > *std::max_element(mine.begin(), mine.end()))
    who.slowest[pos.ToMove()] =
        std::to_string(pos.MoveCount()) + " stones, " + MoveSourceName(r.source);
  mine.push_back(took);
  return r;
}

// How CUBILON_MATCH_VERBOSE asks for the game lines: 0 none, 1 the moves, 2 with their sources.
int Verbosity() {
  const char* v = std::getenv("CUBILON_MATCH_VERBOSE");
  if (!v) return 0;
  return std::strcmp(v, "2") ? 1 : 2;
}

// Plays one game; returns White's score (1, 1/2, 0).
double Game(Player& white, Player& black, int n, int len, Rule rule,
            const std::vector<Place>& opening, int ms, std::uint64_t nodes, std::uint64_t seed) {
  Position pos;
  std::string reason;
  Position::FromMoves(n, len, rule, opening, &pos, &reason);
  const int verbosity = Verbosity();
  // Per ply from the first chosen move: ":SOURCE:SCORE:DEPTH" (VERBOSE=2 only).
  std::vector<std::string> notes;
  while (!pos.Decided() && !pos.Full()) {
    Player& mover = pos.ToMove() == kWhite ? white : black;
    const SearchResult r =
        Move(mover, pos, ms, nodes, seed + static_cast<std::uint64_t>(pos.MoveCount()));
    if (!pos.Play(r.move)) {
      std::fprintf(stderr, "illegal move by %s\n", mover.name.c_str());
      std::exit(1);
    }
    if (verbosity == 2)
      notes.push_back(std::string(":") + MoveSourceName(r.source) + ":" +
                      std::to_string(r.score) + ":" + std::to_string(r.depth));
  }
  if (verbosity > 0) {
    std::fprintf(stderr, "%s-%s %d.%d.%d:", white.name.c_str(), black.name.c_str(), n, len,
                 static_cast<int>(rule));
    const int given = pos.MoveCount() - static_cast<int>(notes.size());
    for (int ply = 0; ply < pos.MoveCount(); ++ply) {
      const Place m = pos.MoveAt(ply);
      std::fprintf(stderr, " %d,%d,%d%s", m.i, m.j, m.k,
                   ply < given ? "" : notes[static_cast<std::size_t>(ply - given)].c_str());
    }
    std::fprintf(stderr, " -> %d\n", static_cast<int>(pos.Result()));
  }
  switch (pos.Result()) {
    case Outcome::kWhiteWins:
      return 1;
    case Outcome::kBlackWins:
      return 0;
    default:
      return 0.5;
  }
}

double Percentile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
}

// Each player's answer times: overall, then by colour with where the slowest came from.
void PrintTimes(const Player& a, const Player& b) {
  for (const Player* p : {&a, &b})
    if (!p->times.empty())
      std::printf("%s: %zu moves, median %.1f ms, 95%% %.1f ms, max %.1f ms\n", p->name.c_str(),
                  p->times.size(), Percentile(p->times, 0.5), Percentile(p->times, 0.95),
                  Percentile(p->times, 1.0));
  for (const Player* p : {&a, &b})
    for (int c = 0; c < 2; ++c)
      if (!p->colourTimes[c].empty())
        std::printf("%s as %s: %zu moves, median %.2f ms, 95%% %.2f ms, max %.1f ms (%s)\n",
                    p->name.c_str(), c == kWhite ? "White" : "Black", p->colourTimes[c].size(),
                    Percentile(p->colourTimes[c], 0.5), Percentile(p->colourTimes[c], 0.95),
                    Percentile(p->colourTimes[c], 1.0), p->slowest[c].c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: cubilon-match A B [--openings K] [--plies 0..2] [--ms T] [--nodes X] "
                 "[--sets N.L.M,...] [--seed S]\n");
    return 2;
  }
  Player a, b;
  Setup(a, argv[1]);
  Setup(b, argv[2]);
  int openings = 2, ms = 0, plies = 2;
  std::uint64_t seed = 1, nodes = 0;
  std::vector<std::array<int, 3>> sets;
  for (int i = 3; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--openings"))
      openings = std::atoi(argv[i + 1]);
    else if (!std::strcmp(argv[i], "--ms"))
      ms = std::atoi(argv[i + 1]);
    else if (!std::strcmp(argv[i], "--plies"))
      plies = std::max(0, std::min(2, std::atoi(argv[i + 1])));
    else if (!std::strcmp(argv[i], "--nodes"))
      nodes = std::strtoull(argv[i + 1], nullptr, 10);
    else if (!std::strcmp(argv[i], "--seed"))
      seed = std::strtoull(argv[i + 1], nullptr, 10);
    else if (!std::strcmp(argv[i], "--sets")) {
      for (const char* s = argv[i + 1]; *s;) {
        int n, len, m, used = 0;
        if (std::sscanf(s, "%d.%d.%d%n", &n, &len, &m, &used) != 3) return 2;
        sets.push_back({n, len, m});
        s += used;
        if (*s == ',') ++s;
      }
    }
  }
  if (sets.empty())
    for (int n = 3; n <= 6; ++n)
      for (int len = 3; len <= n; ++len)
        for (int m = 0; m < 2; ++m) sets.push_back({n, len, m});

  std::printf("%-8s %8s %8s %6s %10s %10s\n", "set", a.name.c_str(), b.name.c_str(), "games",
              (a.name + " White").c_str(), (a.name + " Black").c_str());
  double totalA = 0;
  int totalGames = 0;
  for (const auto& set : sets) {
    const int n = set[0], len = set[1];
    const Rule rule = set[2] ? Rule::kLoseToWin : Rule::kNormal;
    double scoreA = 0, asWhite = 0, asBlack = 0;
    int games = 0;
    for (int k = 0; k < openings; ++k) {
      const std::uint64_t r = Mix(
          seed * 1000003u + static_cast<std::uint64_t>(n * 100 + len * 10 + set[2]) * 7919u + k);
      const int places = n * n * n;
      const int first = static_cast<int>(r % places);
      int second = static_cast<int>((r >> 20) % (places - 1));
      if (second >= first) ++second;
      const Geometry* g = Geometry::Get(n, len);
      std::vector<Place> opening = {g->At(first), g->At(second)};
      opening.resize(static_cast<std::size_t>(plies));
      const double w = Game(a, b, n, len, rule, opening, ms, nodes, r | 1);
      const double bl = 1 - Game(b, a, n, len, rule, opening, ms, nodes, r | 1);
      scoreA += w + bl;
      asWhite += w;
      asBlack += bl;
      games += 2;
    }
    std::printf("%d.%d.%d    %8.1f %8.1f %6d %10.1f %10.1f\n", n, len, set[2], scoreA,
                games - scoreA, games, asWhite, asBlack);
    std::fflush(stdout);
    totalA += scoreA;
    totalGames += games;
  }
  std::printf("total    %8.1f %8.1f %6d   %s scores %.1f %%\n", totalA, totalGames - totalA,
              totalGames, a.name.c_str(), 100.0 * totalA / std::max(1, totalGames));
  PrintTimes(a, b);
  return 0;
}
