// Times the scene's non-drawing work: the line search after a move, and the command runner on
// a long mixed text.
#include <string>

#include "bench/bench_common.h"
#include "scene/cubes.h"

namespace {

// The line search after a move walks the lattice start by start and stops after the first
// start that completes a line; places not taken are passed over at once. Its longest walk is
// therefore a full lattice in which no start completes a line: every one of the 216 places is
// a start and checks each of the 13 directions that fit. With only the players' two colours
// that cannot be had for a length of 2: the 8 places of any 2 x 2 x 2 block are pairwise
// neighbours along one of the 13 directions, so two of them match and the walk ends inside the
// first block. More colours can: the default lattice ("cc******") gives every place a colour
// of its own, so no two neighbours match. White then moves into the one free place, the far
// corner, whose own colour is white already; nothing matches there either, so the search walks
// all 216 starts and finds no line: the full lattice is a draw. Timed through GameStep as the
// pick calls it, so placing the piece, clearing the marks and the draw are in the figure too.
void LineSearchFullLattice(benchmark::State& state) {
  CCubes s;
  s.Reset();
  s.m_gameOn = 1;
  s.m_lineAdjust = 4;  // N 6 - 4: two in a row win
  g_gameOver = 0;
  CubeCell& corner = s.Cell(5, 5, 5);
  auto move = [&]() {
    corner.on = 2;
    s.m_corners = 16;  // White to move
    g_gameOver = 0;    // the draw of the last move ended the game
    return s.GameStep(1, 5, 5, 5);
  };
  if (move() != 2 || corner.color != 0xFFFFFFu) {
    state.SkipWithError("the worst-case lattice did not end in a draw without a line");
    return;
  }
  std::int64_t allocations = 0;
  for (auto _ : state) {
    const std::int64_t before = ThreadAllocations();
    benchmark::DoNotOptimize(move());
    allocations += ThreadAllocations() - before;
  }
  state.counters["allocs"] = PerIteration(allocations);
  g_gameOver = 0;
}

// Every command but "x" (a frame), "r" (a reset) and "ng" (a new game), with the argument
// forms each one takes: whole axes and single places, levels, degrees with signs, points and
// exponents, steps up and down, glyphs, toggles.
const char* const kTokens[] = {
    "c1***", "cc******", "c0123",  "cl***", "cc12*345", "c1*2*", "cl0*5", "c1***",
    "cb123", "cf543",    "cb0*5",  "da0.5", "db-1.25",  "dx2",   "dy0.1", "dz3e-1",
    "fa45",  "fb90",     "fx12.5", "fy-30", "fz7",      "fs1.2", "fs1",   "la",
    "lz",    "l5",       "l0",     "lm",    "nc23",     "nc+",   "nc-",   "nf9",
    "nf+",   "nf-",      "np2",    "np0",   "ns4",      "ns+",   "ns-",   "ns6",
    "nh1",   "nt1",      "tc",     "tc",    "tm1",      "tm0",   "tm",    "tm",
};

// The tokens above, ten times over, one blank between them.
std::string MixedText(int* tokens) {
  std::string text;
  *tokens = 0;
  for (int round = 0; round < 10; ++round)
    for (const char* token : kTokens) {
      if (!text.empty()) text += ' ';
      text += token;
      ++*tokens;
    }
  return text;
}

void RunCommandsMixedText(benchmark::State& state) {
  int tokens = 0;
  const std::string text = MixedText(&tokens);
  CCubes s;
  s.Reset();
  const int length = static_cast<int>(text.size());
  std::int64_t allocations = 0;
  for (auto _ : state) {
    const std::int64_t before = ThreadAllocations();
    s.RunCommands(text.c_str(), length);
    benchmark::ClobberMemory();
    allocations += ThreadAllocations() - before;
  }
  state.counters["allocs"] = PerIteration(allocations);
  state.counters["tokens"] = static_cast<double>(tokens);
}

}  // namespace

void RegisterSceneBenchmarks() {
  StandardRuns(
      benchmark::RegisterBenchmark("game/line_search/full_lattice_worst", LineSearchFullLattice));
  StandardRuns(
      benchmark::RegisterBenchmark("commands/run_commands/mixed_text", RunCommandsMixedText));
}
