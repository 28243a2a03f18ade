#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/core/routine.h"
#include "holders/surfaces/kiru_holder_area_dropper.h"
#include "interact/behaviour/held_sound.h"

namespace kiru {

class Collider;
class Sprite;
class SpriteRenderer;

// A little pool that things fall into like any surface. A petal carried over its water is taken: the pool
// shows it floating, one petal at a time, and the petal goes home. Its water murmurs, fainter the farther the
// camera is, and is silent from the child's leaving until the venue is shown again.
class KiruHolderWaterpool final : public KiruHolderAreaDropper {
 public:
  // Full volume at the first camera distance, silence from the second on.
  static constexpr Vec2 SoundDecayRange{0, 20};

  using KiruHolderAreaDropper::KiruHolderAreaDropper;

  void StateReset() override;
  void Dispose() override;
  // The floating petal's sound, while it plays.
  Ref<AudioClipBase> FloatingClip() const { return floatingClip.Clip(); }

 protected:
  void Init() override;
  void AddEvent() override;

 private:
  std::optional<bool> ChangePetalHandle(const DKValue<KiruIndex, int, Ref<Collider>>& petal);
  void OnSceneLoadedHandle();
  Ref<Sprite> LoadSprite(const std::string& name);
  Routine FloatingRoutine();

  Ref<SpriteRenderer> spPetalt;
  Ref<SpriteRenderer> spPetalb;
  Ref<Collider> colTrigger;
  Ref<Collider> colTrigger2;
  std::map<std::string, Ref<Sprite>> SpDict;
  HeldSound floatingClip;
  RoutineHandle WaterRoutine;
  bool ifInit = false;
  bool ifHangUp = false;
};

}  // namespace kiru
