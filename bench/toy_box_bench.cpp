/*
 * Measures what dragging costs in a playroom filled to a chosen number of units. CrowdThePlayroom
 * loads the scene through the driver, spawns blocks onto the floor and hands back the last one,
 * which both benchmarks then use. DragFrame sends touches through the driver, while LiftAndDrop
 * dispatches the drag events itself.
 */
#include "allocation_meter.h"
#include "drive/driver.h"
#include "engine/render/camera.h"
#include "framework/events/game_event_dispatcher.h"
#include "holders/kiru_holder_decorator.h"
#include "interact/kiru_interact_manager.h"
#include "interact/placers/kiru_placer_decorator_base.h"
#include "interact/scene_camera.h"

namespace kiru {
namespace {

constexpr int kPlayroom = 901;
constexpr Vec2 kClearSpot{0, -4.6f};

Ref<IKiruUnit> UnitNamed(std::string_view name) {
  for (const auto& [index, unit] : CurScene().SceneUnitDict) {
    if (unit->KiruUnitCfg().unitName == name) return unit;
  }
  Fail("the playroom has no {}", name);
}

// The tests' playroom with its floor full of blocks. Gives the one in front, at kClearSpot.
Ref<IKiruUnit> CrowdThePlayroom(Driver& driver, int unitCount) {
  driver.packName = "kiru-test.pack";
  driver.Venue(kPlayroom);
  const auto floor = UnitNamed("floor")->GetTargetBehaviourDecorator<KiruHolderDecorator>();
  const int blockId = UnitNamed("block")->KiruUnitCfg().id;
  Ref<IKiruUnit> block;
  // The count includes the units the scene already has, so the loop adds only the shortfall; i
  // serves the layout alone.
  for (int i = 0; std::ssize(CurScene().SceneUnitDict) < unitCount; ++i) {
    block = CurScene().SpawnUnit(blockId);
    // With 100 units, block 50 lands at x = -18 + 18 = 0 and, as 50 % 4 is 2, at y = -2.2 - 0.6 =
    // -2.8.
    block->TrsKiru()->SetLocalXY({-18 + 36.0f * i / unitCount, -2.2f - 0.3f * (i % 4)});
    floor->SetPlacerOnHolder({}, *block->GetTargetBehaviourDecorator<KiruPlacerDecoratorBase>(), kPolygonArea,
                             false);
  }
  block->TrsKiru()->SetXY(kClearSpot);
  CurScene().ReOrder(0, true);
  return block;
}

void DragFrame(benchmark::State& state) {
  Driver driver;
  CrowdThePlayroom(driver, static_cast<int>(state.range()));
  driver.Down(0, Pixel::FromScreen(SceneCam().KiruCam()->WorldToScreen(kClearSpot)));
  driver.Glide(0, Pixel{960, 400});
  float sway = 50;
  const AllocationMeter meter(state);
  // The finger alternates between x = 910 and x = 1010, so no frame repeats the last position.
  for (auto _ : state) driver.Move(0, Pixel{960 + (sway = -sway), 400});
}
BENCHMARK(DragFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void LiftAndDrop(benchmark::State& state) {
  Driver driver;
  const KiruIndex block = CrowdThePlayroom(driver, static_cast<int>(state.range()))->UnitIndex();
  for (auto _ : state) {
    Events().Dispatch<EGameEvent::START_MOVE_DRAGGER>(block);
    // Dropping at kClearSpot puts the block back where the next pass lifts it.
    Events().Dispatch<EGameEvent::DRAGGER_MOVE_END>({block, kClearSpot});
  }
}
BENCHMARK(LiftAndDrop)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kiru
