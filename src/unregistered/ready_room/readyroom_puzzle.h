#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "framework/events/event_channel.h"
#include "interact/behaviour/kiru_custom_decorator_base.h"
#include "unregistered/puzzle/puzzle_event.h"

namespace kiru {

class Animator;

// The ready room's board of four slots, for the garters, the necklace, the handkerchief and the shoes. A
// puzzle item brought to its slot fills it; once all are filled the board shows a diamond, and a tap on that
// takes it and closes the board. Nodes: "puzzles" with one child a slot, named by its puzzle-prop id, each
// with a collider and the children "on" and "off"; "line/diamond" with a collider. The root's animator has
// the triggers "show", "hide", "hidden" and "shown".
class ReadyroomPuzzle_CB : public KiruCustomDecoratorBase {
 public:
  enum class EPuzzleState { Invalid = 0, show = 1, hide = 2, hidden = 3, shown = 4 };

  // One slot of the board.
  class PuzzleItem {
   public:
    static const std::map<std::string, Puzzle::EPuzzleEvent, std::less<>> PuzzleDict;

    // Listens for as long as the board does.
    PuzzleItem(ReadyroomPuzzle_CB& board, Ref<Node> root);
    PuzzleItem(const PuzzleItem&) = delete;
    PuzzleItem& operator=(const PuzzleItem&) = delete;

    bool IfTriggered() const { return ifTriggered; }

   private:
    void UpdateState();
    Answer PuzzleItemTriggerHandle(const DKValue<std::vector<RayHit>, int>& request);

    Ref<Node> Root;
    Ref<Collider> collider;
    Ref<Node> goOn, goOff;
    Puzzle::EPuzzleEvent puzzleData;
    bool ifTriggered = false;
  };

  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  EPuzzleState PuzzleState() const { return puzzleState; }
  void SetPuzzleState(EPuzzleState state);
  const std::vector<std::unique_ptr<PuzzleItem>>& Puzzles() const { return puzzles_; }

 protected:
  void SetUp() override;
  void AddEvent() override;

 private:
  enum Step { kStart = 0, kWaiting = 1, kShowing = 2, kHiding = 4 };

  void OnSceneLoadedHandle();
  void InitPuzzleState();
  void ReceivePuzzleOneTriggeredHandle();
  void OnClickHandle(KiruGesture& gesture);
  void ChangePuzzleState(EPuzzleState state);
  Routine StateRoutine();

  Ref<Animator> amtPuzzle;
  Ref<Collider> colDiamond;
  Ref<Node> trsPuzzles;
  std::vector<std::unique_ptr<PuzzleItem>> puzzles_;
  EPuzzleState puzzleState = EPuzzleState::Invalid;
  bool ifInit = false;
  bool ifDiamondCollected = false;
  bool ifAllTriggered = false;
  int process = kStart;
  RoutineHandle PuzzleRoutine;
};

}  // namespace kiru
