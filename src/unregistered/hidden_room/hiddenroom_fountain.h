#pragma once

#include <optional>
#include <vector>

#include "engine/anim/tween.h"
#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class AudioClipBase;
class Renderer;

// The hidden room's fountain: a tap on its still picture, "origin", fades in the running one, "change", and a
// tap on that fades back. It tells the room when it runs, and its water is heard from the start. Reads
// nothing of its row.
class HiddenroomFountain_CB final : public KiruCustomDecoratorBase {
 public:
  static constexpr float ANIM_DURATION = 1;

  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  bool FountainState() const { return fountainState.value_or(false); }
  // Fades to the other picture; the present state changes nothing.
  void SetFountainState(bool on);

  // The water falls silent. The inner unit has nothing to reset.
  void StateReset() override;
  void Dispose() override;

 private:
  void SetUp() override;
  void AddEvent() override;
  void ChangeState(bool target, bool immediately);
  void ShowPictures(float originAlpha);
  void ClickHandle(const KiruGesture& gesture);
  void OnSceneLoaded();
  void StartWater();

  Ref<Collider> colOrigin, colChange;
  std::vector<Ref<Renderer>> rOrigin, rChange;
  bool ifCanChange = true;
  Tween updateTweener;
  std::optional<bool> fountainState;
  Ref<AudioClipBase> fallClip;
};

}  // namespace kiru
