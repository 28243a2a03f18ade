#pragma once

#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class Armature;

// A door that a tap opens and shuts. Its armature "door" swings open with "dj", stands open in "lakai" and
// shut in "hd"; shutting plays "dj" backwards. The colliders "on" and "off" are live in their own state only.
class SeashoreDoor_CB final : public KiruCustomDecoratorBase {
 public:
  enum class EDoorState { Invalid = 0, On = 1, Off = 2 };

  static constexpr std::string_view OPEN_ANIM_NAME = "dj";
  static constexpr std::string_view ON_ANIM_NAME = "lakai";
  static constexpr std::string_view OFF_ANIM_NAME = "hd";
  static constexpr int kDoorSound = 25002;

  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  EDoorState DoorState() const { return doorState; }
  void SetDoorState(EDoorState state);

 private:
  void SetUp() override;
  void AddEvent() override { ListenForTaps(&SeashoreDoor_CB::OnClickHandle); }
  void OnClickHandle();
  void OnAnimComplete(const std::string& animation);

  Ref<Armature> dbDoor;
  Ref<Collider> colOn, colOff;
  EDoorState doorState = EDoorState::Invalid;
  // Taps are taken also while the door swings: nothing clears this once it is set.
  bool ifCanChangeAnim = false;
};

}  // namespace kiru
