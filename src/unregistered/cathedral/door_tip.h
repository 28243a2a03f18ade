#pragma once

#include <optional>

#include "interact/behaviour/kiru_custom_decorator_base.h"
#include "unregistered/cathedral/locked_tip.h"
#include "unregistered/puzzle/puzzle_event.h"

namespace kiru {

// Points at a locked prop with the tip "main" every few seconds, until the prop is unlocked: by its puzzle
// key at the venue's first showing, or by a word that it was unlocked. Row: relatedIntVal the prop that
// unlocks it.
class CathedralDoorTip_CB : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  bool IsUnlocked() const { return ifDoorOpened; }

 protected:
  void SetUp() override;
  void AddEvent() override;
  // The key that says the prop is unlocked.
  virtual Puzzle::EPuzzleEvent TargetPuzzleEvent() const {
    return Puzzle::EPuzzleEvent::CATHEDRAL_DOOR_UNLOCKED;
  }
  virtual void ReceiveTriggerHandle(int propId);

 private:
  void OnSceneLoadedHandle();

  std::optional<LockedTip> tip;
  RoutineHandle AnimRoutine;
  bool ifInit = false;
  bool ifDoorOpened = false;
};

}  // namespace kiru
