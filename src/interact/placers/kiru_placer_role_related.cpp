/*
 * Adds roles to the places where a unit can go. A drop is first checked against the roles' body
 * parts and only then against holders; a role is given the unit by event. The same class keeps an
 * item level in a hand and lets it fall to the ground beside a role's feet. Starting a drag stops
 * that fall, so the two never move the node at once.
 */
#include "interact/placers/kiru_placer_role_related.h"

#include <algorithm>

#include "interact/behaviour/fall_and_bounce.h"
#include "interact/behaviour_kinds.h"
#include "interact/model/kiru_scene.h"
#include "roles/body/role_body.h"
#include "roles/holders/kiru_holder_role.h"

namespace kiru {

EPlacerType KiruPlacerRoleRelated::PlacerType() const { return EPlacerType::RoleRelatedPlacer; }

using Item = KiruPlacerRoleRelated;

void Item::AddEvent() {
  KiruPlacerDecoratorBase::AddEvent();
  ListenForOwnUnit<EGameEvent::SET_UNIT_HANDHELD_STATE>(&Item::UpdateUnitHandheldStateHandle);
  ListenForOwnUnit<EGameEvent::ROLE_RELATED_PLACER_SET_AS_ROLE_FOOT>(
      &Item::RoleRelatedItemDropBesidesFootHandle);
}

// --- The drag

void Item::OnStartMoveDraggerHandle() {
  KiruPlacerDecoratorBase::OnStartMoveDraggerHandle();
  // Both the routine and its tweens are stopped, or the fall would go on pulling the item away
  // from the drag.
  DropToFeetRoutine.Stop();
  fall_.KillTweens();
  fall_.routineProcess = -1;
}

void Item::DraggerMovingHandle() {
  if (ifHandheld) Events().Dispatch<EGameEvent::INFORM_ROLE_TO_CHECK_HANDHELD_APPROACHING>(UnitIndex());
}

void Item::OnUnitDragEndHandle(const DKValue<KiruIndex, Vec2>& drop) {
  KiruPlacerDecoratorBase::OnUnitDragEndHandle(drop);
  // The arms that reached for it come down again.
  if (ifHandheld) Events().Dispatch<EGameEvent::UPDATE_ROLE_MOVE_WITH_INERTIA_STATE>({UnitInScene(), true});
}

// --- The drop

bool Item::CheckInputCollider(const Hits& hits) {
  const std::optional<RoleTarget> target = PutOnRoleCheck(hits);
  // With no role to take it, the item is offered to holders like any other unit.
  if (!target) return KiruPlacerDecoratorBase::CheckInputCollider(hits);
  Events().Dispatch<EGameEvent::SET_PLACER_ON_ROLE>(
      {target->role->UnitIndex(), UnitIndex(), target->part, true});
  return true;
}

std::optional<Item::RoleTarget> Item::PutOnRoleCheck(const Hits& hits) const {
  for (const Ref<KiruHolderRoleNew>& role : KiruHolderRoleNew::AllRoles()) {
    const IRoleBody& body = role->RoleUnitView().MainBody();
    std::optional<EBodyColliderType> best;
    for (const RayHit& hit : hits) {
      const EBodyColliderType part = body.ColliderTypeOf(hit.collider);
      // Of the parts that suit, the lowest enum value wins, whatever the order of the hits.
      if (Suits(body, hit.collider) && (!best || part < *best)) best = part;
    }
    // The first role with a suitable part decides. If it refuses, no other role is asked and the
    // search goes on with holders.
    if (best) return IsAcceptedBy(*role) ? std::optional(RoleTarget{role, *best}) : std::nullopt;
  }
  return std::nullopt;
}

bool Item::Suits(const IRoleBody& body, Ref<Collider> collider) const {
  switch (body.ColliderTypeOf(collider)) {
    case EBodyColliderType::Mouse:
      return ifEatable && body.IsHoveringOnMouth(collider);
    case EBodyColliderType::LeftHand:
    case EBodyColliderType::RightHand:
      return ifHandheld;
    case EBodyColliderType::WholeBody:
      // The body takes a hat or clothes alike here; IsAcceptedBy then sorts out the models that
      // take only one of them.
      return ifHeadwear || ifClothes;
    default:
      return false;
  }
}

bool Item::IsAcceptedBy(const KiruHolderRoleNew& role) const {
  switch (role.HolderType()) {
    case EHolderType::RoleHolder: {
      const RoleBody& body = *RoleBodyOf(role);
      // A real role must be neither lying nor hanging, and must be in a scene.
      return !body.IfLying && !body.IfHanging && role.UnitInScene();
    }
    case EHolderType::NoHeadEmptyBodyFakeRole:
      return ifClothes;
    case EHolderType::OnlyHeadwearRoleModelHolder:
      return ifHeadwear;
    default:
      return true;
  }
}

// --- In a hand

void Item::UpdateUnitHandheldStateHandle(const HandheldState& state) {
  const auto& [item, held, position, rotation] = state;
  constexpr float kScale = RoleBody::HANDHELD_UNIT_SCALE;
  // The factor is applied to the present scale, so taking and releasing must alternate: with 0.5,
  // a scale of 1 becomes 0.5 and then 1 again, but two takes in a row would leave 0.25.
  TrsKiru()->SetLocalScale(TrsKiru()->LocalScale() * (held ? kScale : 1 / kScale));
  // Stopped on release as well, or the old routine would go on setting the rotation.
  HandStateRoutine.Stop();
  // With a position of its own the item turns with the hand; without, it stays level, as a cup must.
  if (held && position == Vec3(0)) HandStateRoutine = StartRoutine(*this, HandheldRoutine(rotation));
}

Routine Item::HandheldRoutine(Vec3 worldEuler) {
  while (true) {
    // The rotation is set in the world every frame, because the hand above it keeps turning.
    TrsKiru()->SetEuler(worldEuler);
    co_await NextFrame{};
  }
}

// --- Put down by a role

void Item::RoleRelatedItemDropBesidesFootHandle(
    const Payload<EGameEvent::ROLE_RELATED_PLACER_SET_AS_ROLE_FOOT>& request) {
  const auto& [item, role, ground, area, rolePosition] = request;
  const Ref<Node> node = TrsKiru();
  // Read first, since both the event and the placing below can move the node.
  const float x = node->Position().x;
  // Sent to itself, this takes the item off its present holder, restores its scale and stops an
  // earlier fall.
  Events().Dispatch<EGameEvent::START_MOVE_DRAGGER>(UnitIndex());
  ground->SetPlacerOnHolder({}, *this, area, true);

  // It takes the drawing order of the place where it will land.
  const Vec2 origin = node->Position();
  // The drop point, not the root, has to land level with the role's: with that at y -3 and an
  // offset of 0.4, the root goes to -3.4.
  const Vec2 target = Vec2(x, role->TrsDropRoot()->Position().y) - DropNodeOffset();
  // The item stands at its landing place just for the reordering, then goes back to start the
  // fall.
  node->SetXY(target);
  UnitInScene()->ReorderAll(*ground);
  node->SetXY(origin);
  DropToFeetRoutine = StartRoutine(*this, AnimRoutine(target));
}

Routine Item::AnimRoutine(Vec2 target) {
  fall_.routineProcess = 0;
  // The routine shares fall_ by pointer, which is how a drag that starts midway can kill its
  // tweens.
  Routine fall = FallAndBounceRoutine(TrsKiru(), target, {}, &fall_);
  co_await fall;
  if (fall_.routineProcess == 7) fall_.routineProcess = 0;
}

}  // namespace kiru
