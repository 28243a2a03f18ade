#pragma once

#include <optional>

#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class Armature;

// A monkey of the hidden room that dances or idles at a tap. While every monkey of the run dances, music
// plays; the first monkey built keeps count for them all. Reads nothing of its row.
class HiddenRoomMonkey_CB final : public KiruCustomDecoratorBase {
 public:
  // Its animations: "hd" (huodong) idles, "dj" (dianji: tapped) dances.
  static constexpr std::string_view HD_ANIM_NAME = "hd";
  static constexpr std::string_view DJ_ANIM_NAME = "dj";
  static constexpr float FADE_DURATION = 0.4f;

  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  bool MonkeyState() const { return monkeyState.value_or(false); }
  void SetMonkeyState(bool dancing);

  // The first monkey stops the music. The others, and the inner unit, have nothing to reset.
  void StateReset() override;
  void Dispose() override;

 private:
  void SetUp() override;
  void AddEvent() override;
  bool IsFirst() const;
  void ClickHandle() { SetMonkeyState(!MonkeyState()); }
  void OnSceneLoaded(int sceneId);
  void UpdateMonkeyState();

  Ref<Armature> dbAnim;
  std::optional<bool> monkeyState;
};

}  // namespace kiru
