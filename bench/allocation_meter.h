#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

namespace kiru {

// Make one just before a benchmark's loop: it reports "allocations" per iteration when it goes.
class AllocationMeter {
 public:
  explicit AllocationMeter(benchmark::State& state);
  ~AllocationMeter();

 private:
  benchmark::State& state_;
  size_t atStart_;
};

}  // namespace kiru
