// What every benchmark of the suite shares: run settings, the allocation counter, registration.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/alloc_counter.h"

// Reported as aggregates only (main sets 15 repetitions of at least 0.1 s); besides the library's
// own statistics a "max" is kept, so a single repetition that allocated cannot hide behind a
// median of 0.
benchmark::internal::Benchmark* StandardRuns(benchmark::internal::Benchmark* b);

// A counter shown per iteration: the total over the run divided by its iterations.
inline benchmark::Counter PerIteration(std::int64_t total) {
  return benchmark::Counter(static_cast<double>(total), benchmark::Counter::kAvgIterations);
}

// The scene sizes of the frame benchmarks: the program's drawing area at its start size.
const int kFrameWidth = 400;
const int kFrameHeight = 420;

// Registration, called from main before the run; names are "<group>/<case>/<variant>".
void RegisterFrameBenchmarks();
void RegisterSceneBenchmarks();   // the line search and the command runner
void RegisterInputBenchmarks();   // only where the Qt program is built
void RegisterEngineBenchmarks();  // the computer opponent
// Destroys the main frame the input benchmarks share; before the application object goes.
void ReleaseInputFixture();
