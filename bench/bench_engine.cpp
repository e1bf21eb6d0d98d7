// Times the computer opponent: search speed in positions per second, and the answer time of
// each level on every rule set from a position a few moves into a game.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_common.h"
#include "engine/cube3.h"
#include "engine/engine.h"
#include "engine/misere.h"
#include "engine/random.h"

using namespace cubilon::engine;

namespace {

// A position a few moves in: a fixed two-move opening, then four moves of level 2.
Position Opening(int n, int len, Rule rule) {
  Position p;
  std::string reason;
  const Geometry* g = Geometry::Get(n, len);
  Position::FromMoves(n, len, rule, {g->At(g->places / 3), g->At(g->places / 2 + 1)}, &p, &reason);
  Engine e;
  SearchOptions o;
  o.level = 2;
  for (int m = 0; m < 4 && !p.Decided() && !p.Full(); ++m) p.Play(e.Choose(p, o).move);
  return p;
}

Engine& Shared() {
  static Engine engine;
  return engine;
}

// Positions searched per second by the full-strength search, a fixed number of them per call.
void NodesPerSecond(benchmark::State& state, int n, int len, Rule rule) {
  const Position p = Opening(n, len, rule);
  SearchOptions o;
  o.level = 4;
  o.moveTimeMs = 60000;
  o.nodeLimit = 200000;
  std::uint64_t nodes = 0;
  for (auto _ : state) nodes += Shared().Choose(p, o).nodes;
  state.counters["nodes_per_s"] =
      benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}

void AnswerTime(benchmark::State& state, int n, int len, Rule rule, int level) {
  const Position p = Opening(n, len, rule);
  SearchOptions o;
  o.level = level;
  int depth = 0;
  for (auto _ : state) depth = Shared().Choose(p, o).depth;
  state.counters["depth"] = depth;
}

// From raising the stop flag on another thread to the return of a search that had a minute
// left.
void CancelLatency(benchmark::State& state) {
  const Position p = Opening(6, 6, Rule::kNormal);
  std::atomic<bool> stop{false};
  SearchOptions o;
  o.level = 4;
  o.moveTimeMs = 60000;
  o.stop = &stop;
  for (auto _ : state) {
    stop = false;
    std::atomic<bool> begun{false};
    std::thread worker([&] {
      begun = true;
      Shared().Choose(p, o);
    });
    while (!begun) std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const auto start = std::chrono::steady_clock::now();
    stop = true;
    worker.join();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}

// The exact search on 3 x 3 x 3 under "Lose to win" where play leaves the stored table: Black
// to move after 13 stones of games in which Black followed the table and White played safe
// places at random. Each is answered from an empty table of 2^16 entries, so the time is the
// whole proof's; the counters give the mean and the slowest answer.
void Cube3Solved(benchmark::State& state) {
  std::vector<Position> positions;
  Engine engine;
  SearchOptions o;
  o.level = 4;
  std::uint64_t seed = 17;
  for (int game = 0; game < 1000; ++game) {
    Position p;
    std::string reason;
    Position::FromMoves(3, 3, Rule::kLoseToWin, {}, &p, &reason);
    p.PlayIndex(static_cast<int>(SplitMix64(seed) % 13));  // a corner, edge or face opening
    while (p.MoveCount() < 13 && !p.Decided()) {
      if (p.ToMove() == kBlack) {
        p.Play(engine.Choose(p, o).move);
        continue;
      }
      const Bits safe = p.FreePlaces() & ~p.Completing(kWhite);
      if (!safe.Any()) break;
      int pick = static_cast<int>(SplitMix64(seed) % static_cast<std::uint64_t>(safe.Count()));
      int q = safe.First();
      for (; pick > 0; --pick)
        for (++q; !safe.Test(q);) ++q;
      p.PlayIndex(q);
    }
    if (p.MoveCount() == 13 && !p.Decided()) positions.push_back(p);
  }
  std::vector<std::uint64_t> table(std::size_t{1} << 16);
  double slowest = 0, total = 0;
  long answers = 0;
  for (auto _ : state)
    for (const Position& p : positions) {
      std::fill(table.begin(), table.end(), 0);
      Cube3Misere search(table.data(), table.size());
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(search.WinningMove(p));
      const double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count();
      slowest = std::max(slowest, ms);
      total += ms;
      ++answers;
    }
  state.counters["positions"] = static_cast<double>(positions.size());
  state.counters["mean_ms"] = answers ? total / static_cast<double>(answers) : 0;
  state.counters["slowest_ms"] = slowest;
}

// Positions of games of level 4 against the reference under "Lose to win", each at about the
// farthest from the end the exact ending search settled in a third of a second.
struct EndingGame {
  const char* set;
  int n, len;
  const char* moves;
};
const EndingGame kEndingGames[] = {
    {"5.2.1", 5, 2,
     "4,0,1 3,0,3 4,4,4 0,4,4 0,0,0 0,0,4 2,0,0 0,4,0 4,4,0 0,2,4 4,2,0 2,2,4 4,2,4 2,4,4 4,4,2 "
     "0,4,2 4,2,2 0,2,0 0,0,2 1,0,2 4,0,4 0,2,2"},
    {"5.3.1", 5, 3,
     "4,0,1 2,2,2 0,0,4 4,1,0 0,4,1 4,3,4 0,4,4 0,1,0 4,4,0 4,4,3 3,0,0 3,4,4 0,3,0 1,4,0 4,0,4 "
     "0,0,1 0,0,0 1,0,0 4,4,4 0,3,4 3,4,2 4,0,3 2,1,4 1,0,4 1,3,3 0,4,3 3,2,1 3,3,0 1,1,2 0,3,1 "
     "2,0,0 4,3,1 4,3,3 4,1,4 2,4,0 3,1,4 4,0,2 3,4,1 3,2,4 3,0,4 3,4,3 1,4,4 0,2,4 0,0,3 2,4,1 "
     "3,3,4 4,3,2 0,1,4 4,3,0 1,1,4 1,2,0 1,3,0 4,1,1 1,3,4 0,4,0 3,0,1 0,1,1 1,1,0 3,1,0 0,3,3 "
     "0,1,3 4,4,1 1,0,1 3,4,0 1,1,3 2,0,1 3,0,3 1,4,1 4,2,3 2,4,3 2,4,4 1,0,3 3,3,1"},
    {"5.5.1", 5, 5,
     "3,1,3 1,3,3 3,2,0 2,3,0 0,2,3 4,0,3 4,1,2 2,4,3 2,4,1 4,3,2 2,2,4 1,2,4 2,3,3 3,2,4 2,0,3 "
     "2,3,1 2,1,0 2,3,4 2,4,0 2,1,4 2,1,3 3,2,1 0,3,2 4,2,4 1,0,2 3,3,2 2,3,2 3,0,3 4,2,1 4,2,2 "
     "3,4,3 0,1,2 4,4,2 1,1,2 1,3,2 1,4,2 3,2,3 0,4,2 4,3,0 0,2,1 1,3,0 2,4,2 0,2,2 0,2,0 4,3,3 "
     "2,1,2 0,2,4 4,2,0 1,2,1 1,2,0 1,0,3 2,0,4 2,0,1 2,1,1 1,2,2 2,0,0 2,4,4 2,2,1 1,4,3 2,2,0 "
     "0,0,1 4,4,3 0,4,3 0,4,1 4,4,1 1,4,1 1,1,1 1,1,0 3,4,1 1,4,0 4,0,2 3,1,2 1,4,4 1,1,4 3,1,0 "
     "1,3,4 0,1,1 0,1,0 4,1,0 2,2,2 4,0,4 4,4,4 3,0,4 4,2,3 1,2,3 2,2,3 4,4,0 3,4,4 3,4,2 3,0,2 "
     "0,0,2 2,0,2 4,0,0 3,0,1 3,1,4 0,1,4 3,3,4 4,3,4 0,3,4 0,4,4 1,0,0 4,1,4 3,3,3 0,0,4 0,0,3 "
     "3,2,2 3,3,1 3,4,0 3,3,0"},
    {"6.3.1", 6, 3,
     "4,5,1 4,4,2 0,0,5 0,0,0 5,0,5 5,5,5 0,5,0 5,0,0 0,5,5 1,5,0 5,4,0 0,4,5 4,0,0 5,0,4 5,4,5 "
     "0,4,0 1,0,0 1,0,5 0,0,1 1,5,5 4,5,5 4,5,0 5,1,0 4,0,5 5,0,1 0,0,4 5,5,4 5,1,5 0,1,0 0,5,4 "
     "2,0,5 0,1,5 3,0,5 0,5,1 2,5,0 5,2,0 0,4,3 5,3,0 0,3,5 0,2,5 5,2,4 2,0,1 2,5,4 2,1,0 1,5,2 "
     "3,5,4 0,3,1 3,4,5 3,3,5 4,0,2 2,0,2 2,5,3 4,0,1 1,2,2 4,4,3 3,2,1 5,5,0 4,5,2 3,3,1 3,5,0 "
     "0,1,4 4,4,5 1,1,0 5,1,4 1,5,4 0,2,0 3,5,5 0,4,1 1,4,5 5,5,3 2,0,0 1,5,1 1,3,0 0,4,4 1,0,3 "
     "5,3,4 4,1,0 3,2,5 2,4,2 1,1,5 3,1,5 0,5,2 4,3,5 1,3,5 5,2,5 4,5,4 5,1,2 2,5,5 5,4,4 4,0,4 "
     "1,4,0 2,0,3 3,2,0 5,5,1 1,0,4 2,1,3 0,0,2 2,4,0 5,0,3 0,0,3 0,1,1 2,2,0 5,4,1 4,1,2 5,5,2 "
     "3,0,0 3,0,2 5,3,1 2,5,2 3,4,0 5,2,2 4,4,1 1,2,4 1,0,1 1,3,1 0,1,3 4,3,1 0,2,4 4,1,1 0,3,2 "
     "2,2,1 5,3,5 0,5,3 1,5,3 0,2,2 5,4,3 1,4,2 3,2,4 4,2,3 2,1,4 4,5,3 1,3,4 3,5,1 3,4,2 2,2,5 "
     "1,4,3 2,3,3 5,1,1 0,3,4 4,2,5 2,4,5 3,0,3"},
};

// The exact ending search from an empty table of 2^19 entries (the engine's size) on one of
// those positions: the whole proof's time, and its positions a second.
void EndingSettles(benchmark::State& state, const EndingGame& game) {
  std::vector<Place> moves;
  for (const char* c = game.moves; *c;) {
    Place q;
    q.i = c[0] - '0';
    q.j = c[2] - '0';
    q.k = c[4] - '0';
    moves.push_back(q);
    c += c[5] ? 6 : 5;
  }
  Position p;
  std::string reason;
  Position::FromMoves(game.n, game.len, Rule::kLoseToWin, moves, &p, &reason);
  std::uint64_t nodes = 0;
  int outcome = 2;
  bool settled = false;
  for (auto _ : state) {
    misere::Ending ending(std::size_t{1} << 19);
    benchmark::DoNotOptimize(ending.BestMove(p, &settled, &outcome));
    nodes += ending.nodes;
  }
  state.counters["outcome"] = settled ? outcome : 2;
  state.counters["nodes_per_s"] =
      benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}

}  // namespace

void RegisterEngineBenchmarks() {
  for (const EndingGame& game : kEndingGames)
    StandardRuns(
        benchmark::RegisterBenchmark((std::string("engine/ending/") + game.set).c_str(),
                                     [&game](benchmark::State& s) { EndingSettles(s, game); }))
        ->Repetitions(3)
        ->Iterations(3);
  StandardRuns(benchmark::RegisterBenchmark("engine/cube3/solved", Cube3Solved))
      ->Repetitions(3)
      ->Iterations(2);
  StandardRuns(benchmark::RegisterBenchmark("engine/cancel/6.6.0", CancelLatency))
      ->UseManualTime()
      ->Repetitions(5)
      ->Iterations(4);
  for (int n = 3; n <= 6; ++n)
    for (int len = 3; len <= n; ++len)
      for (int m = 0; m < 2; ++m) {
        const Rule rule = m ? Rule::kLoseToWin : Rule::kNormal;
        const std::string set =
            std::to_string(n) + "." + std::to_string(len) + "." + std::to_string(m);
        StandardRuns(benchmark::RegisterBenchmark(
                         ("engine/answer/" + set + "/level4").c_str(),
                         [=](benchmark::State& s) { AnswerTime(s, n, len, rule, 4); }))
            ->Repetitions(3)
            ->Iterations(3);
        if (n == 4 && len == 4)
          for (int level = 1; level <= 3; ++level)
            StandardRuns(benchmark::RegisterBenchmark(
                             ("engine/answer/" + set + "/level" + std::to_string(level)).c_str(),
                             [=](benchmark::State& s) { AnswerTime(s, n, len, rule, level); }))
                ->Repetitions(3)
                ->Iterations(3);
      }
  for (int n : {4, 6})
    StandardRuns(benchmark::RegisterBenchmark(
                     ("engine/nodes/" + std::to_string(n) + "." + std::to_string(n) + ".0").c_str(),
                     [=](benchmark::State& s) { NodesPerSecond(s, n, n, Rule::kNormal); }))
        ->Repetitions(3)
        ->Iterations(2);
}
