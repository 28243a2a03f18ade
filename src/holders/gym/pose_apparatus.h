#pragma once

#include "holders/kiru_holder_decorator.h"
#include "interact/behaviour/held_sound.h"

namespace kiru {

// Apparatus on which a role takes a pose, to a sound that ends when it leaves or the venue goes out of sight.
// A role that still holds its pose when the venue is seen again is heard again.
class PoseApparatus : public KiruHolderDecorator {
 public:
  using KiruHolderDecorator::KiruHolderDecorator;

  Ref<Node> SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) override;
  void StateReset() override;
  void SceneToMinigame() override;
  void MinigameToScene() override;

 protected:
  void AddEvent() override;
  // Asks for the pose, which only a role answers, and starts `clip`.
  virtual void StartPose(KiruIndex unit) = 0;
  // Takes up a pose's loop again, for an apparatus whose sound goes on as long as the pose.
  virtual void ResumePose() {}
  void RemovePlacerFromHolderHandle(KiruIndex placer) override;
  void OnPlacerLeft(KiruIndex) override { clip.Stop(); }

  HeldSound clip;
};

class KiruHolderDoubleBar : public PoseApparatus {
 public:
  using PoseApparatus::PoseApparatus;

 protected:
  void StartPose(KiruIndex unit) override;
};

class KiruHolderSingleBar : public KiruHolderDoubleBar {
 public:
  using KiruHolderDoubleBar::KiruHolderDoubleBar;
};

class KiruHolderRings : public PoseApparatus {
 public:
  using PoseApparatus::PoseApparatus;
  bool CanBeSelected(const UnitHit&, const UnitHits&) const override { return false; }

 protected:
  void StartPose(KiruIndex unit) override;
  void ResumePose() override;
};

// The massage bed and the pommel horse, which are both called "anma".
class KiruHolderAnma : public PoseApparatus {
 public:
  using PoseApparatus::PoseApparatus;
  bool CanBeSelected(const UnitHit&, const UnitHits&) const override { return false; }

 protected:
  void StartPose(KiruIndex unit) override;
};

}  // namespace kiru
