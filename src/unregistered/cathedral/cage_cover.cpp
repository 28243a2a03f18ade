/*
 * Runs the cage's cover as a small state machine in process. Using a diamond goes through
 * PuzzleItemTriggerHandle to TriggerDiamond, which saves it and moves the state from 1 to 2 once
 * all are set. ControllRoutine looks at the state each frame, announces the opening, raises the
 * cover and finally hides it. At the first showing the saved diamonds are put back before that
 * routine starts.
 */
#include "unregistered/cathedral/cage_cover.h"

#include <array>
#include <utility>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/audio/audio_module.h"
#include "framework/util/extensions.h"
#include "interact/scene_effects.h"
#include "unregistered/puzzle/puzzle_manager.h"

namespace kiru {
namespace {

using enum Puzzle::EPuzzleEvent;

constexpr float MOVE_DELTA_Y = 14;
constexpr float MOVE_DURATION = 4;
constexpr SoundId kCageOpens{20013};

// Each diamond's prop, and the key that remembers it set.
constexpr std::array<std::pair<int, Puzzle::EPuzzleEvent>, 6> DiamondEveDict{{
    {16, CATHEDRAL_CAGE_SET_YELLOW_DIAMOND},
    {17, CATHEDRAL_CAGE_SET_PURPLE_DIAMOND},
    {18, CATHEDRAL_CAGE_SET_PINK_DIAMOND},
    {19, CATHEDRAL_CAGE_SET_GREEN_DIAMOND},
    {20, CATHEDRAL_CAGE_SET_RED_DIAMOND},
    {21, CATHEDRAL_CAGE_SET_BLUE_DIAMOND},
}};

Puzzle::EPuzzleEvent KeyOf(int propId) {
  for (const auto& [prop, key] : DiamondEveDict) {
    if (prop == propId) return key;
  }
  return Invalid;
}

}  // namespace

void CathedralCageCover_CB::SetUp() {
  for (const Ref<Node>& socket : TrsKiru()->Require("keyhole")->Children()) {
    // The node's name is the key: a socket named "16" takes prop 16, the yellow diamond. It must
    // match DiamondEveDict.
    DiamondDict.Add(Extensions::ParseInt(socket->Name()),
                    {socket->Require<Collider>(), socket->Require<SpriteRenderer>()});
  }
  KiruCustomDecoratorBase::SetUp();
}

void CathedralCageCover_CB::AddEvent() {
  ListenForFirstShowing(&CathedralCageCover_CB::OnSceneLoadedHandle);
  Events().AddEventListener<TLXGameEvent::PUZZLE_ITEM_TRY_TRIGGER_UNIT>(
      this, &CathedralCageCover_CB::PuzzleItemTriggerHandle);
  Events().AddEventListener<TLXGameEvent::CATHEDRAL_DOOR_STATE>(this,
                                                                [this](bool open) { ifDoorOpened = open; });
}

void CathedralCageCover_CB::OnSceneLoadedHandle() {
  // Assumed true until one unset diamond proves otherwise; with five of six saved it ends false.
  ifAllTriggered = true;
  for (const auto& [prop, key] : DiamondEveDict) {
    const bool set = Puzzle::IsDone(key);
    DiamondTriggerStatDict[prop] = set;
    if (set) {
      TriggerDiamond(prop, false);
    } else {
      ifAllTriggered = false;
    }
  }
  process = 0;
  WinRoutine = StartRoutine(*this, ControllRoutine());
  ifInit = true;
}

Answer CathedralCageCover_CB::PuzzleItemTriggerHandle(const DKValue<std::vector<RayHit>, int>& request) {
  const Socket* socket = DiamondDict.Find(request.value);
  // No answer means the request is not for this cover now: an unknown prop, a cover not waiting,
  // or a closed door. False, further down, means the prop fits here but missed its socket.
  if (!socket || process != 1 || !ifDoorOpened) return std::nullopt;
  for (const RayHit& hit : request.key) {
    if (!hit.collider || hit.collider != socket->collider) continue;
    TriggerDiamond(request.value, true);
    return true;
  }
  return false;
}

void CathedralCageCover_CB::TriggerDiamond(int propId, bool withEffect) {
  const Socket* socket = DiamondDict.Find(propId);
  if (!socket) return;
  // A filled socket can no longer be hit, so its diamond is set once.
  socket->collider->SetEnabled(false);
  socket->diamond->SetEnabled(true);
  if (withEffect) Effects().PlaySmokeEffAtPos(socket->collider->GetNode().Position());
  DiamondTriggerStatDict[propId] = true;
  Puzzle::MarkDone(KeyOf(propId));
  const bool allSet = std::ranges::all_of(DiamondTriggerStatDict.Values(), [](bool set) { return set; });
  // The test for 1 matters while saved diamonds are put back. The map is then only partly filled,
  // so after the first saved diamond all its values are true, but process is still 0 and nothing
  // opens.
  if (allSet && process == 1) process = 2;
}

Routine CathedralCageCover_CB::ControllRoutine() {
  for (;;) {
    switch (process) {
      case 0:
        // Six diamonds but no opening saved: the sixth was set just before the game ended, so open now.
        process = !ifAllTriggered ? 1 : Puzzle::IsDone(CATHEDRAL_CAGE_ALL_DIAMOND_TRIGGERED) ? 4 : 2;
        break;
      case 2: {
        // Saved before the cover moves. If the game ends during the four-second rise, the next
        // load finds the flag and goes straight to 4.
        Puzzle::MarkDone(CATHEDRAL_CAGE_ALL_DIAMOND_TRIGGERED);
        Audio().PlaySound(kCageOpens);
        Events().Dispatch<TLXGameEvent::UPDATE_CATHEDRAL_CAGE_STATE>(true);
        moveTweener.Kill();
        const Ref<Node> root = TrsKiru();
        // The target is relative to the present height: from a local y of 2 the cover rises to 16.
        moveTweener = TweenLocalY(root, root->LocalPosition().y + MOVE_DELTA_Y, MOVE_DURATION)
                          .SetEase(Ease::OutSine)
                          .OnComplete([this] { process = 4; });
        // State 3 does nothing in the loop. It keeps case 2 from running again next frame, until
        // the tween's end sets 4.
        process = 3;
        break;
      }
      case 4:
        TrsKiru()->SetActive(false);
        co_return;
      default:
        break;
    }
    co_await NextFrame{};
  }
}

}  // namespace kiru
