/*
 * Times one event sent to 1 or 500 listening lamps. The payload carries the last lamp's index, so
 * with 500 the cost is mostly calls that compare an index and return.
 */
#include <vector>

#include "allocation_meter.h"
#include "engine/engine.h"
#include "framework/events/game_event_dispatcher.h"

namespace kiru {
namespace {

constexpr auto kEvent = EGameEvent::UPDATE_SCENE_LIGHT_INTENSITY;

// Like most listeners, it looks whether the event is its own.
class Lamp : public Object {
 public:
  void LightHandle(const DKValue<KiruIndex, bool>& payload) {
    if (payload.key == index) on = payload.value;
  }

  KiruIndex index = KiruIndex::CreateNew();
  bool on = false;
};

void RaiseAnEvent(benchmark::State& state) {
  Engine engine;
  // Sized once and not grown afterwards, so the addresses given to the dispatcher below stay
  // valid.
  std::vector<Lamp> lamps(state.range());
  for (Lamp& lamp : lamps) Events().AddEventListener<kEvent>(&lamp, &Lamp::LightHandle);
  const AllocationMeter meter(state);
  for (auto _ : state) Events().Dispatch<kEvent>({lamps.back().index, true});
}
BENCHMARK(RaiseAnEvent)->Arg(1)->Arg(500);

}  // namespace
}  // namespace kiru
