/*
 * Handles taps on the backdrop and on the sound buttons. A backdrop tap changes this stage's
 * picture alone, while a button tap only dispatches SEASHORE_PLATFORM_UPDATE_SOUND; the handler of
 * that event sets buttons, side effects and clip together, which keeps listening stages in step.
 * Loading the scene sends the same event again with the state the buttons hold.
 */
#include "unregistered/seashore/kiru_holder_seashore_platform.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "framework/audio/audio_module.h"
#include "interact/touch_router.h"

namespace kiru {

using Platform = KiruHolderSeashorePlatform;

Platform::SoundItem::SoundItem(Ref<Node> root)
    : Root(root),
      colTrigger(root->GetInChildren<Collider>(Include::Inactive)),
      amtSound(root->Require<Animator>("sound")),
      goRing(root->Require("ring")) {
  // Taps are matched to buttons by collider, so a button without one could not be found.
  if (!colTrigger) Fail("the sound button '{}' has no collider", root->Path());
  // The state has no value yet, so this false is not taken for a repeat and does set the trigger
  // and hide the ring.
  SetAnimState(false);
}

void Platform::SoundItem::SetAnimState(bool playing) {
  if (animState == playing) return;
  animState = playing;
  amtSound->SetTrigger(playing ? PLAY_ANIM_NAME : IDLE_ANIM_NAME);
  goRing->SetActive(playing);
}

void Platform::Init() {
  KiruHolderAreaDropper::Init();
  spBg = TrsKiru()->Require<SpriteRenderer>("bg");
  colBgCollider = TrsKiru()->Require<Collider>("bgcollider");
  goLEff = TrsKiru()->Require("l_eff");
  goREff = TrsKiru()->Require("r_eff");
  goLEff->SetActive(false);
  goREff->SetActive(false);
  trsSounds = TrsKiru()->Require("sounds");
  // Built once, before any listener, so that the buttons never move in memory.
  const std::vector<Ref<Node>> buttons = trsSounds->Children();
  sounds_.reserve(buttons.size());
  for (const Ref<Node>& button : buttons) sounds_.emplace_back(button);
}

void Platform::AddEvent() {
  KiruHolderAreaDropper::AddEvent();
  Touches().ClickEvent.Add(this, &Platform::OnClickHandle);
  Events().AddEventListener<TLXGameEvent::SEASHORE_PLATFORM_UPDATE_SOUND>(this,
                                                                          &Platform::UpdateSoundStateHandle);
  Events().AddEventListener<EGameEvent::ON_SCENE_LOAD_FINISH>(this, &Platform::OnSceneLoadedHandle);
}

bool Platform::CanBeSelected(const UnitHit& hit, const UnitHits&) const {
  return !TriggerInfo.Has(hit.hit.collider) && !IsOnDropArea(hit.hit);
}

void Platform::OnClickHandle(KiruGesture& gesture) {
  if (!IsFirstHit(gesture) || !gesture.FirstCollider) return;
  if (gesture.FirstCollider == colBgCollider) {
    ++curbgInd;
    // The count keeps growing and the remainder wraps it: with four pictures, 1 gives "Hai_cbg_2"
    // and 4 gives "Hai_cbg_1" again.
    spBg->SetSprite(SpriteDict.Get(SpArr[curbgInd % std::size(SpArr)]));
  }
  const auto button = std::ranges::find(sounds_, gesture.FirstCollider, &SoundItem::colTrigger);
  if (button != sounds_.end())
    Events().Dispatch<TLXGameEvent::SEASHORE_PLATFORM_UPDATE_SOUND>(!button->AnimState());
}

// The switch carries no unit: every stage and every button follows it.
void Platform::UpdateSoundStateHandle(bool on) {
  for (SoundItem& button : sounds_) button.SetAnimState(on);
  goLEff->SetActive(on);
  goREff->SetActive(on);
  if (!on) {
    // Switched off before the music was first made, there is no clip to pause.
    if (soundClip) soundClip->Pause();
  } else if (soundClip) {
    soundClip->Play();
  } else {
    soundClip = Audio().PlaySound(SoundId{kMusic}, EAudioFinHandleType::Circulate);
  }
}

// Each showing of the stage brings the music back as the buttons left it.
void Platform::OnSceneLoadedHandle(int sceneId) {
  if (!IsInScene(sceneId) || sounds_.empty()) return;
  // The handler sets all buttons alike, so the first can speak for the row.
  Events().Dispatch<TLXGameEvent::SEASHORE_PLATFORM_UPDATE_SOUND>(sounds_.front().AnimState());
}

void Platform::StateReset() {
  KiruHolderAreaDropper::StateReset();
  if (soundClip) soundClip->Pause();
}

void Platform::Dispose() {
  sounds_.clear();
  // The member is emptied before the clip is stopped, so no handle to a stopped clip stays behind.
  if (soundClip) Audio().StopSound(std::exchange(soundClip, {}));
  KiruHolderAreaDropper::Dispose();
}

}  // namespace kiru
