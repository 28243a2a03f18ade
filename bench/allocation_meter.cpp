/*
 * Counts the global operator new calls of each thread. A meter notes its thread's count when made
 * and, when destroyed, reports the difference averaged over the iterations.
 */
#include "allocation_meter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t allocations = 0;

}  // namespace

[[gnu::noinline]] void* operator new(size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace kiru {

AllocationMeter::AllocationMeter(benchmark::State& state) : state_(state), atStart_(allocations) {}

AllocationMeter::~AllocationMeter() {
  // With 5,000 allocations in 1,000 iterations the counter shows 5, as kAvgIterations divides the
  // count.
  const auto count = static_cast<double>(allocations - atStart_);
  state_.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}

}  // namespace kiru
