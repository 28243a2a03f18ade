/*
 * Builds a living role's figure, numbers its parts from back to front and feeds its movement to
 * the limbs. Each frame MoveWithInertia measures how far the role's root has moved and raises
 * OnUpdate, which the limbs listen to, so the one switch ifOpenInertia stills all four. The meal
 * and grass events name a body, and each handler acts only when that body is its own.
 */
#include "roles/body/role_body.h"

#include "framework/events/game_event_dispatcher.h"
#include "framework/time/frame_hub.h"
#include "interact/kiru_interact_manager.h"

namespace kiru {

void RoleBody::SetUp() {
  IRoleBody::SetUp();
  InitBody();
  Hub().OnUpdate.Add(this, &RoleBody::MoveWithInertia);
  Events().AddEventListener<EGameEvent::START_EAT>(this, &RoleBody::StartEatUnitHandle);
  Events().AddEventListener<EGameEvent::START_DRINK>(this, &RoleBody::StartDrinkUnitHandle);
  Events().AddEventListener<EGameEvent::START_GROWING_GRASS>(this, &RoleBody::StartGrowGrassHandle);
}

void RoleBody::InitBody() {
  head_ = Create<RoleHead>(*this, Nodes().head);
  BuildTorsoAndLimbs<RoleArm>();
  // RoleArm::InitArm finds these colliders while an arm is set up, so the torso and limbs have to
  // be built before anything is registered here.
  ColliderTypeDict.Add(LeftArm->BodyPartCollider.Id(), EBodyColliderType::LeftHand);
  ColliderTypeDict.Add(RightArm->BodyPartCollider.Id(), EBodyColliderType::RightHand);
  ColliderTypeDict.Add(Face()->MouseCollider.Id(), EBodyColliderType::Mouse);
}

// A meal that is under way ends with the head.
void RoleBody::OnDestroy() { head_.reset(); }

void RoleBody::ReOrder(int baseOrder, bool ifSaveOrder) {
  // Every step takes the last number used and gives back the new last one. With a baseOrder of 10
  // and no hat, behindHead is 11.
  const int behindHead = BackHeadwearReorderAct(baseOrder + 1);
  int order = Body->BodyBackReorder(behindHead);
  for (RoleLimb* limb : Limbs()) order = limb->ReOrder(order);
  order = Body->ReOrder(order);
  order = ForeHeadwearReorderAct(head_->ReorderBase(order));
  // The head's range runs from the back of the hat to its front, so the numbers of the cape, limbs
  // and torso fall inside it. The hand items come after and stay outside.
  head_->RenderOrder = {behindHead, order};
  order = RightHandheldReorderAct(LeftHandheldReorderAct(order));
  if (ifSaveOrder) SetRenderOrder({order, order});
}

void RoleBody::MoveWithInertia() {
  const Vec3 position = RoleRoot()->Position();
  // The position is stored even while inertia is off. Otherwise the first frame after it is turned
  // on again would count the whole distance since then as one step.
  RoleMoveDelta = position - std::exchange(latestRolePos, position);
  if (ifOpenInertia) OnUpdate.Raise(position, RoleMoveDelta);
}

// --- Hands

bool RoleBody::IsNearerLeftArm(Vec3 position) const {
  return Distance(LeftArm->BodyRoot->Position(), position) <
         Distance(RightArm->BodyRoot->Position(), position);
}

EBodyColliderType RoleBody::TargetPosApproachLeftOrRight(Vec3 position) const {
  return IsNearerLeftArm(position) ? EBodyColliderType::LeftHand : EBodyColliderType::RightHand;
}

void RoleBody::SetPlacerAtHand(IKiruUnit& item, bool ifLeft) {
  const Ref<Node> hand = Arm(ifLeft).HandRoot;
  if (!hand) return;
  item.TrsKiru()->SetParent(hand);
  item.TrsKiru()->SetLocalPosition(Vec3(0));
}

// --- Face

void RoleBody::PlayHappyAnim(int times) {
  if (const Ref<RoleHead> face = Face()) face->PlayHappyAnim(times);
}

void RoleBody::PlayIdleAnim(int times) {
  if (const Ref<RoleHead> face = Face()) face->PlayIdleAnim(times);
}

bool RoleBody::IsHoveringOnMouth(Ref<Collider> collider) const {
  return !head_->IsEating() && ColliderTypeOf(collider) == EBodyColliderType::Mouse;
}

void RoleBody::StartEatUnitHandle(const DKValue<Ref<IRoleBody>, KiruIndex>& meal) {
  const auto& [body, food] = meal;
  if (body != this) return;
  head_->StartEatHandle(food);
  // The stop event goes out before the scale is set to 0, so that nothing it does to the scale can
  // undo the hiding.
  Events().Dispatch<EGameEvent::STOP_DEFAULT_DRAGGER_SCALE_EFFECT>(food);
  Interact().FindUnit(food)->TrsKiru()->SetLocalScale(0);
}

void RoleBody::StartDrinkUnitHandle(const DKValue<Ref<IRoleBody>, KiruIndex>& meal) {
  if (meal.key == this) head_->StartDrinkHandle(meal.value);
}

void RoleBody::StartGrowGrassHandle(Ref<IRoleBody> body) {
  if (body == this) head_->GrowGrassOnTheHead();
}

}  // namespace kiru
