/*
 * Starts a pose and its sound when a unit is put on, and stops the sound when the unit leaves, the
 * state is reset or a mini-game takes over. The base class runs this sequence, while subclasses
 * choose the pose event and the sound.
 */
#include "holders/gym/pose_apparatus.h"

#include "interact/placers/kiru_placer_decorator_base.h"

namespace kiru {
namespace {
constexpr SoundId kSwing{36004};
constexpr SoundId kMassage{36002};
}  // namespace

Ref<Node> PoseApparatus::SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) {
  const Ref<Node> root = KiruHolderDecorator::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  if (root) StartPose(placer.UnitIndex());
  return root;
}

void PoseApparatus::RemovePlacerFromHolderHandle(KiruIndex placer) {
  KiruHolderDecorator::RemovePlacerFromHolderHandle(placer);
  // Sent after the base class has handled the removal, and for any unit, as the event carries just
  // its index.
  Events().Dispatch<EGameEvent::TRY_SET_ROLE_AS_IDLE_STATE>(placer);
}

void PoseApparatus::StateReset() {
  KiruHolderDecorator::StateReset();
  clip.Stop();
}

void PoseApparatus::SceneToMinigame() {
  KiruHolderDecorator::SceneToMinigame();
  clip.Stop();
}

void PoseApparatus::MinigameToScene() {
  KiruHolderDecorator::MinigameToScene();
  ResumePose();
}

void PoseApparatus::AddEvent() {
  KiruHolderDecorator::AddEvent();
  // Apparatus that plays its sound once keeps the empty ResumePose, so coming back to the venue
  // replays nothing there.
  Events().AddEventListener<EGameEvent::ON_SCENE_LOAD_FINISH>(this, [this](int sceneId) {
    if (IsInScene(sceneId)) ResumePose();
  });
}

void KiruHolderDoubleBar::StartPose(KiruIndex unit) {
  Events().Dispatch<EGameEvent::TRY_SET_ROLE_AS_DOUBLEBAR_STATE>(unit);
  clip.PlayOnce(kSwing);
}

void KiruHolderRings::StartPose(KiruIndex unit) {
  Events().Dispatch<EGameEvent::TRY_SET_ROLE_AS_DOUBLEBAR_STATE>(unit);
  // Unlike the bars, which play this sound once, the rings repeat it until the clip is stopped.
  clip.Loop(kSwing);
}

void KiruHolderRings::ResumePose() {
  // Scene loading and the return from a mini-game both lead here, so a loop already playing is
  // left alone, and empty rings stay silent.
  if (!ContainedUnits().empty() && !clip.IsHeld()) clip.Loop(kSwing);
}

void KiruHolderAnma::StartPose(KiruIndex unit) {
  Events().Dispatch<EGameEvent::TRY_SET_ROLE_AS_ANMA_STATE>(unit);
  clip.PlayOnce(kMassage);
}

}  // namespace kiru
