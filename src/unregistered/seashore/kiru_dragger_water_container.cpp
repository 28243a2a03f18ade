/*
 * Keeps a container's full-or-empty state and turns bus events into changes of it. In the base
 * class a request passes a unit-list check and a collider check before SetWaterState, which drops
 * repeats and calls the virtual ChangeWaterState; subclasses extend that, so the picture follows
 * the state. The drinkable layer searches for a mouth during a drag and dispatches START_DRINK,
 * but empties only when TRIGGER_UNIT_BEEN_EATEN comes back with its own index.
 */
#include "unregistered/seashore/kiru_dragger_water_container.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/physics/query.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "framework/audio/audio_module.h"
#include "interact/scene_camera.h"
#include "interact/scene_effects.h"
#include "roles/holders/kiru_holder_role.h"
#include "roles/views/kiru_role_view.h"

namespace kiru {
namespace {

using Container = KiruDraggerWaterContainer;
using Drinkable = KiruDraggerDrinkableWCShowhide;

constexpr Vec3 kSmokeScale{0.5f, 0.5f, 0.5f};

}  // namespace

// --- Full or empty

void Container::AddEvent() {
  KiruDraggerDecorator::AddEvent();
  Events().AddEventListener<TLXGameEvent::TRY_TO_FULLFILL_WATER_CONTAINER>(
      this, &Container::FullfillWaterContainerHandle);
  Events().AddEventListener<TLXGameEvent::TRY_TO_EMPTY_WATER_CONTIANER>(
      this, &Container::EmptyWaterContainerHandle);
  Events().AddEventListener<EGameEvent::ON_SCENE_LOAD_FINISH>(this, &Container::OnSceneLoadedHandle);
}

void Container::SetWaterState(EWaterState state) {
  if (state == EWaterState::Invalid || state == waterState) return;
  // True asks for the effect of a visible change; InitState passes false, so the starting state
  // appears without smoke or sound.
  ChangeWaterState(state, true);
  if (state == EWaterState::Full) Audio().PlaySound(kFilled);
}

void Container::OnSceneLoadedHandle(int sceneId) {
  // Only the first load of this unit's scene sets the starting state, so a later showing keeps
  // what the container held.
  if (ifInit || !IsInScene(sceneId)) return;
  ifInit = true;
  OnSceneLoaded();
}

bool Container::Lists(const std::vector<int>& unitIds) const {
  return std::ranges::find(unitIds, KiruUnitCfg().id) != unitIds.end();
}

void Container::FullfillWaterContainerHandle(const FillRequest& request) {
  if (Lists(request.key)) FullfillHandle(request.value1);
}

void Container::EmptyWaterContainerHandle(const EmptyRequest& request) {
  if (Lists(request.key)) EmptyHandle(request.value);
}

void Container::EmptyHandle(Ref<Collider> collider) {
  // Units of one row all pass the list check, so the collider picks out the one meant; a null
  // collider changes nothing.
  if (collider && OwnsCollider(collider)) SetWaterState(EWaterState::Empty);
}

void Container::FullfillHandle(Ref<Collider> collider) {
  if (collider && OwnsCollider(collider)) SetWaterState(EWaterState::Full);
}

// --- Seen full

void KiruDraggerWCShowhide::SetUp() {
  // The "full" node must be found before any change of state, because ChangeWaterState
  // dereferences spFull.
  KiruDraggerWaterContainer::SetUp();
  InitNodes();
}

void KiruDraggerWCShowhide::InitNodes() { spFull = TrsKiru()->Require<SpriteRenderer>(FULL_NODE_NAME); }

void KiruDraggerWCShowhide::ChangeWaterState(EWaterState state, bool ifEff) {
  KiruDraggerWaterContainer::ChangeWaterState(state, ifEff);
  spFull->GetNode().SetActive(state == EWaterState::Full);
  // The position is read even when the node has just been hidden, so emptying puffs where filling
  // does.
  if (ifEff) Effects().PlaySmokeEffAtPos(spFull->GetNode().Position(), kSmokeScale);
}

// --- Drunk from

void Drinkable::SetUp() {
  KiruDraggerWCShowhide::SetUp();
  KiruCam = SceneCam().KiruCam();
}

void Drinkable::AddEvent() {
  KiruDraggerWCShowhide::AddEvent();
  Events().AddEventListener<EGameEvent::TRIGGER_UNIT_BEEN_EATEN>(this, &Drinkable::ContainerBeenDrunkHandle);
}

// Only a drag of its own moves the finger it follows, so another finger's drag never strands it.
void Drinkable::OnBeginDragUnit(KiruGesture& gesture) {
  if (gesture.FirstCollider && gesture.FirstCollider == DragCollider())
    SetLatestGestureFingerIndex(gesture.FingerIndex);
  KiruDraggerWCShowhide::OnBeginDragUnit(gesture);
}

void Drinkable::OnDraggingUnit(KiruGesture& gesture) {
  // Other fingers are turned away before the base class sees them, while the followed finger
  // reaches it even if the collider test below fails.
  if (gesture.FingerIndex != LatestGestureFingerIndex()) return;
  KiruDraggerWCShowhide::OnDraggingUnit(gesture);
  if (!gesture.FirstCollider || gesture.FirstCollider != DragCollider()) return;
  // Searches on one frame in ten: frames 120 and 130 do, 121 to 129 do not.
  if (Time().FrameCount() % Validate_Rate != 0) return;
  DrinkCheck(gesture.ScreenPos + ScreenOffset);
}

std::vector<RayHit> Drinkable::HitsAtScreen(Vec2 screenPos) const {
  return HitsAt(KiruCam->ScreenToWorld(screenPos), kMaxHits);
}

void Drinkable::DrinkCheck(Vec2 screenPos) {
  const std::vector<RayHit> hits = HitsAtScreen(screenPos);
  num = hits.size();
  for (const RayHit& hit : hits) {
    for (const Ref<KiruHolderRoleNew>& role : KiruHolderRoleNew::AllRoles()) {
      if (!role->UnitInScene() || role->UnitInScene() != UnitInScene()) continue;
      IRoleBody& body = role->RoleUnitView().MainBody();
      if (body.IsHoveringOnMouth(hit.collider) && BeenEatenEventValid()) {
        Events().Dispatch<EGameEvent::START_DRINK>({&body, UnitIndex()});
        // Leaves both loops, so one check asks at most one role to drink: the first match by hit,
        // then by role.
        return;
      }
    }
  }
}

void Drinkable::ContainerBeenDrunkHandle(const DKValue<KiruIndex, Ref<IRoleBody>>& drunk) {
  if (drunk.key == UnitIndex()) SetWaterState(EWaterState::Empty);
}

}  // namespace kiru
