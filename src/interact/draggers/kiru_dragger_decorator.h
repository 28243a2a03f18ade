#pragma once

#include <optional>

#include "engine/anim/tween.h"
#include "interact/behaviour/held_sound.h"
#include "interact/behaviour/kiru_behaviour_decorator_base.h"

namespace kiru {

class Camera;

// Lets one finger lift a unit and carry it about. Where it ends up is for the unit's placer and dropper,
// which hear of the drop on the bus.
class KiruDraggerDecorator : public KiruBehaviourDecoratorBase {
 public:
  KiruDraggerDecorator(Owned<IKiruUnit> inner, int behaviourId);

  EDraggerType DraggerType() const { return BehaviourKindOf<EDraggerType>(BehaviourId()); }
  // The one collider by which the unit can be picked up.
  Ref<Collider> DragCollider() const { return dragCollider_; }
  // From the finger to the unit's root.
  virtual Vec3 DragOffset() const;

  // These hear every drag in the venue, and run the matching phase for one that is theirs.
  virtual void OnBeginDragUnit(KiruGesture& gesture);
  virtual void OnDraggingUnit(KiruGesture& gesture);
  virtual void OnEndDragUnit(KiruGesture& gesture);

  // The phases. Each does nothing unless the unit can be dragged and the gesture is of its latest finger.
  void OnBeginDragDefault(const KiruGesture& gesture);
  void OnDraggingDefault(const KiruGesture& gesture);
  // `dropAt`, a point of the world, replaces the unit's own drop point.
  void OnDragEndDefault(const KiruGesture& gesture, std::optional<Vec2> dropAt = {});

  // Scales the unit now, and the scale that a running lift or shrink is heading for, so that a holder's
  // ratio given at the drop is not undone a moment later by the shrink of that same drop.
  void ScaleBy(float ratio);

  // Where the unit counts as dropped: its drop node, in the world.
  virtual Vec2 GetDragEndValidatePos() const { return TrsDropRoot()->Position(); }

  const kiruDraggerBehaviourItem& DraggerBehaviourCfg;
  // False blocks all three phases, even the end of a drag that is running.
  bool CanBeDragged = true;

 protected:
  using UnitAndFinger = DKValue<KiruIndex, int>;

  void SetUp() override;
  void AddEvent() override;
  virtual void InitDragCollider();
  void SetDragCollider(Ref<Collider> collider) { dragCollider_ = collider; }

  // Whether the gesture is the drag that this dragger began.
  bool IsOwnDrag(const KiruGesture& gesture) const;
  // The order above which the lifted unit is drawn.
  virtual int OnBeginDragRenderOrder() const;
  virtual void PlayDraggingAudioHandle();

  // Another dragger hands its drag over to this one.
  virtual void ForceToBeginDragDraggerHandle(const UnitAndFinger& request);
  virtual void ForceToDraggingDraggerHandle(const DKValue<KiruIndex, Vec2, int>& request);
  virtual void ForceToDragEndDraggerHandle(const UnitAndFinger& request);

  HeldSound dragClip;
  Tween scaleTweener;

  // The scene camera, by which the finger's pixels become points of the world.
  Ref<Camera> cam;
  // The drag under way: where the finger and the camera were when it began, the world point under the
  // finger then at the unit's depth, and how far finger and camera have gone since.
  Vec2 DragStartPos{0};
  Vec2 DeltaScreenPos{0};
  Vec3 DragStartKiruPos{0};
  Vec3 dragStartCamPos{0};
  Vec3 deltaCamMove{0};
  // The last move's edge scrolling, kept from the last move that scrolled.
  bool ifLeft = false;
  float outofBorderDelta = 0;
  Vec2 simulateCamVec{0};

 private:
  bool Follows(const KiruGesture& gesture) const;
  void ScaleTo(Vec3 scale);
  void OnUpdateColliderStateHandle(const DKValue<KiruIndex, bool>& state);
  void UpdateDraggerValidState(const DKValue<KiruIndex, bool>& state) { CanBeDragged = state.value; }
  void StopDraggerEffectHandle() { scaleTweener.Kill(); }

  Ref<Collider> dragCollider_;
  // Where the last lift or shrink was heading.
  Vec3 scaleTarget_{1};
};

}  // namespace kiru
