/*
 * Turns a finger's gesture into the movement of one unit. Touch events, and gestures passed on by
 * other draggers, enter through handlers that check the first collider; events that force a drag
 * on this unit bypass that check and go straight to the default steps. Both routes meet in
 * Follows, which tests CanBeDragged and the finger last recorded. Beginning stores the camera,
 * finger and world positions, and each move is computed from these rather than added to the move
 * before.
 */
#include "interact/draggers/kiru_dragger_decorator.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "framework/app/game_config.h"
#include "interact/kiru_interact_manager.h"
#include "interact/kiru_interact_utils.h"
#include "interact/model/render_order.h"
#include "interact/scene_camera.h"
#include "interact/touch_router.h"

namespace kiru {
namespace {

using Dragger = KiruDraggerDecorator;

// These events pass a gesture on to every dragger except the one that they name.
template <auto Id>
void ListenForOthers(Dragger* dragger, void (Dragger::*phase)(KiruGesture&)) {
  Events().AddEventListener<Id>(dragger, [dragger, phase](const Payload<Id>& passed) {
    if (passed.key != dragger->UnitIndex()) (dragger->*phase)(*passed.value);
  });
}

}  // namespace

Dragger::KiruDraggerDecorator(Owned<IKiruUnit> inner, int behaviourId)
    : KiruBehaviourDecoratorBase(std::move(inner), behaviourId),
      DraggerBehaviourCfg(RequireRow(Tables().p_kiruDraggerBehaviour, behaviourId)) {}

void Dragger::SetUp() {
  cam = SceneCam().KiruCam();
  InitDragCollider();
  AddEvent();
}

void Dragger::InitDragCollider() {
  dragCollider_ = TrsKiru()->Require<Collider>(DraggerBehaviourCfg.DragColliderNode);
}

void Dragger::AddEvent() {
  Touches().DragStartEvent.Add(this, &Dragger::OnBeginDragUnit);
  Touches().DraggingEvent.Add(this, &Dragger::OnDraggingUnit);
  Touches().DragEndEvent.Add(this, &Dragger::OnEndDragUnit);

  using enum EGameEvent;
  ListenForOthers<INFORM_DRAGGER_TO_EXECUTE_DRAGSTART_HANDLE>(this, &Dragger::OnBeginDragUnit);
  ListenForOthers<INFORM_DRAGGER_TO_EXECUTE_DRAGGING_HANDLE>(this, &Dragger::OnDraggingUnit);
  ListenForOthers<INFORM_DRAGGER_TO_EXECUTE_DRAGEND_HANDLE>(this, &Dragger::OnEndDragUnit);
  ListenForOwnUnit<FORCE_TO_BEGIN_DRAG_TARGET_DRAGGER>(&Dragger::ForceToBeginDragDraggerHandle);
  ListenForOwnUnit<FORCE_TO_DRAGGING_TARGET_DRAGGER>(&Dragger::ForceToDraggingDraggerHandle);
  ListenForOwnUnit<FORCE_TO_END_DRAG_TARGET_DRAGGER>(&Dragger::ForceToDragEndDraggerHandle);
  ListenForOwnUnit<UPDATE_DARGGER_COLLIDER_STATE>(&Dragger::OnUpdateColliderStateHandle);
  ListenForOwnUnit<UPDATE_DRAGGER_VALID_STATE>(&Dragger::UpdateDraggerValidState);
  ListenForOwnUnit<STOP_DEFAULT_DRAGGER_SCALE_EFFECT>(&Dragger::StopDraggerEffectHandle);
}

Vec3 Dragger::DragOffset() const { return GameConfig::COMMON_ITEM_DRAG_OFFSET; }

bool Dragger::IsOwnDrag(const KiruGesture& gesture) const {
  // The finger counts as well as the collider: if finger 1 begins on this collider while finger 0
  // drags it, finger 1 is recorded and the moves and end of finger 0 are ignored.
  return gesture.FirstCollider == dragCollider_ && gesture.FingerIndex == LatestGestureFingerIndex();
}

bool Dragger::Follows(const KiruGesture& gesture) const {
  return CanBeDragged && gesture.FingerIndex == LatestGestureFingerIndex();
}

void Dragger::OnBeginDragUnit(KiruGesture& gesture) {
  if (gesture.FirstCollider != dragCollider_) return;
  // Recorded before the default step, because Follows compares the gesture with this finger.
  SetLatestGestureFingerIndex(gesture.FingerIndex);
  OnBeginDragDefault(gesture);
}

void Dragger::OnDraggingUnit(KiruGesture& gesture) {
  if (IsOwnDrag(gesture)) OnDraggingDefault(gesture);
}

void Dragger::OnEndDragUnit(KiruGesture& gesture) {
  if (IsOwnDrag(gesture)) OnDragEndDefault(gesture);
}

void Dragger::OnBeginDragDefault(const KiruGesture& gesture) {
  if (!Follows(gesture)) return;
  Events().Dispatch<EGameEvent::START_MOVE_DRAGGER>(UnitIndex());
  PlayDraggingAudioHandle();
  dragStartCamPos = cam->GetNode().LocalPosition();
  DragStartPos = gesture.ScreenPos;
  DragStartKiruPos = Vec3(cam->ScreenToWorld(DragStartPos), TrsKiru()->Position().z);
  // Numbering from the scene's highest order lifts the unit above what the scene has numbered so
  // far.
  Outermost()->ReOrder(OnBeginDragRenderOrder(), true);
  LoadUnitBaseData();
  ScaleTo(TrsKiru()->LocalScale() * GameConfig::DRAG_UNIT_SCALE_RATIO);
  SetSpriteMaskInteraction(*TrsKiru(), MaskInteraction::None);
}

void Dragger::OnDraggingDefault(const KiruGesture& gesture) {
  if (!Follows(gesture)) return;
  DeltaScreenPos = gesture.ScreenPos - DragStartPos;
  deltaCamMove = cam->GetNode().LocalPosition() - dragStartCamPos;
  const SceneCamera::EdgeScroll scroll = SceneCam().ScrollAtEdge(gesture.ScreenPos.x);
  ifLeft = scroll.ifLeft;
  // When there is no simulateCamVec, both stored values stay as they were.
  if (scroll.simulateCamVec) {
    outofBorderDelta = *scroll.outofBorderDelta;
    simulateCamVec = *scroll.simulateCamVec;
  }
  // The finger's world point now, which the camera's move since the start takes along.
  const Vec3 underFinger =
      DragStartKiruPos + deltaCamMove + Vec3(DeltaScreenPos / SceneCam().DragMoveRatio(), 0);
  // With a start at (2,1), a camera moved 1 to the right and a finger moved 100 to the right at a
  // ratio of 50, the unit goes to (2+1+2, 1) = (5,1), plus the drag offset. Its depth is left
  // alone.
  TrsKiru()->SetXY(Vec2(underFinger + DragOffset()));
  Events().Dispatch<EGameEvent::DRAGGER_MOVING>(UnitIndex());
}

void Dragger::OnDragEndDefault(const KiruGesture& gesture, std::optional<Vec2> dropAt) {
  if (!Follows(gesture)) return;
  dragClip.Stop();
  ScaleTo(DefaultScale());
  // A caller's dropAt takes precedence; GetDragEndValidatePos is asked only without one.
  Events().Dispatch<EGameEvent::DRAGGER_MOVE_END>({UnitIndex(), dropAt ? *dropAt : GetDragEndValidatePos()});
}

int Dragger::OnBeginDragRenderOrder() const { return CurScene().RenderOrder().OrderMax; }

void Dragger::PlayDraggingAudioHandle() {
  if (DraggerBehaviourCfg.relatedIntVal != 0) dragClip.Loop(SoundId(DraggerBehaviourCfg.relatedIntVal));
}

void Dragger::ScaleTo(Vec3 scale) {
  // A tween still running would go on writing the scale against the new one. The target is kept
  // for ScaleBy.
  scaleTweener.Kill();
  scaleTarget_ = scale;
  scaleTweener = TweenScale(TrsKiru(), scale, GameConfig::DRAG_UNIT_SCALE_DURATION);
}

void Dragger::ScaleBy(float ratio) {
  TrsKiru()->SetLocalScale(TrsKiru()->LocalScale() * ratio);
  // A running tween is aimed anew, or it would pull the unit back to the old size. At 1.1 on the
  // way to 1.2, a ratio of 0.5 sets 0.55 at once and then tweens to 0.6 over a full duration.
  if (scaleTweener) ScaleTo(scaleTarget_ * ratio);
}

void Dragger::ForceToBeginDragDraggerHandle(const UnitAndFinger& request) {
  // From here on the finger's own record passes this dragger's filters, and fails those of the sender.
  KiruGesture& gesture = Touches().GestureOf(request.value);
  gesture.FirstCollider = dragCollider_;
  const auto own = std::ranges::find(gesture.RaycastRes, UnitIndex(), &UnitHit::unit);
  // Brings this unit's hit to the front and keeps the others in order: prop, A, own, B becomes
  // own, prop, A, B. Without a hit of its own the list stays as it is.
  if (own != gesture.RaycastRes.end()) std::rotate(gesture.RaycastRes.begin(), own, own + 1);
  SetLatestGestureFingerIndex(gesture.FingerIndex);
  OnBeginDragDefault(gesture);
}

void Dragger::ForceToDraggingDraggerHandle(const DKValue<KiruIndex, Vec2, int>& request) {
  const auto& [unit, screenPos, finger] = request;
  KiruGesture& gesture = Touches().GestureOf(finger);
  // The position is written into the finger's own record, not a copy, so later readers of that
  // record see it too.
  gesture.ScreenPos = screenPos;
  OnDraggingDefault(gesture);
}

void Dragger::ForceToDragEndDraggerHandle(const UnitAndFinger& request) {
  OnDragEndDefault(Touches().GestureOf(request.value));
}

void Dragger::OnUpdateColliderStateHandle(const DKValue<KiruIndex, bool>& state) {
  // A kind that is dragged by any of its parts has no single collider to switch.
  if (dragCollider_) dragCollider_->GetNode().SetActive(state.value);
}

}  // namespace kiru
