// Times the computer opponent: search speed in positions per second, and the answer time of
// each level on every rule set from a position a few moves into a game.
#include <chrono>
#include <string>
#include <thread>

#include "bench/bench_common.h"
#include "engine/engine.h"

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

// From Cancel on another thread to the return of a search that had a minute left.
void CancelLatency(benchmark::State& state) {
  const Position p = Opening(6, 6, Rule::kNormal);
  SearchOptions o;
  o.level = 4;
  o.moveTimeMs = 60000;
  for (auto _ : state) {
    std::thread worker([&] { Shared().Choose(p, o); });
    while (!Shared().Running()) std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const auto start = std::chrono::steady_clock::now();
    Shared().Cancel();
    worker.join();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}

}  // namespace

void RegisterEngineBenchmarks() {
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
