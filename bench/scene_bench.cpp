/*
 * Measures an engine step with 100 or 1,000 nodes, each with a script whose endless routine turns
 * the node by 1 and then waits for the next frame.
 */
#include "allocation_meter.h"
#include "engine/core/routine.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/script.h"

namespace kiru {
namespace {

class Spinner : public Script {
  void OnStart() override { StartRoutine(*this, SpinRoutine()); }

  Routine SpinRoutine() {
    for (;;) {
      GetNode().SetLocalRotation(GetNode().LocalRotation() + 1);
      co_await NextFrame{};
    }
  }
};

void FrameOfScriptsWithRoutines(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < state.range(); ++i) Node::Make("spinner")->Add<Spinner>();
  // Taken before the meter exists, so that the first frame's allocations stay out of the count.
  engine.Step();
  const AllocationMeter meter(state);
  for (auto _ : state) engine.Step();
}
BENCHMARK(FrameOfScriptsWithRoutines)->Arg(100)->Arg(1000);

}  // namespace
}  // namespace kiru
