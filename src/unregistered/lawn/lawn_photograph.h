#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/routine.h"
#include "holders/seats/kiru_holder_replaced_once.h"
#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class Animator;
class Collider;

// The lawn's photo frame: each button under "label" plays the frame's animation of its own name, and the one
// named "r" uncovers a key at "target/r/key" that a tap collects. Reads nothing of its row.
class LawnPhotographFrame_CB final : public KiruCustomDecoratorBase {
 public:
  // 0 before the venue is first shown, 1 idle, 2 a button was tapped, 3 its animation plays.
  int Process() const { return process; }
  bool KeyShown() const;

  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

 private:
  void SetUp() override;
  void AddEvent() override;
  void OnSceneLoadedHandle();
  void OnClickHandle(KiruGesture& gesture);
  Routine FrameRoutine();

  Ref<Animator> amtFrame;
  Ref<Node> trsLabel;
  Ref<Collider> colKey;
  // Each button's collider, and its name.
  std::vector<std::pair<Ref<Collider>, std::string>> BtnDict;
  std::string curBtnName;
  int process = 0;
  RoutineHandle AnimRoutine;
  bool ifInit = false;
};

// The spot where one unit poses for the photo: the newcomer stands with its drop point on the spot and
// pushes the one before out. Nobody is told to sit.
class KiruHolderLawnPhotographArea final : public KiruHolderReplacedOnce {
 public:
  using KiruHolderReplacedOnce::KiruHolderReplacedOnce;

 private:
  void SetPointTypeHolderPlacerPos(Placer& placer, Node& holdRoot) override;
  void SetRoleAsSitPos(KiruIndex) override {}
};

}  // namespace kiru
