#pragma once

#include <string>

#include "engine/anim/armature.h"
#include "engine/core/ordered_map.h"
#include "interact/behaviour/kiru_custom_decorator_base.h"
#include "interact/draggers/dragger_hand_over.h"

namespace kiru {

// The giraffe by the fountain: it comes out while the water runs, holding a thing in each hand, and a drag
// from a hand carries that thing away, once for each hand. Reads nothing of its row.
class HiddenroomGiraffe_CB final : public KiruCustomDecoratorBase {
 public:
  // Its animations, "hd" (huodong).
  enum class EGiraffeState { Invalid = 0, hd1 = 1, hd2 = 2, hd3 = 3 };
  static constexpr std::string_view LEFT_HAND_BONE_NAME = "lh";
  static constexpr std::string_view RIGHT_HAND_BONE_NAME = "rh";

  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  EGiraffeState GiraffeState() const { return animState; }
  // Invalid and the present state change nothing.
  void SetGiraffeState(EGiraffeState state);
  bool IsTaken(std::string_view hand) const { return PosStateDict.At(std::string(hand)); }

 private:
  // A hand: its node, its bone and the unit row of what it holds.
  struct Hand {
    Ref<Node> node;
    Bone bone;
    int unitId = 0;
  };

  void SetUp() override;
  void AddEvent() override;
  void ChangeState(EGiraffeState state);
  void FountainStateHandle(bool on);
  void OnBeginDragHandle(KiruGesture& gesture);
  void OnDraggingHandle(KiruGesture& gesture);
  void OnDragEndHandle(KiruGesture& gesture);
  bool IsOwnFinger(const KiruGesture& gesture) const;
  void HandOver(const KiruGesture& gesture, const Hand& hand);

  Ref<Armature> dbGiraffe;
  OrderedMap<std::string, Hand> BonePosDict;
  OrderedMap<std::string, bool> PosStateDict;
  Ref<Collider> colLhand, colRhand;
  EGiraffeState animState = EGiraffeState::Invalid;
  DraggerHandOver handOver;
  bool ifDragValid = false;
};

}  // namespace kiru
