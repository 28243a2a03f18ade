/*
 * Turns touches on the town's panel into walking, and looks after the music and voices that go
 * with it. A press places the joystick and sets process to steering, a drag updates the direction,
 * and InputCtrlRoutine sends that direction out once a frame until the finger lifts or another
 * part of the game stops the input. Events also suspend and wake the panel around a visit to a
 * venue, without starting the town anew. ifStopInput and process are separate: the first mutes a
 * finger that is still down, the second says whether steps are sent.
 */
#include "shell/map/ui_bigmap.h"

#include <array>

#include "engine/core/clock.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_rect.h"
#include "framework/audio/audio_module.h"
#include "framework/data/data_manager.h"
#include "framework/data/localization.h"
#include "framework/events/game_event_dispatcher.h"
#include "framework/panels/gui_module.h"
#include "framework/ui/uui_event_mult_listener.h"
#include "shell/map/bigmap_manager.h"

namespace kiru {
namespace {

constexpr SoundId BIGMAP_BGM_AUDIO_ID{11010};
constexpr SoundId WALK_AUDIO_ID{11027};
constexpr float MINIMAP_CHECK_TIME = 10;  // Real seconds.
// The minimap's hints. Nothing plays them, so no sound is shipped for them and they stay bare numbers.
[[maybe_unused]] constexpr std::array MinimapAudios{1010, 1011};

}  // namespace

void UIBigmap::OnInit() {
  const Node& root = GetNode();
  rts_joystick = root.Require<UiRect>("bl/Joystick");
  rts_thumb = root.Require<UiRect>("bl/Thumb");
  rts_bl = root.Require<UiRect>("bl");
  // The full width is stored, and the drag handler halves it to get the thumb's reach.
  ThumbMoveRadius = rts_joystick->Size().x;
  ShowJoystick(false);

  // These two only click, and keep their touches from the joystick.
  UUIEventMultListener::Get(root.Require("tl/btn_bag"))->OnClick.Add(this, &UIBigmap::BtnBagHandle);
  UUIEventMultListener::Get(root.Require("tl/btn_map"))->OnClick.Add(this, &UIBigmap::BtnMapHandle);

  const Ref<UUIEventMultListener> mask = UUIEventMultListener::Get(GetNode());
  mask->OnDownWithData.Add(this, &UIBigmap::OnMainMaskDownRetDataHandle);
  mask->OnUp.Add(this, &UIBigmap::OnMainMaskUpHandle);
  mask->OnBeginDragWithData.Add(this, &UIBigmap::OnBeginDragJoystickHandle);
  mask->OnDragWithData.Add(this, &UIBigmap::OnDraggingJoystickHandle);
  mask->OnDragEndWithData.Add(this, &UIBigmap::OnEndDragJoystickHandle);
  AddEvent();
}

void UIBigmap::OnShow(const PanelArgs& args) {
  UIBase::OnShow(args);
  LoadWinData();
}

void UIBigmap::AddEvent() {
  Events().AddEventListener<BXGGameEvent::STOP_PLAYER_INPUT>(this, &UIBigmap::StopPlayerInputHandle);
  Events().AddEventListener<BXGGameEvent::SUSPEND_BIGMAP>(this, &UIBigmap::SuspendBigmapHandle);
  Events().AddEventListener<BXGGameEvent::AWAKE_BIGMAP>(this, &UIBigmap::AwakeBigmapHandle);
  Events().AddEventListener<BXGGameEvent::BIGMAP_TRIGGER_ROLE_DIALOGUE>(this,
                                                                        &UIBigmap::TriggerBigmapRoleHandle);
  Events().AddEventListener<QTRGameEvent::KIRUSCENE_TO_BIGMAP>(this, &UIBigmap::KiruSceneEnterBigmapHandle);
}

void UIBigmap::LoadWinData() {
  BigmapManager::Instance().Init(*Scenes().FindNode("MapRoot"));
  process = kIdle;
  // The handle is checked because the panel can be shown again, and a second routine would send
  // every direction twice a frame.
  if (!inputCtrl_) inputCtrl_ = StartRoutine(*this, InputCtrlRoutine());
  if (ifFirstMinimap && !minimapCtrl_) {
    miniProcess = 0;
    minimapCtrl_ = StartRoutine(*this, MinimapValidateRoutine());
  }
  Audio().PlayBgm(BIGMAP_BGM_AUDIO_ID);
}

// The avatar walks on while the finger holds still.
Routine UIBigmap::InputCtrlRoutine() {
  while (true) {
    // Direction and steering are separate, so a new press walks the way of the last drag until the
    // finger moves.
    if (process == kSteering) Events().Dispatch<BXGGameEvent::UPDATE_MAP_PLAYER_MOVE_INPUT>(normalized);
    co_await NextFrame{};
  }
}

// The clock starts once the town is free to look at, and is held while a venue, a gift or a dialogue is up.
Routine UIBigmap::MinimapValidateRoutine() {
  const BigmapManager& town = BigmapManager::Instance();
  while (true) {
    if (town.ifSuspended || town.IsBusy()) {
      // The wait starts over rather than pausing. If a dialogue ends at second 42, the ten seconds
      // run out at 52, however long the town had been free before.
      minimapTimer = Time().RealNow();
    } else if (miniProcess == 0) {
      miniProcess = 1;
      minimapTimer = Time().RealNow();
    } else if (Time().RealNow() - minimapTimer >= MINIMAP_CHECK_TIME && !minimapClip) {
      co_return;
    }
    co_await NextFrame{};
  }
}

void UIBigmap::OnMainMaskDownRetDataHandle(Ref<Node>, const PointerEvent& event) {
  // A fresh press lifts the block that STOP_PLAYER_INPUT left behind.
  ifStopInput = false;
  // Before the first show process is 0, and a press then does not begin to steer.
  if (process == kIdle) process = kSteering;
  // Must be set before the two lines below, since JoystickCenter works from it.
  clickStartPos = event.position;
  rts_joystick->SetAnchoredPosition(JoystickCenter());
  rts_thumb->SetAnchoredPosition(JoystickCenter());
  ShowJoystick(true);
}

void UIBigmap::OnBeginDragJoystickHandle(Ref<Node>, const PointerEvent&) {
  if (!walkClip) walkClip = Audio().PlaySound(WALK_AUDIO_ID, EAudioFinHandleType::Circulate);
}

void UIBigmap::OnDraggingJoystickHandle(Ref<Node>, const PointerEvent& event) {
  // The finger may still be dragging after the input was stopped. Its moves are ignored until it
  // lifts or a new press comes.
  if (ifStopInput) return;
  const Vec2 pull = event.position - clickStartPos;
  // Only the direction is kept, so a longer pull does not walk faster.
  normalized = Normalized(pull);
  // The thumb follows the finger up to the ring's edge. With a ring 200 wide, a pull of 40 moves
  // it 40, and a pull of 300 moves it 100.
  rts_thumb->SetAnchoredPosition(JoystickCenter() + normalized * std::min(ThumbMoveRadius / 2, Length(pull)));
}

void UIBigmap::OnMainMaskUpHandle(Ref<Node>) {
  ifStopInput = false;
  StopInputHandle();
  StopWalkSound();
}

// Shared by a lifted finger and by STOP_PLAYER_INPUT. The avatar is told to stand even if it was
// not walking.
void UIBigmap::StopInputHandle() {
  ShowJoystick(false);
  Events().Dispatch<BXGGameEvent::MAP_PLAYER_END_MOVE>();
  // Only steering falls back to idle, so a panel that was never shown keeps its 0.
  if (process == kSteering) process = kIdle;
}

void UIBigmap::ShowJoystick(bool shown) {
  rts_joystick->GetNode().SetActive(shown);
  rts_thumb->GetNode().SetActive(shown);
}

Vec2 UIBigmap::JoystickCenter() const { return clickStartPos * Gui().AdaptedSizeRate(); }

void UIBigmap::StopWalkSound() { Audio().StopSound(walkClip); }

void UIBigmap::StopPlayerInputHandle() {
  // Needed besides the change of process, because the finger may still be on the screen and
  // sending drags.
  ifStopInput = true;
  StopInputHandle();
}

void UIBigmap::SuspendBigmapHandle() {
  UIBase::OnClose();
  StopWalkSound();
  Audio().StopSound(roleClip);
  Audio().StopSound(minimapClip);
}

void UIBigmap::AwakeBigmapHandle() {
  // Calls the base class on purpose: this panel's own OnShow would run LoadWinData and initialise
  // the town again.
  UIBase::OnShow({});
  Audio().PlayBgm(BIGMAP_BGM_AUDIO_ID);
  // Time spent away does not count towards the minimap's wait.
  minimapTimer = Time().RealNow();
}

void UIBigmap::KiruSceneEnterBigmapHandle(bool toMap) { GetNode().SetActive(toMap); }

// Each townsperson says their line once a run.
void UIBigmap::TriggerBigmapRoleHandle(int npcId) {
  // Comes before the repeat check, so meeting anyone cuts off the line being spoken, even when the
  // newcomer stays silent.
  Audio().StopSound(roleClip);
  if (std::ranges::count(TriggeredRoles, npcId) != 0) return;
  // Noted before the lookup, so a townsperson without a line counts as heard too.
  TriggeredRoles.push_back(npcId);

  const npcItem* npc = Tables().GetNpcItemByID(npcId);
  // A missing townsperson or a missing line both end up as null here, and nothing is played.
  const localizationAudioItem* line =
      npc ? Tables().GetLocalizationAudioItemByID(npc->firstTriggerTip) : nullptr;
  if (line) roleClip = Audio().PlaySound(Localized(*line), EAudioFinHandleType::Customize);
}

}  // namespace kiru
