#pragma once

#include "engine/anim/tween.h"
#include "props/light/daytime_change_receiver.h"

namespace kiru {

class Armature;

// The armatures "sun" and "moon", of which one shows. A tap turns day to night, or back, all over town.
// To a darkness overlay it is a light that is on by day.
class ChangeSunMoon_CB final : public DaytimeChangeReceiver_CB {
 public:
  using DaytimeChangeReceiver_CB::DaytimeChangeReceiver_CB;

  void ReOrder(int baseOrder, bool ifSaveOrder) override;

 private:
  void SetUp() override;
  void AddEvent() override;
  void ChangeDayTime(EDayTimeType target) override;
  void ClickHandle();
  void ShowDaylight(float daylight);

  Ref<Armature> sun, moon;
  // What a finger touches each by. Either does for a tap, so they are only held.
  Ref<Collider> col_sun, col_moon;
  float latestChangeTime = 0;
  Tween tweener;
};

}  // namespace kiru
