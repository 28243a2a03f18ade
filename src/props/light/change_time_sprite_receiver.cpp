/*
 * Keeps two groups of sprites at opposite alphas, by day 1 and 0. SetUp shows the saved time at
 * once; later changes arrive through the base and fade.
 */
#include "props/light/change_time_sprite_receiver.h"

#include "engine/render/sprite_renderer.h"

namespace kiru {

void ChangeTimeSpriteReceiver_CB::SetUp() {
  DaytimeChangeReceiver_CB::SetUp();
  spDays = TrsKiru()->Require("day")->GetAllInChildren<SpriteRenderer>(Include::Inactive);
  spNights = TrsKiru()->Require("night")->GetAllInChildren<SpriteRenderer>(Include::Inactive);
  dayType = SavedDayType();
  ShowDaylight(Daylight());
}

void ChangeTimeSpriteReceiver_CB::ChangeDayTime(EDayTimeType target) {
  DaytimeChangeReceiver_CB::ChangeDayTime(target);
  fade_.Kill();
  // The base has already set dayType, so 1 - Daylight() is the old look: turning to day, the fade
  // goes from 0 to 1.
  ShowDaylight(1 - Daylight());
  fade_ = TweenValue(this, 1 - Daylight(), Daylight(), kFadeSeconds,
                     [this](float daylight) { ShowDaylight(daylight); });
}

void ChangeTimeSpriteReceiver_CB::ShowDaylight(float daylight) {
  for (const Ref<SpriteRenderer>& sprite : spDays) sprite->SetAlpha(daylight);
  for (const Ref<SpriteRenderer>& sprite : spNights) sprite->SetAlpha(1 - daylight);
}

}  // namespace kiru
