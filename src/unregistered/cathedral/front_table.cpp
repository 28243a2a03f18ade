/*
 * Drives the table from locked to unlocked and then up and down, and keeps a lower shelf moving
 * with it. The first finished load of the table's scene restores the lock and instrument from the
 * puzzle keys and starts the tip. Using the table key or tapping the table starts a routine that
 * plays a move, waits for its end and settles in the resting state. SetAnimState passes the
 * changes on to the shelf by event, and the shelf copies the table's movement every frame.
 */
#include "unregistered/cathedral/front_table.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "framework/audio/audio_module.h"
#include "framework/time/frame_hub.h"
#include "interact/scene_effects.h"
#include "interact/touch_router.h"
#include "unregistered/puzzle/puzzle_manager.h"

namespace kiru {
namespace {

using Puzzle::EPuzzleEvent;
using EAnimState = KiruHolderCathedralFrontTable::EAnimState;

// The table key's prop.
constexpr int kTableKeyProp = 15;
constexpr SoundId kUnlocked{20006};

// The triggers, and the states, of "main".
const char* NameOf(EAnimState state) {
  switch (state) {
    case EAnimState::down:
      return "down";
    case EAnimState::up:
      return "up";
    case EAnimState::moveup:
      return "moveup";
    case EAnimState::movedown:
      return "movedown";
    case EAnimState::Invalid:
      break;
  }
  return "";
}

}  // namespace

void KiruHolderCathedralFrontTable::Init() {
  KiruHolderAreaDropper::Init();
  colKeyhole = TrsKiru()->Require<Collider>("main/keyhole");
  colTable = TrsKiru()->Require<Collider>("main/table");
  colInstrument = TrsKiru()->Require<Collider>("main/music");
  amtMain = TrsKiru()->Require<Animator>("main");
  tip.emplace(TrsKiru()->Require("tip"), [this] { return ifTableUnlocked; });
}

void KiruHolderCathedralFrontTable::InitNode() { FindDropNodes(*TrsKiru()->Require("main")); }

LandingLine KiruHolderCathedralFrontTable::MinMaxLine() { return {trsMin->Position(), trsMax->Position()}; }

void KiruHolderCathedralFrontTable::AddEvent() {
  KiruHolderAreaDropper::AddEvent();
  Touches().ClickEvent.Add(this, [this](KiruGesture& gesture) {
    if (IsFirstHit(gesture)) OnClickHandle(gesture);
  });
  Events().AddEventListener<EGameEvent::ON_SCENE_LOAD_FINISH>(this, [this](int sceneId) {
    // Only the first load of the table's own scene sets it up; later loads leave its position and
    // lock as they are.
    if (!ifInit && IsInScene(sceneId)) InitLocalState();
  });
  Events().AddEventListener<TLXGameEvent::PUZZLE_ITEM_TRY_TRIGGER_UNIT>(
      this, &KiruHolderCathedralFrontTable::PuzzleItemTriggerHandle);
}

bool KiruHolderCathedralFrontTable::CanBeSelected(const UnitHit& hit, const UnitHits&) const {
  const Ref<Collider>& touched = hit.hit.collider;
  return touched && (touched == colKeyhole || touched == colTable || touched == colInstrument);
}

void KiruHolderCathedralFrontTable::SetAnimState(EAnimState state) {
  // Setting the same state again neither repeats the trigger nor sends the shelf another event.
  if (state == animState) return;
  amtMain->SetTrigger(NameOf(state));
  animState = state;
  // The shelf shows from the start of the rise and hides only when the table is fully down.
  // movedown sends nothing, so the shelf stays visible on the way down.
  if (state == EAnimState::up || state == EAnimState::moveup) {
    Events().Dispatch<TLXGameEvent::CATHEDRAL_FRONTTABLE_LOWER_HOLDER_STATE>(true);
  } else if (state == EAnimState::down) {
    Events().Dispatch<TLXGameEvent::CATHEDRAL_FRONTTABLE_LOWER_HOLDER_STATE>(false);
  }
}

void KiruHolderCathedralFrontTable::InitLocalState() {
  ifInit = true;
  ifInstrumentCollected = Puzzle::IsDone(EPuzzleEvent::CATHEDRAL_FRONTTABLE_HARP);
  ifTableUnlocked = Puzzle::IsDone(EPuzzleEvent::CATHEDRAL_FRONTTABLE_UNLOCED);
  colInstrument->GetNode().SetActive(!ifInstrumentCollected);
  colTable->GetNode().SetActive(ifTableUnlocked);
  colKeyhole->GetNode().SetActive(!ifTableUnlocked);
  // The shelf measures its distance to the table when it hears this; the down state set next then
  // hides it.
  Events().Dispatch<TLXGameEvent::INIT_CATHEDRAL_FRONTTABLE_POS>(amtMain->GetNode());
  SetAnimState(EAnimState::down);
  TipAnimRoutine = StartRoutine(*this, tip->Loop());
}

Answer KiruHolderCathedralFrontTable::PuzzleItemTriggerHandle(
    const DKValue<std::vector<RayHit>, int>& request) {
  // No answer for any other prop; for the table key it is true if one of the hits is the keyhole
  // and false if none is.
  if (request.value != kTableKeyProp) return std::nullopt;
  for (const RayHit& hit : request.key) {
    if (!hit.collider || hit.collider != colKeyhole) continue;
    Effects().PlaySmokeEffAtPos(colKeyhole->GetNode().Position());
    // InitLocalState reads this key, so the table starts unlocked when it is next set up.
    Puzzle::MarkDone(EPuzzleEvent::CATHEDRAL_FRONTTABLE_UNLOCED);
    ifTableUnlocked = true;
    tip->Hide();
    colTable->GetNode().SetActive(true);
    colKeyhole->GetNode().SetActive(false);
    Audio().PlaySound(kUnlocked);
    StartMove(EAnimState::moveup, EAnimState::up);
    return true;
  }
  return false;
}

void KiruHolderCathedralFrontTable::OnClickHandle(const KiruGesture& gesture) {
  if (gesture.FirstCollider == colInstrument) {
    // Taken for this visit only: no flare over the empty spot.
    colInstrument->GetNode().SetActive(false);
    ifInstrumentCollected = true;
  } else if (gesture.FirstCollider == colTable) {
    // A tap counts only at rest: from down the table goes through moveup to up, from up through
    // movedown to down. During a move neither state matches and the tap is ignored.
    if (animState == EAnimState::down)
      StartMove(EAnimState::moveup, EAnimState::up);
    else if (animState == EAnimState::up)
      StartMove(EAnimState::movedown, EAnimState::down);
  } else if (gesture.FirstCollider == colKeyhole && !ifTableUnlocked) {
    Log("front table tip {}", tip->Process());
    tip->Prolong();
  }
}

void KiruHolderCathedralFrontTable::StartMove(EAnimState tween, EAnimState target) {
  // The previous move is stopped first, so that two routines never set the table's state against
  // each other.
  localAnimRoutine.Stop();
  localAnimRoutine = StartRoutine(*this, TableAnimRoutine(tween, target));
}

Routine KiruHolderCathedralFrontTable::TableAnimRoutine(EAnimState tween, EAnimState target) {
  SetAnimState(tween);
  while (!amtMain->HasFinished(NameOf(tween))) co_await NextFrame{};
  // Set only after the move's animation has finished, which is also what makes the table answer
  // taps again.
  SetAnimState(target);
  // The flare points out the instrument at the end of a rise, unless it has been taken.
  if (target == EAnimState::up && !ifInstrumentCollected)
    Effects().PlayFlareEffAtPos(colInstrument->GetNode().Position());
}

// --- The lower shelf

void CathedralFrontTableSyncPos_CB::AddEvent() {
  Events().AddEventListener<TLXGameEvent::INIT_CATHEDRAL_FRONTTABLE_POS>(
      this, &CathedralFrontTableSyncPos_CB::FollowHandle);
  Hub().OnUpdate.Add(this, &CathedralFrontTableSyncPos_CB::OnUpdateHandle);
  Events().AddEventListener<TLXGameEvent::CATHEDRAL_FRONTTABLE_LOWER_HOLDER_STATE>(
      this, [this](bool shown) { TrsKiru()->SetActive(shown); });
}

void CathedralFrontTableSyncPos_CB::FollowHandle(const Ref<Node>& target) {
  targetNode = target;
  // The distance is kept as table minus shelf: with the table at height 5 and the shelf at 2 it is
  // 3, so when the table reaches 7 the shelf is put at 4.
  InitOffset = target->Position() - TrsKiru()->Position();
}

void CathedralFrontTableSyncPos_CB::OnUpdateHandle() {
  // Until the table has announced itself there is nothing to follow, and the shelf stays where it
  // is.
  if (targetNode) TrsKiru()->SetPosition(targetNode->Position() - InitOffset);
}

}  // namespace kiru
