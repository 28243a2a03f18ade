/*
 * Takes a unit from its holder when a drag starts and looks for a new one when it ends. The hits
 * under the drop point are stripped of the unit's own colliders, sorted by drawing order and
 * offered in turn; if no place is found, the unit gives up its holder and a drop event is sent.
 * The link to the holder is kept on both sides, so changes to holder_ must also reach the holder.
 */
#include "interact/placers/kiru_placer_decorator_base.h"

#include <algorithm>
#include <limits>

#include "framework/app/game_config.h"
#include "holders/kiru_holder_decorator.h"
#include "interact/kiru_interact_manager.h"
#include "interact/kiru_interact_utils.h"

namespace kiru {
namespace {

using Placer = KiruPlacerDecoratorBase;

constexpr std::string_view PLACER_ROOT_NAME = "placeRoot";

}  // namespace

Placer::KiruPlacerDecoratorBase(Owned<IKiruUnit> inner, int behaviourId)
    : KiruBehaviourDecoratorBase(std::move(inner), behaviourId),
      PlacerBehaviourCfg(RequireRow(Tables().p_kiruPlacerBehaviour, behaviourId)) {}

void Placer::SetUp() {
  for (const int area : PlacerBehaviourCfg.holdAreaType) {
    TriggerAreaDict[area] = TrsKiru()->Require(PLACER_ROOT_NAME)->Require(HoldAreaNodeName(area))->Children();
  }
  // This is a virtual call, so a derived kind's listeners are added here too, before the rest of
  // its own SetUp has run.
  AddEvent();
}

void Placer::AddEvent() {
  using enum EGameEvent;
  ListenForOwnUnit<START_MOVE_DRAGGER>(&Placer::OnStartMoveDraggerHandle);
  ListenForOwnUnit<DRAGGER_MOVING>(&Placer::DraggerMovingHandle);
  ListenForOwnUnit<DRAGGER_MOVE_END>(&Placer::OnUnitDragEndHandle);
  ListenForOwnUnit<PASS_RAYCAST_RES_PLACE_OR_DROP_CHECK>(&Placer::GetRaycastresPlaceOrDropCheckHandle);
}

void Placer::SetHolder(Ref<KiruHolderDecorator> holder) {
  if (holder == holder_) return;
  // The old holder is told while holder_ still points to it. Setting the same holder again does
  // nothing, so the unit keeps its place there.
  if (holder_) holder_->RemovePlacer(*this);
  holder_ = holder;
}

bool Placer::IsStoredInSceneUnits() const {
  // While it sits on a holder, the unit is not stored among the scene's own units.
  return !holder_ && KiruBehaviourDecoratorBase::IsStoredInSceneUnits();
}

void Placer::Dispose() {
  // The holder must let go before the unit is destroyed.
  SetHolder({});
  KiruBehaviourDecoratorBase::Dispose();
}

void Placer::OnStartMoveDraggerHandle() {
  if (!holder_) return;
  // The event carries the holder's index, so it goes out before holder_ is cleared. RemovePlacer
  // is not called on this path.
  Events().Dispatch<EGameEvent::START_MOVE_PLACER_FROM_HOLDER>({UnitIndex(), holder_->UnitIndex()});
  holder_ = {};
  CurHoldedId = kNoHoldArea;
  TrsKiru()->SetParent(CurScene().KiruScene());
  // Scale and rotation go back to the row's, whatever the holder had made of them.
  LoadUnitBaseData();
}

void Placer::OnUnitDragEndHandle(const DKValue<KiruIndex, Vec2>& drop) {
  PlacerOrDropCheck(HitsAt(drop.value, GameConfig::RAYCAST_MAX_NUMBER));
}

void Placer::GetRaycastresPlaceOrDropCheckHandle(const DKValue<KiruIndex, Hits>& passed) {
  LoadUnitBaseData();
  PlacerOrDropCheck(passed.value);
}

void Placer::PlacerOrDropCheck(const Hits& hits) {
  if (PlacerSetUpCheck(hits)) return;
  PlacerSetUpNull();
  Events().Dispatch<EGameEvent::UNIT_PLACE_INVALID_TRY_TO_DROP>(UnitIndex());
}

bool Placer::PlacerSetUpCheck(const Hits& hits) { return CheckInputCollider(OthersFrontFirst(hits)); }

Placer::Hits Placer::OthersFrontFirst(Hits hits) const {
  // What the unit carries counts as its own: it cannot be put down on that.
  std::erase_if(hits,
                [this](const RayHit& hit) { return !hit || hit.collider->GetNode().IsUnder(*TrsKiru()); });
  // Owners with OrderMin 12 and 30 and a collider without owner come out as 30, 12, no owner.
  // Equal ones keep the order in which they were hit.
  std::ranges::stable_sort(hits, std::greater{}, [](const RayHit& hit) {
    const Ref<IKiruUnit> owner = CurScene().OwnerOf(hit.collider);
    return owner ? owner->RenderOrder().OrderMin : std::numeric_limits<int>::min();
  });
  return hits;
}

bool Placer::CheckInputCollider(const Hits& hits) {
  for (const RayHit& hit : hits) {
    const Ref<KiruHolderDecorator> holder = GetHolderFilterCondition(hit);
    const std::optional<int> area = holder ? holder->CanPlacerPutOnThisHolder(*this) : std::nullopt;
    // A holder with no area for this unit is passed over, and the next hit gets its chance.
    if (!area) continue;
    const bool placed = static_cast<bool>(holder->SetPlacerOnHolder(hit, *this, *area, true));
    CurScene().ReorderAll(*holder);
    // The first holder that offers an area settles the matter: if placing fails there, later hits
    // are not tried.
    return placed;
  }
  return false;
}

Ref<KiruHolderDecorator> Placer::GetHolderFilterCondition(const RayHit& hit) const {
  for (const Ref<KiruHolderDecorator>& holder : KiruHolderDecorator::AllHolders()) {
    if (holder->GetHolderFilterCondition(*this, hit)) return holder;
  }
  return {};
}

}  // namespace kiru
