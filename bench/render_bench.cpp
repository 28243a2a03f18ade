/*
 * Measures frames of drifting sprites in two ways: one benchmark builds only the draw list and
 * counts allocations, the other draws offscreen and reads the picture back. Both set up a camera
 * and nodes with a Drifter, take one step outside the measurement, and then time further steps
 * that are given the same draw action.
 */
#include "allocation_meter.h"
#include "engine/assets/sprite.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/script.h"
#include "frame_clock.h"
#include "platform/offscreen.h"

namespace kiru {
namespace {

// Circles its node around a random home at a radius of 0.5 while turning it by 1 at each update,
// so its transform keeps changing. The position is computed from the home and the clock, not from
// the last position, so errors do not add up.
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
    // Random orders mix the two sprites in the sorted sequence instead of leaving each in one run.
    renderer->SetSortingOrder(Random().Range(0, 1000));
    node->Add<Drifter>();
  }

  size_t drawCalls = 0;
  const Action draw = [&] { drawCalls = Global<Graphics>().BuildFrame().DrawCallCount(); };
  engine.Step(draw);
  {
    // The inner block ends the meter right after the loop, before the counter below is stored,
    // which can allocate too.
    const AllocationMeter meter(state);
    for (auto _ : state) engine.Step(draw);
  }
  state.counters["draw calls"] = static_cast<double>(drawCalls);
}
BENCHMARK(FrameOfMovingSprites)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

// A full-screen picture filled with one colour, or a round one in the middle of a clear ground.
Bitmap Painted(int width, int height, bool round) {
  Bitmap bitmap = TransparentBitmap(width, height);
  const Vec2 middle = Vec2(width, height) / 2.0f;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      // Adding 0.5 measures from the pixel's centre, and the radius is half the width. At 96 x 96
      // the middle is (48, 48): the corner pixel is about 67.2 away and stays clear, while column
      // 0 of row 48 is about 47.5 away and is painted.
      if (round && Distance(Vec2(column, row) + 0.5f, middle) > middle.x) continue;
      const size_t at = PixelOffset(bitmap, column, row);
      bitmap.rgba[at] = 0xBD;
      bitmap.rgba[at + 1] = 0xE9;
      bitmap.rgba[at + 2] = 0xFF;
      bitmap.rgba[at + 3] = 0xFF;
    }
  }
  return bitmap;
}

// What a venue's frame is weighed against: a backdrop the size of the screen and 400 moving sprites of one
// texture, drawn at 1920 x 1080 on whatever GL the machine has and read back.
void BackdropAndSpritesDrawn(benchmark::State& state) {
  Engine engine;
  UseOffscreenGraphics();
  // Half the screen's height in world units, so that the backdrop, painted at the screen's size,
  // covers it pixel for pixel.
  Node::Make("camera")->Add<Camera>()->SetOrthographicSize(Screen().Size().y / 2 / kPixelsPerUnit);
  const Ref<SpriteRenderer> backdrop = Node::Make("backdrop")->Add<SpriteRenderer>();
  backdrop->SetSprite(Sprite::FromBitmap(Painted(Screen().Size().x, Screen().Size().y, false)));
  const Ref<Sprite> ball = Sprite::FromBitmap(Painted(96, 96, true));
  for (int i = 0; i < state.range(); ++i) {
    const Ref<Node> node = Node::Make("sprite");
    const Ref<SpriteRenderer> renderer = node->Add<SpriteRenderer>();
    renderer->SetSprite(ball);
    // The balls get distinct orders from 1 up, so their overlaps are settled the same way in each
    // frame.
    renderer->SetSortingOrder(1 + i);
    node->Add<Drifter>();
  }

  Timings frames;
  // GL may return before its drawing is done; reading the pixels back waits for it, so the timed
  // span includes the drawing.
  const Action draw = [] { benchmark::DoNotOptimize(Global<Graphics>().Screenshot()); };
  engine.Step(draw);
  for (auto _ : state) {
    const Instant start = Instant::Now();
    engine.Step(draw);
    frames.Add(start, Instant::Now());
  }
  frames.Report(state);
  // The list is built once more after the loop, which keeps the counting out of the frame times.
  state.counters["draw calls"] = static_cast<double>(Global<Graphics>().BuildFrame().DrawCallCount());
}
BENCHMARK(BackdropAndSpritesDrawn)->Arg(400)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kiru
