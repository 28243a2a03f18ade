/*
 * Sends a unit put down on one side of the bar over to the other and keeps it drawn on the correct
 * side of the bar. Scene loading supplies the border and the facing direction; placement uses them
 * to find the unit's side, records it in UnitPosDict and starts the jump. The jump's callback
 * changes the recorded side, which the ordering reads. When a unit leaves, its jump and its record
 * both go.
 */
#include "holders/courts/kiru_holder_pole.h"

#include <algorithm>

#include "engine/core/random.h"
#include "holders/courts/authored_segment.h"
#include "interact/placers/kiru_placer_decorator_base.h"
#include "interact/side_by_side.h"

namespace kiru {
namespace {

using KiruInteractUtils::RayCrossing;

constexpr Vec2 JumpOffset{0, 4};
constexpr float JUMP_DURATION = 1;
// How far from its landing point, along each axis, a jumper may come down.
constexpr float DROP_AREA_R = 0.25f;
constexpr int kLandingPointsUsed = 2;

}  // namespace

void KiruHolderPole::Init() {
  KiruHolderNormal::Init();
  lpoints = TrsKiru()->Require("points/l")->Children();
  rpoints = TrsKiru()->Require("points/r")->Children();
}

void KiruHolderPole::AddEvent() {
  KiruHolderNormal::AddEvent();
  Events().AddEventListener<EGameEvent::ON_SCENE_LOAD_FINISH>(this, &KiruHolderPole::OnSceneLoadedHandle);
}

void KiruHolderPole::OnSceneLoadedHandle(int sceneId) {
  // A set border also marks the lines as read, so later loads change nothing.
  if (seg_border || !IsInScene(sceneId)) return;
  seg_border = AuthoredSegment(*TrsKiru(), "border");
  rayDir = AuthoredSegment(*TrsKiru(), "dir").Direction();
}

Ref<Node> KiruHolderPole::SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) {
  const Ref<Node> root = KiruHolderNormal::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  if (!root) return {};
  // The bar gets its own place in the order and never jumps. A unit for which no side is found
  // gets neither a record nor a jump here.
  if (placer.PlacerType() == EPlacerType::PoleCover) {
    UnitPosDict[placer.UnitIndex()] = Side::Cover;
  } else if (const std::optional<Side> side = SideOf(placer.TrsDropRoot()->Position())) {
    UnitPosDict[placer.UnitIndex()] = *side;
    jumps_->Start(placer.UnitIndex(),
                  JumpRoutine(placer, side == Side::Behind ? Side::InFront : Side::Behind));
  }
  return root;
}

std::optional<KiruHolderPole::Side> KiruHolderPole::SideOf(Vec2 point) const {
  if (!seg_border) return std::nullopt;
  // With the border at x = 0 and rayDir along +x, a point at x = -2 meets it going forward and is
  // behind; one at x = 2 meets it going backward and is in front.
  if (RayCrossing(point, rayDir, *seg_border)) return Side::Behind;
  if (RayCrossing(point, -rayDir, *seg_border)) return Side::InFront;
  return std::nullopt;
}

Routine KiruHolderPole::JumpRoutine(Ref<Placer> placer, Side to) {
  co_await NextFrame{};
  const std::vector<Ref<Node>>& points = to == Side::InFront ? lpoints : rpoints;
  if (points.empty()) co_return;
  // The upper limit keeps the index valid when a side has a single point: a draw of 1 becomes 0.
  const int choice = std::min(Random().Range(0, kLandingPointsUsed), static_cast<int>(points.size()) - 1);
  const Vec3 from = placer->TrsDropRoot()->Position(), aim = points[choice]->Position();
  // The border is known here, because a jump starts only after SideOf has found a side. The path
  // crosses it on the straight line to the chosen point, before any scatter, and the leap passes
  // JumpOffset above that crossing.
  const std::optional<Vec2> underBar = RayCrossing(from, Normalized(Vec2(aim - from)), *seg_border);
  if (!underBar) co_return;

  const Vec2 scatter{Random().Range(-DROP_AREA_R, DROP_AREA_R), Random().Range(-DROP_AREA_R, DROP_AREA_R)};
  // The aim is meant for the drop node while the leap moves the unit's node, hence the subtracted
  // offset. For an aim of x = 3 and no offset, the scatter gives a landing between 2.75 and 3.25.
  Leap leap{Vec3(*underBar + JumpOffset, from.z), aim + Vec3(scatter - placer->DropNodeOffset(), 0),
            JUMP_DURATION, Ease::InOutQuad};
  // A role lands beside a friend who has landed there already, not on it, and on that side's landing ground.
  if (placer->IsRole()) {
    std::vector<float> taken;
    for (const auto& [index, unit] : ContainedUnits()) {
      // A unit with no recorded side counts as the cover here, so it never takes up a spot. One
      // still recorded on the side it started from is not counted either.
      if (index != placer->UnitIndex() && unit->IsRole() && UnitPosDict.ValueOr(index, Side::Cover) == to)
        taken.push_back(unit->TrsKiru()->Position().x);
    }
    // This needs at least one point, which the early return above ensures. The allowed range
    // reaches one friend's distance beyond the outermost points, shifted by the drop offset
    // because the taken positions are those of unit nodes.
    const auto [leftmost, rightmost] =
        std::ranges::minmax(points, {}, [](const Ref<Node>& point) { return point->Position().x; });
    const float lo = leftmost->Position().x - KiruInteractUtils::kFriendsApart - placer->DropNodeOffset().x;
    const float hi = rightmost->Position().x + KiruInteractUtils::kFriendsApart - placer->DropNodeOffset().x;
    leap.landing.x = KiruInteractUtils::FreeSpotBeside(leap.landing.x, taken, lo, hi);
  }
  const auto orderForLanding = [=, this] {
    ReorderAsIfAt(*placer->TrsKiru(), leap.landing, [this] { ReOrder(RenderOrder().OrderMin - 1, true); });
  };
  // The first call still sees the starting side. The callback calls it again after recording the
  // new side, and only then does the jumper change places with the bar in the drawing order.
  orderForLanding();
  Routine flight = LeapRoutine(placer->TrsKiru(), leap, [=, this] {
    UnitPosDict[placer->UnitIndex()] = to;
    orderForLanding();
  });
  co_await flight;
}

void KiruHolderPole::OnPlacerLeft(KiruIndex placer) {
  // Stopped before the record is removed, since a running jump's callback would write the side
  // back for a unit that is no longer held.
  jumps_->Stop(placer);
  UnitPosDict.Remove(placer);
}

std::vector<Ref<IKiruUnit>> KiruHolderPole::GetOrderedPlacers() const {
  std::vector<Ref<IKiruUnit>> units = KiruHolderNormal::GetOrderedPlacers();
  // Sorting is stable, so units on the same side keep the order that the normal holder gave them.
  // Those without a record go behind the bar.
  std::ranges::stable_sort(units, {}, [this](const Ref<IKiruUnit>& unit) {
    return UnitPosDict.ValueOr(unit->UnitIndex(), Side::Behind);
  });
  return units;
}

}  // namespace kiru
