#include <benchmark/benchmark.h>

#include "app/app.h"

namespace kiru {
namespace {

// The game's own pack, opened as the game opens it before its window: its hash is checked over the whole
// file, and its index is read. Weigh it against the start to the first picture (docs/performance.md).
void OpenThePack(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(OpenPack());
}
BENCHMARK(OpenThePack)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kiru
