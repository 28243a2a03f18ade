/*
 * Makes a unit put on the table hop over the net to the other half. The first load of the table's
 * scene reads the two lines that the geometry needs; a later placement starts a routine that waits
 * a frame, plans the hop from where the unit then is, and flies it. The hop's callback reorders
 * the contents, and a unit that leaves has its hop stopped.
 */
#include "holders/courts/kiru_holder_ping_pang_plat.h"

#include "holders/courts/authored_segment.h"
#include "interact/behaviour_kinds.h"
#include "interact/placers/kiru_placer_decorator_base.h"

namespace kiru {
namespace {

// A hop towards the axis's end lands this many times as far beyond the net as it began before it. A hop the
// other way is shorter in the same ratio, so the two undo each other.
constexpr float DROP_RATIO = 1.4f;
constexpr Vec2 JumpOffset{0, 1.5f};
constexpr float JUMP_DURATION = 0.4f;

}  // namespace

void KiruHolderPingPangPlat::AddEvent() {
  KiruHolderDecorator::AddEvent();
  Events().AddEventListener<EGameEvent::ON_SCENE_LOAD_FINISH>(this,
                                                              &KiruHolderPingPangPlat::OnSceneLoadedHandle);
}

void KiruHolderPingPangPlat::OnSceneLoadedHandle(int sceneId) {
  if (ifInit || !IsInScene(sceneId)) return;
  seg_axis = AuthoredSegment(*TrsKiru(), "axis");
  seg_border = AuthoredSegment(*TrsKiru(), "border");
  ifInit = true;
}

Ref<Node> KiruHolderPingPangPlat::SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId,
                                                    bool ifOrder) {
  const Ref<Node> root = KiruHolderDecorator::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  // Until the lines are read there is nothing to plan with, so the unit rests where it was put;
  // the net does so at any time.
  if (root && ifInit && placer.PlacerType() != EPlacerType::PingpangNet) {
    jumps_->Start(placer.UnitIndex(), ResetPlacerRoutine(placer));
  }
  return root;
}

std::optional<Leap> KiruHolderPingPangPlat::PlanHop(const Placer& placer) const {
  const Vec3 from = placer.TrsDropRoot()->Position();
  const Vec2 axis = seg_axis.Direction();
  // The direction whose ray meets the net tells which half the unit is on. With the axis along +x
  // and the net at x = 0, a unit at -1 misses going back, hits going forward and lands at 0 + 1 *
  // 1.4 = 1.4. From 1.4 the first try hits, and 0 - 1.4 / 1.4 brings it back to -1.
  for (const auto& [direction, ratio] : {std::pair(-axis, 1 / DROP_RATIO), std::pair(axis, DROP_RATIO)}) {
    const std::optional<Vec2> net = KiruInteractUtils::RayCrossing(from, direction, seg_border);
    if (!net) continue;
    // Distances are measured from the drop root, but the leap moves the unit's own node, so the
    // offset between the two is taken off.
    const Vec2 landing = *net + (*net - Vec2(from)) * ratio - placer.DropNodeOffset();
    return Leap{Vec3(*net + JumpOffset, from.z), Vec3(landing, from.z), JUMP_DURATION, Ease::InOutCubic};
  }
  return std::nullopt;
}

Routine KiruHolderPingPangPlat::ResetPlacerRoutine(Ref<Placer> placer) {
  co_await NextFrame{};
  const std::optional<Leap> hop = PlanHop(*placer);
  if (!hop) co_return;
  Routine flight = LeapRoutine(placer->TrsKiru(), *hop, [=, this] {
    // The order is worked out for the landing point, not for wherever the node happens to be when
    // the callback runs.
    ReorderAsIfAt(*placer->TrsKiru(), hop->landing, [this] { ReOrder(RenderOrder().OrderMin, true); });
  });
  co_await flight;
}

}  // namespace kiru
