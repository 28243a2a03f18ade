/*
 * Takes the balloon through its states: hidden, hd1 after the wall's button, hd3 with the spot
 * shown, and hd2 after a tap on the spot. The step from hd1 to hd3 is made by the end of the
 * animation, the others by events. If the purple diamond is already collected, the first showing
 * goes straight to hd2, and the button then finds the figure active and does nothing.
 */
#include "unregistered/hotel/hotel_balloon.h"

#include "engine/anim/armature.h"
#include "engine/physics/collider.h"
#include "framework/audio/audio_module.h"
#include "interact/scene_effects.h"
#include "unregistered/puzzle/puzzle_manager.h"

namespace kiru {
namespace {

constexpr SoundId kSpotSound{23014};
constexpr int kOnce = 1;

}  // namespace

void HotelBalloon_CB::SetUp() {
  colTrigger = RequireInView<Collider>();
  dbAnim = RequireInView<Armature>();
  dbAnim->OnComplete.Add(this, &HotelBalloon_CB::OnAnimationEventHandler);
  KiruCustomDecoratorBase::SetUp();
}

void HotelBalloon_CB::AddEvent() {
  Events().AddEventListener<TLXGameEvent::PRESS_HOTEL_WALLPAINT_BUTTON>(
      this, &HotelBalloon_CB::OnPressWallpaintButtonHandle);
  ListenForFirstShowing(&HotelBalloon_CB::InitBalloonState);
  ListenForTaps(&HotelBalloon_CB::OnClickHandle);
}

void HotelBalloon_CB::InitBalloonState() {
  ifDiamondCollected = Puzzle::IsDone(Puzzle::EPuzzleEvent::PURPLE_DIAMOND_COLLECTED);
  if (ifDiamondCollected) {
    SetBalloonState(EBalloonState::hd2);
  } else {
    dbAnim->GetNode().SetActive(false);
  }
  // The spot is hidden on both paths; only the end of hd1 brings it out.
  colTrigger->GetNode().SetActive(false);
  ifInit = true;
}

void HotelBalloon_CB::OnPressWallpaintButtonHandle() {
  // An active figure means that the balloon has been called already, so further presses do not
  // restart its rise.
  if (dbAnim->GetNode().IsActive()) return;
  dbAnim->GetNode().SetActive(true);
  SetBalloonState(EBalloonState::hd1);
}

void HotelBalloon_CB::OnAnimationEventHandler(const std::string&) {
  // hd3 is played once as well, so its end may also arrive here. Without this check the spot,
  // flare and sound would come again.
  if (balloonState != EBalloonState::hd1) return;
  ChangeState(EBalloonState::hd3);
  colTrigger->GetNode().SetActive(true);
  Effects().PlayFlareEffAtPos(colTrigger->GetNode().Position());
  Audio().PlaySound(kSpotSound);
}

void HotelBalloon_CB::OnClickHandle(KiruGesture& gesture) {
  // Taps elsewhere on the balloon, or in a state other than hd3, leave the spot as it is.
  if (gesture.FirstCollider != colTrigger || balloonState != EBalloonState::hd3) return;
  colTrigger->GetNode().SetActive(false);
  SetBalloonState(EBalloonState::hd2);
}

void HotelBalloon_CB::ChangeState(EBalloonState state) {
  balloonState = state;
  switch (state) {
    case EBalloonState::hd1:
      return dbAnim->Play("hd1", kOnce);
    case EBalloonState::hd2:
      return dbAnim->Play("hd2");
    case EBalloonState::hd3:
      return dbAnim->Play("hd3", kOnce);
    case EBalloonState::Invalid:
      return;
  }
}

}  // namespace kiru
