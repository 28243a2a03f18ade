/*
 * Fills a board's slots with puzzle items and, once all are filled, reveals a diamond to be tapped
 * away. The slot that accepts an item saves its progress and sends READYROOM_PUZZLE_TRIGGER_ONE,
 * at which the board counts its slots again. puzzleState is the look of the board, while process
 * is the step that StateRoutine is in. The event handlers start an animation and set process; the
 * routine checks each frame whether that animation has finished and moves on.
 */
#include "unregistered/ready_room/readyroom_puzzle.h"

#include <algorithm>
#include <charconv>

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "interact/scene_effects.h"
#include "interact/touch_router.h"
#include "unregistered/puzzle/puzzle_manager.h"

namespace kiru {
namespace {

using Puzzle::EPuzzleEvent;

constexpr const char* StateTrigger(ReadyroomPuzzle_CB::EPuzzleState state) {
  switch (state) {
    case ReadyroomPuzzle_CB::EPuzzleState::show:
      return "show";
    case ReadyroomPuzzle_CB::EPuzzleState::hide:
      return "hide";
    case ReadyroomPuzzle_CB::EPuzzleState::hidden:
      return "hidden";
    case ReadyroomPuzzle_CB::EPuzzleState::shown:
      return "shown";
    case ReadyroomPuzzle_CB::EPuzzleState::Invalid:
      break;
  }
  return "";
}

// The parse needs no check, because the constructor has already looked the name up in PuzzleDict:
// "24" gives 24.
int PropIdOf(const Node& slot) {
  int id = 0;
  const std::string& name = slot.Name();
  std::from_chars(name.data(), name.data() + name.size(), id);
  return id;
}

}  // namespace

// Each key serves twice, as the name of a slot's node and, read as a number, as the prop id that a
// request must carry.
const std::map<std::string, EPuzzleEvent, std::less<>> ReadyroomPuzzle_CB::PuzzleItem::PuzzleDict = {
    {"24", EPuzzleEvent::PUZZLE_NECKLACE_TRIGGERED},
    {"25", EPuzzleEvent::PUZZLE_GARTERS_TRIGGERED},
    {"26", EPuzzleEvent::PUZZLE_HANDKERCHIEF_TRIGGERED},
    {"27", EPuzzleEvent::PUZZLE_SHOES_TRIGGERED},
};

// puzzleData must stay declared before ifTriggered, which is initialized from it. A node whose
// name is not in PuzzleDict makes at() throw std::out_of_range.
ReadyroomPuzzle_CB::PuzzleItem::PuzzleItem(ReadyroomPuzzle_CB& board, Ref<Node> root)
    : Root(root),
      collider(root->Require<Collider>()),
      goOn(root->Require("on")),
      goOff(root->Require("off")),
      puzzleData(PuzzleDict.at(root->Name())),
      ifTriggered(Puzzle::IsDone(puzzleData)) {
  // The board owns its slots, so this one lives for as long as the board listens.
  Events().AddEventListener<TLXGameEvent::PUZZLE_ITEM_TRY_TRIGGER_UNIT>(
      &board,
      [this](const DKValue<std::vector<RayHit>, int>& request) { return PuzzleItemTriggerHandle(request); });
  UpdateState();
}

void ReadyroomPuzzle_CB::PuzzleItem::UpdateState() {
  goOn->SetActive(ifTriggered);
  goOff->SetActive(!ifTriggered);
  collider->SetEnabled(!ifTriggered);
}

Answer ReadyroomPuzzle_CB::PuzzleItem::PuzzleItemTriggerHandle(
    const DKValue<std::vector<RayHit>, int>& request) {
  // No answer means the request is for another slot. With id 25, slot "24" gives none, while slot
  // "25" answers true or false.
  if (request.value != PropIdOf(*Root)) return std::nullopt;
  if (ifTriggered) return false;
  if (std::ranges::none_of(request.key,
                           [&](const RayHit& hit) { return hit.collider && hit.collider == collider; }))
    return false;
  // Set before the event below goes out, because the board reads this flag from each slot when it
  // counts.
  ifTriggered = true;
  UpdateState();
  Effects().PlaySmokeEffAtPos(goOn->Position());
  Puzzle::MarkDone(puzzleData);
  Events().Dispatch<TLXGameEvent::READYROOM_PUZZLE_TRIGGER_ONE>();
  return true;
}

void ReadyroomPuzzle_CB::SetUp() {
  KiruCustomDecoratorBase::SetUp();
  amtPuzzle = TrsKiru()->Require<Animator>();
  colDiamond = TrsKiru()->Require<Collider>("line/diamond");
  trsPuzzles = TrsKiru()->Require("puzzles");
}

void ReadyroomPuzzle_CB::AddEvent() {
  Touches().ClickEvent.Add(this, &ReadyroomPuzzle_CB::OnClickHandle);
  ListenForFirstShowing(&ReadyroomPuzzle_CB::OnSceneLoadedHandle);
  Events().AddEventListener<TLXGameEvent::READYROOM_PUZZLE_TRIGGER_ONE>(
      this, &ReadyroomPuzzle_CB::ReceivePuzzleOneTriggeredHandle);
}

void ReadyroomPuzzle_CB::SetPuzzleState(EPuzzleState state) {
  // Asking for the current state again does not fire its trigger a second time.
  if (state != EPuzzleState::Invalid && state != puzzleState) ChangePuzzleState(state);
}

void ReadyroomPuzzle_CB::ChangePuzzleState(EPuzzleState state) {
  puzzleState = state;
  amtPuzzle->SetTrigger(StateTrigger(state));
}

void ReadyroomPuzzle_CB::OnSceneLoadedHandle() {
  // The slots come first, since the choice of state below needs ifAllTriggered. A board filled
  // earlier whose diamond was not collected starts as shown, without the show animation.
  InitPuzzleState();
  ifDiamondCollected = Puzzle::IsDone(EPuzzleEvent::READYROOM_GREEN_DIAMOND_COLLECTED);
  SetPuzzleState(!ifDiamondCollected && ifAllTriggered ? EPuzzleState::shown : EPuzzleState::hidden);
  ifInit = true;
  process = kStart;
  PuzzleRoutine = StartRoutine(*this, StateRoutine());
}

void ReadyroomPuzzle_CB::InitPuzzleState() {
  const std::vector<Ref<Node>> slots = trsPuzzles->Children();
  // Each slot is held by pointer, because its listener has captured its address and that must not
  // change as the vector grows.
  for (const Ref<Node>& slot : slots) puzzles_.push_back(std::make_unique<PuzzleItem>(*this, slot));
  // With no slots at all this is true, as all_of is for an empty range.
  ifAllTriggered = std::ranges::all_of(puzzles_, [](const auto& item) { return item->IfTriggered(); });
}

void ReadyroomPuzzle_CB::ReceivePuzzleOneTriggeredHandle() {
  // Another board's slot, heard before this board has any.
  if (!ifInit) return;
  // The event does not say which slot was filled, so all are counted again; with three of four
  // filled the board stays as it is.
  ifAllTriggered = std::ranges::all_of(puzzles_, [](const auto& item) { return item->IfTriggered(); });
  if (!ifAllTriggered || process != kWaiting) return;
  SetPuzzleState(EPuzzleState::show);
  process = kShowing;
}

void ReadyroomPuzzle_CB::OnClickHandle(KiruGesture& gesture) {
  // While the diamond is still appearing process is kShowing, so a tap on it does nothing yet.
  if (!IsFirstHit(gesture) || process != kWaiting || gesture.FirstCollider != colDiamond) return;
  colDiamond->GetNode().SetActive(false);
  SetPuzzleState(EPuzzleState::hide);
  process = kHiding;
}

Routine ReadyroomPuzzle_CB::StateRoutine() {
  for (;;) {
    switch (process) {
      case kStart:
        process = kWaiting;
        break;
      case kShowing:
        if (amtPuzzle->HasFinished("show")) {
          SetPuzzleState(EPuzzleState::shown);
          Effects().PlayFlareEffAtPos(colDiamond->GetNode().Position());
          process = kWaiting;
        }
        break;
      case kHiding:
        if (amtPuzzle->HasFinished("hide")) {
          // Set directly, since SetPuzzleState would also fire the "hidden" trigger after the hide
          // animation has played through.
          puzzleState = EPuzzleState::hidden;
          // process stays at kHiding, so no later tap or filled slot can start the board again.
          co_return;
        }
        break;
      default:
        break;
    }
    // Each break leaves only the switch, so every pass that does not end the routine waits here
    // for a frame; without this the loop would never give control back.
    co_await NextFrame{};
  }
}

}  // namespace kiru
