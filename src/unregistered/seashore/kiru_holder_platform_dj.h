#pragma once

#include "engine/core/routine.h"
#include "holders/surfaces/kiru_holder_area_dropper.h"

namespace kiru {

class Animator;

// The DJ desk. When the light floor is solved it plays "show" and reveals a diamond, which sparkles once the
// animation has played through; a tap on the diamond hides it. Only the diamond selects the desk.
class KiruHolderPlatformDJ : public KiruHolderAreaDropper {
 public:
  enum class EAnimState { Invalid = 0, idle = 1, show = 2, shown = 3 };

  static constexpr int kRevealSound = 25005;

  using KiruHolderAreaDropper::KiruHolderAreaDropper;

  bool CanBeSelected(const UnitHit& hit, const UnitHits& hits) const override;
  void Dispose() override;

  EAnimState AnimState() const { return animState; }
  void SetAnimState(EAnimState state);
  bool IsRevealing() const { return static_cast<bool>(DiamondRoutine); }

 protected:
  std::string_view HoldRootPath() const override { return "main/holdRoot"; }
  void Init() override;
  void InitNode() override;
  void AddEvent() override;

 private:
  void ChangeAnimState(EAnimState state);
  void OnClickHandle(KiruGesture& gesture);
  void OnSceneLoadedHandle(int sceneId);
  void GridResRightHandle();
  Routine MoveRoutine();

  Ref<Collider> colDiamond;
  Ref<Animator> amtMain;
  bool ifInit = false;
  bool ifDiamondCollected = false;
  EAnimState animState = EAnimState::Invalid;
  RoutineHandle DiamondRoutine;
};

}  // namespace kiru
