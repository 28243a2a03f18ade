#include "allocation_meter.h"
#include "engine/assets/sprite.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/script.h"

namespace kiru {
namespace {

class Drifter : public Script {
  void OnUpdate() override {
    Node& node = GetNode();
    node.SetLocalXY(home_ + Rotated({0.5f, 0}, Time().Now() * 90));
    node.SetLocalRotation(node.LocalRotation() + 1);
  }

  Vec2 home_{Random().Range(-9.0f, 9.0f), Random().Range(-5.0f, 5.0f)};
};

// The logic and the draw list, without GL.
void FrameOfMovingSprites(benchmark::State& state) {
  Engine engine;
  Node::Make("camera")->Add<Camera>();
  const std::array sprites{Sprite::FromBitmap(TransparentBitmap(64, 64)),
                           Sprite::FromBitmap(TransparentBitmap(48, 48))};
  for (int i = 0; i < state.range(); ++i) {
    const Ref<Node> node = Node::Make("sprite");
    const Ref<SpriteRenderer> renderer = node->Add<SpriteRenderer>();
    renderer->SetSprite(Random().Pick(sprites));
    renderer->SetSortingOrder(Random().Range(0, 1000));
    node->Add<Drifter>();
  }

  size_t drawCalls = 0;
  const Action draw = [&] { drawCalls = Global<Graphics>().BuildFrame().DrawCallCount(); };
  engine.Step(draw);
  {
    const AllocationMeter meter(state);
    for (auto _ : state) engine.Step(draw);
  }
  state.counters["draw calls"] = static_cast<double>(drawCalls);
}
BENCHMARK(FrameOfMovingSprites)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kiru
