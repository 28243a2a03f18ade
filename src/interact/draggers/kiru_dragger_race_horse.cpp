/*
 * Drives a horse's animation and sound from its drag, through one gait that SetGait alone changes.
 * A drag begins as a walk, switches between walk and run as sampled ray tests find a fence under
 * the drop node, and ends standing. A drag that starts on the saddle takes another path: the
 * horse's holder gives the saddle up and the saddle's own dragger takes over the finger.
 */
#include "interact/draggers/kiru_dragger_race_horse.h"

#include "engine/anim/armature.h"
#include "engine/core/clock.h"
#include "framework/app/game_config.h"
#include "holders/paddock/kiru_holder_fence.h"
#include "holders/paddock/kiru_holder_race_horse.h"
#include "interact/kiru_interact_utils.h"

namespace kiru {
namespace {

constexpr std::string_view HD_ANIM_NAME = "hd";  // standing
constexpr std::string_view WALK_ANIM_NAME = "zou";
constexpr std::string_view RUN_ANIM_NAME = "pao";
// Frames between two looks for a fence.
constexpr int VALIDATE_RATE = 10;
constexpr SoundId kHoofs{34003};
constexpr SoundId kGallop{34002};

}  // namespace

void KiruDraggerRaceHorse::SetUp() {
  KiruDraggerNormal::SetUp();
  saddleCollider = TrsKiru()->Require<Collider>("saddle");
  dbHorse = TrsKiru()->GetInChildren<Armature>(Include::Inactive);
  // Played directly, because gait_ starts as Stand and SetGait(Gait::Stand) would return without
  // playing anything.
  dbHorse->Play(HD_ANIM_NAME);
}

void KiruDraggerRaceHorse::OnBeginDragUnit(KiruGesture& gesture) {
  // Returns before the base is called, so the horse begins no drag of its own.
  if (gesture.FirstCollider == saddleCollider) return PullOffSaddle(gesture);
  KiruDraggerNormal::OnBeginDragUnit(gesture);
  // Asked after the base has run, since that is what makes the drag this horse's own or turns it
  // down.
  if (IsOwnDrag(gesture)) SetGait(Gait::Walk);
}

// From here on the drag is the saddle's own, which leaves the horse free for another finger.
void KiruDraggerRaceHorse::PullOffSaddle(KiruGesture& gesture) {
  const auto horse = GetTargetBehaviourDecorator<KiruHolderRaceHorse>();
  const Ref<IKiruUnit> saddle = horse->CurSaddle();
  if (!saddle) return;
  // The holder lets go first; then the saddle is put under the finger, and only then is its drag
  // begun, so that it starts from there.
  horse->DragOutSaddle();
  saddle->TrsKiru()->SetPosition(KiruInteractUtils::ScreenPosToScenePos(gesture.ScreenPos));
  Events().Dispatch<EGameEvent::FORCE_TO_BEGIN_DRAG_TARGET_DRAGGER>(
      {saddle->UnitIndex(), gesture.FingerIndex});
}

void KiruDraggerRaceHorse::OnDraggingUnit(KiruGesture& gesture) {
  if (!IsOwnDrag(gesture)) return;
  KiruDraggerNormal::OnDraggingUnit(gesture);
  // Between two looks the gait stays as it was, so it can lag behind the fence by up to nine
  // frames.
  if (Time().FrameCount() % VALIDATE_RATE == 0) SetGait(IsOverFence() ? Gait::Run : Gait::Walk);
}

void KiruDraggerRaceHorse::OnEndDragUnit(KiruGesture& gesture) {
  if (!IsOwnDrag(gesture)) return;
  KiruDraggerNormal::OnEndDragUnit(gesture);
  SetGait(Gait::Stand);
}

void KiruDraggerRaceHorse::StateReset() {
  KiruDraggerNormal::StateReset();
  SetGait(Gait::Stand);
}

bool KiruDraggerRaceHorse::IsOverFence() const {
  for (const RayHit& hit : HitsAt(TrsDropRoot()->Position(), GameConfig::RAYCAST_MAX_NUMBER)) {
    for (const auto& [index, fence] : KiruHolderFence::AllFences()) {
      if (fence->OwnsCollider(hit.collider)) return true;
    }
  }
  return false;
}

void KiruDraggerRaceHorse::SetGait(Gait gait) {
  // exchange stores the new gait and returns the old one. Walk to Walk stops here, so the hoof
  // loop is not restarted at each look; Walk to Run goes on and plays the gallop once.
  if (std::exchange(gait_, gait) == gait) return;
  switch (gait) {
    case Gait::Stand:
      dbHorse->Play(HD_ANIM_NAME);
      return clip.Stop();
    case Gait::Walk:
      dbHorse->Play(WALK_ANIM_NAME);
      return clip.Loop(kHoofs);
    case Gait::Run:
      dbHorse->Play(RUN_ANIM_NAME);
      return clip.PlayOnce(kGallop);
  }
}

}  // namespace kiru
