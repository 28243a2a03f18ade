/*
 * Ties particles and a looping sound to a drag. SetUp stops the particles, a drag begun on the
 * drag collider starts both, and the end of that drag stops both. The loop is also stopped on
 * reset and disposal, the particles also when the unit's scene has finished loading.
 */
#include "unregistered/seashore_extras/kiru_dragger_effect.h"

#include "engine/anim/particles.h"

namespace kiru {

void KiruDraggerEffect::SetUp() {
  KiruDraggerDecorator::SetUp();
  psEff = TrsKiru()->GetInChildren<Particles>(Include::Inactive);
  if (!psEff) Fail("{} has no particles to play while it is carried", TrsKiru()->Path());
  psEff->Stop();
}

void KiruDraggerEffect::AddEvent() {
  KiruDraggerDecorator::AddEvent();
  Events().AddEventListener<EGameEvent::ON_SCENE_LOAD_FINISH>(this, &KiruDraggerEffect::OnSceneLoadedHandle);
}

void KiruDraggerEffect::OnBeginDragUnit(KiruGesture& gesture) {
  if (gesture.FirstCollider != DragCollider()) return;
  KiruDraggerDecorator::OnBeginDragUnit(gesture);
  // A drag whose end never came leaves no second loop behind.
  clip.Stop();
  // A relatedIntVal of 0 means a drag without sound; the particles play all the same.
  if (DraggerBehaviourCfg.relatedIntVal != 0) clip.Loop(SoundId(DraggerBehaviourCfg.relatedIntVal));
  psEff->Play();
}

void KiruDraggerEffect::OnEndDragUnit(KiruGesture& gesture) {
  if (!IsOwnDrag(gesture)) return;
  KiruDraggerDecorator::OnEndDragUnit(gesture);
  // The drop may have been the end of the unit.
  if (psEff) psEff->Stop();
  clip.Stop();
}

void KiruDraggerEffect::OnSceneLoadedHandle(int sceneId) {
  if (IsInScene(sceneId)) psEff->Stop();
}

void KiruDraggerEffect::StateReset() {
  KiruDraggerDecorator::StateReset();
  clip.Stop();
}

void KiruDraggerEffect::Dispose() {
  // Stopped before the base is disposed of, so the loop does not outlast the unit.
  clip.Stop();
  KiruDraggerDecorator::Dispose();
}

}  // namespace kiru
