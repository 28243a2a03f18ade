#pragma once

#include "holders/surfaces/kiru_holder_area_dropper.h"

namespace kiru {

class MakeupBearStatue_CB;

// The ledge that the bear statue lifts into view. It rides along with the statue's body, shows only while the
// statue is up, sparkles its diamond when the statue has risen, and lets the child pick the diamond once.
class KiruHolderBearStatueArea final : public KiruHolderAreaDropper {
 public:
  using KiruHolderAreaDropper::KiruHolderAreaDropper;

  // Only the diamond takes a touch.
  bool CanBeSelected(const UnitHit& hit, const UnitHits& hits) const override;

  bool IfDiamondCollected() const { return ifDiamondCollected; }

 private:
  void Init() override;
  void AddEvent() override;
  void OnSceneLoaded(int sceneId);
  void LinkStatue();
  void OnUpdate();
  void MoveUpFinished();
  void ClickHandle(KiruGesture& gesture);

  Ref<Collider> colDiamond;
  bool ifDiamondCollected = false;
  Ref<MakeupBearStatue_CB> statueIns;
  Vec3 originPos{0};
  Vec3 startSyncPos{0};
  bool ifInit = false;
  bool ifLinkTried = false;
};

}  // namespace kiru
