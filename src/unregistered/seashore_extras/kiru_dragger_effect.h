#pragma once

#include "interact/behaviour/held_sound.h"
#include "interact/draggers/kiru_dragger_decorator.h"

namespace kiru {

class Particles;

// A thing that comes alive while it is carried: its particles play, and the row's sound relatedIntVal loops,
// from the start of a drag until the finger lets go.
class KiruDraggerEffect final : public KiruDraggerDecorator {
 public:
  using KiruDraggerDecorator::KiruDraggerDecorator;

  void OnBeginDragUnit(KiruGesture& gesture) override;
  void OnEndDragUnit(KiruGesture& gesture) override;
  void StateReset() override;
  void Dispose() override;

  Ref<Particles> Effect() const { return psEff; }
  bool IsLooping() const { return clip.IsHeld(); }

 protected:
  void SetUp() override;
  void AddEvent() override;
  // The loop is this kind's own, so that each drag has one.
  void PlayDraggingAudioHandle() override {}

 private:
  void OnSceneLoadedHandle(int sceneId);

  Ref<Particles> psEff;
  HeldSound clip;
};

}  // namespace kiru
