/*
 * Measures an engine step, and the allocations it makes, while 100 or 1,000 tweens of three kinds
 * run.
 */
#include "allocation_meter.h"
#include "engine/anim/tween.h"
#include "engine/engine.h"
#include "engine/scene/node.h"

namespace kiru {
namespace {

// A move, a path and a sequence in turn, all endless.
void StartTween(Ref<Node> node, int index) {
  const Tween tween = index % 3 == 0 ? TweenLocalPosition(node, {3, 2, 0}, 0.7f)
                      : index % 3 == 1
                          ? TweenPath(node, {{1, 2, 0}, {3, 0, 0}}, 0.9f)
                          : TweenSequence(node).Append(TweenScale(node, 2, 0.3f)).AppendInterval(0.1f);
  // A tween with an end could finish during the run and leave later iterations less to do.
  tween.SetLoops(Tween::kForever);
}

void FrameOfTweens(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < state.range(); ++i) StartTween(Node::Make("mover"), i);
  // Taken before the meter exists, so that the first frame's allocations are not counted.
  engine.Step();
  const AllocationMeter meter(state);
  for (auto _ : state) engine.Step();
}
BENCHMARK(FrameOfTweens)->Arg(100)->Arg(1000);

}  // namespace
}  // namespace kiru
