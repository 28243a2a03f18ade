/*
 * Brings the giraffe out with the fountain and turns a drag from one of its hands into a new unit
 * that follows the finger. FountainStateHandle shows or hides it and asks for hd1, the state in
 * which hands not yet emptied are visible. A drag start picks the hand, marks it taken and spawns
 * its unit; later drag events go to handOver, provided they come from the same finger.
 * PosStateDict remembers the taken hands, so a hand gives its thing once.
 */
#include "unregistered/hidden_room/hiddenroom_giraffe.h"

#include "engine/physics/collider.h"
#include "interact/kiru_interact_manager.h"
#include "interact/kiru_interact_utils.h"
#include "interact/touch_router.h"

namespace kiru {
namespace {

using EGiraffeState = HiddenroomGiraffe_CB::EGiraffeState;

// What the giraffe holds in its left and right hand.
constexpr int kLeftHandUnitId = 120025;
constexpr int kRightHandUnitId = 120026;

std::string_view AnimationOf(EGiraffeState state) {
  switch (state) {
    case EGiraffeState::hd1:
      return "hd1";
    case EGiraffeState::hd2:
      return "hd2";
    case EGiraffeState::hd3:
      return "hd3";
    case EGiraffeState::Invalid:
      break;
  }
  return {};
}

}  // namespace

void HiddenroomGiraffe_CB::SetUp() {
  dbGiraffe = TrsKiru()->GetInChildren<Armature>();
  if (!dbGiraffe) Fail("the giraffe {} has no active figure", TrsKiru()->Path());
  for (const auto& [name, unitId] :
       {std::pair{LEFT_HAND_BONE_NAME, kLeftHandUnitId}, std::pair{RIGHT_HAND_BONE_NAME, kRightHandUnitId}}) {
    // One name serves for the child node, the bone and the key in both dictionaries, so the name
    // of a touched node is enough to find its hand.
    BonePosDict[std::string(name)] = {TrsKiru()->Require(name), dbGiraffe->FindBone(name), unitId};
    PosStateDict[std::string(name)] = false;
  }
  colLhand = TrsKiru()->Require<Collider>(LEFT_HAND_BONE_NAME);
  colRhand = TrsKiru()->Require<Collider>(RIGHT_HAND_BONE_NAME);
  KiruCustomDecoratorBase::SetUp();
}

void HiddenroomGiraffe_CB::AddEvent() {
  Events().AddEventListener<TLXGameEvent::HIDDENROOM_FOUNTAIN_STATE_UPDATE>(
      this, &HiddenroomGiraffe_CB::FountainStateHandle);
  Touches().DragStartEvent.Add(this, &HiddenroomGiraffe_CB::OnBeginDragHandle);
  Touches().DraggingEvent.Add(this, &HiddenroomGiraffe_CB::OnDraggingHandle);
  Touches().DragEndEvent.Add(this, &HiddenroomGiraffe_CB::OnDragEndHandle);
}

void HiddenroomGiraffe_CB::SetGiraffeState(EGiraffeState state) {
  // Keeps Invalid away from ChangeState, where AnimationOf would give an empty name to play.
  if (state != EGiraffeState::Invalid && state != animState) ChangeState(state);
}

void HiddenroomGiraffe_CB::ChangeState(EGiraffeState state) {
  animState = state;
  dbGiraffe->Play(AnimationOf(state));
  for (const auto& [name, hand] : BonePosDict) {
    // A taken hand stays hidden even when the giraffe comes back to hd1.
    hand.node->SetActive(state == EGiraffeState::hd1 && !PosStateDict.At(name));
  }
}

void HiddenroomGiraffe_CB::FountainStateHandle(bool on) {
  TrsKiru()->SetActive(on);
  // If the state is still hd1 from an earlier run of the water, this changes nothing and the hands
  // stay as they were.
  if (on) SetGiraffeState(EGiraffeState::hd1);
}

void HiddenroomGiraffe_CB::OnBeginDragHandle(KiruGesture& gesture) {
  if (!IsFirstHit(gesture)) return;
  // A second finger must not take the first one's thing away from it.
  if (handOver.InProgress() && gesture.FingerIndex != LatestGestureFingerIndex()) return;
  SetLatestGestureFingerIndex(gesture.FingerIndex);
  // Without a collider the name is empty, which matches neither hand and makes the drag invalid.
  const std::string name = gesture.FirstCollider ? gesture.FirstCollider->GetNode().Name() : std::string();
  const Hand* hand = BonePosDict.Find(name);
  if (!hand || !PosStateDict.Find(name)) {
    ifDragValid = false;
    return;
  }
  ifDragValid = !PosStateDict.At(name);
  if (!ifDragValid) return;
  hand->node->SetActive(false);
  // Set when the drag starts, not when the thing is put down, so from now on this hand cannot
  // start another one.
  PosStateDict[name] = true;
  HandOver(gesture, *hand);
}

void HiddenroomGiraffe_CB::HandOver(const KiruGesture& gesture, const Hand& hand) {
  const Ref<IKiruUnit> unit = CurScene().SpawnUnit(hand.unitId);
  // The unit is put under the finger before the hand-over begins, so that the drag starts from
  // there.
  unit->TrsKiru()->SetPosition(KiruInteractUtils::ScreenPosToScenePos(gesture.ScreenPos));
  handOver.Begin(gesture, unit, KiruUnitCfg().unitName);
}

bool HiddenroomGiraffe_CB::IsOwnFinger(const KiruGesture& gesture) const {
  return gesture.FingerIndex == LatestGestureFingerIndex() && IsFirstHit(gesture);
}

void HiddenroomGiraffe_CB::OnDraggingHandle(KiruGesture& gesture) {
  if (IsOwnFinger(gesture) && ifDragValid) handOver.Drag(gesture);
}

void HiddenroomGiraffe_CB::OnDragEndHandle(KiruGesture& gesture) {
  if (!IsOwnFinger(gesture)) return;
  // A drag that took nothing from a hand has nothing to put down, so handOver only forgets it.
  ifDragValid ? handOver.End(gesture) : handOver.Forget();
  // Further drag events are not passed on until a new start from a full hand sets this again.
  ifDragValid = false;
}

}  // namespace kiru
