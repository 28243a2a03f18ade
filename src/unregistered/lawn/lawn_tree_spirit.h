#pragma once

#include <string_view>
#include <vector>

#include "framework/events/event_channel.h"
#include "interact/draggers/kiru_dragger_normal.h"
#include "unregistered/cathedral/door_tip.h"

namespace kiru {

class Armature;
struct RayHit;

// The spirit locked in the lawn's tree: while locked it does not move, and a tap on it asks for the locked
// tips. A puzzle item used on it frees it for good, and from then on it is dragged like any other thing.
class KiruDraggerTreeSprite final : public KiruDraggerNormal {
 public:
  static constexpr std::string_view LOCK_ANIM_NAME = "hd1";
  static constexpr std::string_view UNLOCK_ANIM_NAME = "hd2";
  // The puzzle item that frees it.
  static constexpr int kSpiritProp = 23;

  using KiruDraggerNormal::KiruDraggerNormal;

  bool IfUnlock() const { return ifUnlock; }

  void OnBeginDragUnit(KiruGesture& gesture) override;
  void OnDraggingUnit(KiruGesture& gesture) override;
  void OnEndDragUnit(KiruGesture& gesture) override;

 private:
  void SetUp() override;
  void AddEvent() override;
  void OnSceneLoadedHandle();
  void OnClickSpriteHandle(KiruGesture& gesture);
  Answer PuzzleItemTriggerHandle(const DKValue<std::vector<RayHit>, int>& request);

  Ref<Armature> dbAnim;
  bool ifUnlock = false;
  bool ifInit = false;
};

// The spirit's tip bubble: the locked-item tip loop, under the spirit's own puzzle key, which ends when the
// spirit is freed.
class SpiritPuzzleTip_CB final : public CathedralDoorTip_CB {
 public:
  using CathedralDoorTip_CB::CathedralDoorTip_CB;

 private:
  void AddEvent() override;
  Puzzle::EPuzzleEvent TargetPuzzleEvent() const override {
    return Puzzle::EPuzzleEvent::LAWN_TREE_SPRITE_UNLOCKED;
  }
  // The locked tips are not for this bubble.
  void ReceiveTriggerHandle(int) override {}
  void UnlockGreenSpirit();
};

}  // namespace kiru
