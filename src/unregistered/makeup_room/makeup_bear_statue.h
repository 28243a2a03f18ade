#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class Animator;
class Armature;

// The bear statue of the make-up room. Each tap plays the next of its dances, once the last has ended; when
// the table's paw print is shown and the statue has come to its fifth dance, it rises and stays up for the
// run.
class MakeupBearStatue_CB final : public KiruCustomDecoratorBase {
 public:
  enum class EBearState { Invalid = 0, idle = 1, move = 2, show = 3 };

  // The dances, "dj" (dianji: tapped), in the order of the taps.
  static constexpr std::array<std::string_view, 6> BearAnims{"dj1",   "dj1_1", "dj1_2",
                                                             "dj2_3", "dj2_4", "dj2_5"};
  // The dance after which a shown print raises the statue.
  static constexpr std::string_view TARGET_ANIM = "dj2_4";

  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  EBearState BearState() const { return bearState; }
  // Invalid and the present state change nothing.
  void SetBearState(EBearState state);
  // The statue's moving body.
  Ref<Node> Main() const { return trsMain; }

 private:
  void SetUp() override;
  void AddEvent() override;
  void ChangeState(EBearState state);
  Routine WatchMoveRoutine();
  void ClickHandle();
  void OnAnimComplete(const std::string& animation);
  void UpdateBearPrintHandle(bool shown);
  void MoveWhenReady(bool ready);

  std::string curDbAnim;
  Ref<Node> trsMain;
  Ref<Armature> dbBear;
  Ref<Animator> amtBear;
  int index = 0;
  bool ifTriggered = false;
  EBearState bearState = EBearState::Invalid;
  bool ifCurAnimFinish = false;
  // The last watcher; those started before it run on, and all end with the statue.
  RoutineHandle BearRoutine;
};

}  // namespace kiru
