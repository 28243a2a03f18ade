#pragma once

#include <optional>

#include "holders/surfaces/kiru_holder_area_dropper.h"
#include "interact/behaviour/kiru_custom_decorator_base.h"
#include "unregistered/cathedral/locked_tip.h"

namespace kiru {

class Animator;

// The table at the front of the cathedral, locked by "main/keyhole" until the table key is used on it. Then
// its moving part, "main", rises and shows an instrument that can be taken; a tap on "main/table" lowers or
// raises it again. Things can be put on it, and they ride up and down with it. A tip points at the keyhole
// while it is locked; a tap on the keyhole while the tip is held holds it longer.
class KiruHolderCathedralFrontTable : public KiruHolderAreaDropper {
 public:
  enum class EAnimState { Invalid = 0, down = 1, up = 2, moveup = 3, movedown = 4 };

  using KiruHolderAreaDropper::KiruHolderAreaDropper;

  EAnimState AnimState() const { return animState; }
  void SetAnimState(EAnimState state);

  // Only its keyhole, its top and its instrument take a touch.
  bool CanBeSelected(const UnitHit& hit, const UnitHits&) const override;

 protected:
  void Init() override;
  void AddEvent() override;
  std::string_view HoldRootPath() const override { return "main/holdRoot"; }
  void InitNode() override;
  // The line moves with the table, so it is taken afresh each time.
  LandingLine MinMaxLine() override;

 private:
  void InitLocalState();
  Answer PuzzleItemTriggerHandle(const DKValue<std::vector<RayHit>, int>& request);
  void OnClickHandle(const KiruGesture& gesture);
  void StartMove(EAnimState tween, EAnimState target);
  Routine TableAnimRoutine(EAnimState tween, EAnimState target);

  std::optional<LockedTip> tip;
  RoutineHandle TipAnimRoutine;
  Ref<Collider> colKeyhole, colTable, colInstrument;
  Ref<Animator> amtMain;
  bool ifInit = false;
  bool ifTableUnlocked = false;
  bool ifInstrumentCollected = false;
  EAnimState animState = EAnimState::Invalid;
  RoutineHandle localAnimRoutine;
};

// The table's lower shelf: it keeps its distance to the table's moving part, and shows while the table is up
// or on its way up.
class CathedralFrontTableSyncPos_CB : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

 private:
  void AddEvent() override;
  void FollowHandle(const Ref<Node>& target);
  void OnUpdateHandle();

  Ref<Node> targetNode;
  Vec3 InitOffset{0};
};

}  // namespace kiru
