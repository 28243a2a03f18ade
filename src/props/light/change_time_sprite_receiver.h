#pragma once

#include <vector>

#include "engine/anim/tween.h"
#include "props/light/daytime_change_receiver.h"

namespace kiru {

class SpriteRenderer;

// A window or a sky: the sprites under "day" and those under "night" fade into each other. It owns their
// alpha.
class ChangeTimeSpriteReceiver_CB final : public DaytimeChangeReceiver_CB {
 public:
  using DaytimeChangeReceiver_CB::DaytimeChangeReceiver_CB;

 private:
  void SetUp() override;
  void ChangeDayTime(EDayTimeType target) override;
  void ShowDaylight(float daylight);

  std::vector<Ref<SpriteRenderer>> spDays, spNights;
  Tween fade_;
};

}  // namespace kiru
