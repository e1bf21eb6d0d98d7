// Counts the heap allocations the benchmark thread makes, for the allocation figures.
#pragma once

#include <cstdint>

// Allocations through the global operator new on the calling thread since it started. Only
// this thread is counted, so a toolkit thread allocating meanwhile cannot blur a figure.
std::int64_t ThreadAllocations();
