#pragma once

#include "interact/draggers/kiru_dragger_decorator.h"

namespace kiru {

class Animator;

// A seed bag, or a watering can: it tips over while carried and pours on whatever lies under its spout. What
// a pour does is TriggerGameEvent's, which the seed bag spends on watering the garden. Row: relatedIntVal the
// sound of pouring, 0 for silence.
class KiruDraggerGardenSeedBag : public KiruDraggerDecorator {
 public:
  // A pour every so many frames.
  static constexpr int Validate_Rate = 10;

  using KiruDraggerDecorator::KiruDraggerDecorator;

  void OnBeginDragUnit(KiruGesture& gesture) override;
  void OnDraggingUnit(KiruGesture& gesture) override;
  void OnEndDragUnit(KiruGesture& gesture) override;
  void StateReset() override;
  void Dispose() override;

 protected:
  void SetUp() override;
  // Pours on one collider under the spout.
  virtual void TriggerGameEvent(Ref<Collider> collider);
  // The pour sound is the bag's own wateringClip, so the row's sound must not loop a second time as the
  // drag's.
  void PlayDraggingAudioHandle() override {}

  // From the unit's root to its spout.
  Vec3 ValidateOffset{-1.5f, -1.8f, 0};

 private:
  Ref<Animator> amtSeedbag;
  HeldSound wateringClip;
};

}  // namespace kiru
