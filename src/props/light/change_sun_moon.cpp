/*
 * Cross-fades two armatures by one number, daylight, which is the sun's alpha while the moon gets
 * the rest. A tap does not set the time itself: it sends the new one as an event, and the listener
 * added by the base comes back through ChangeDayTime.
 */
#include "props/light/change_sun_moon.h"

#include "engine/anim/armature.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "framework/audio/audio_module.h"

namespace kiru {
namespace {

constexpr SoundId kDayTurns{11008};

}  // namespace

void ChangeSunMoon_CB::SetUp() {
  DaytimeChangeReceiver_CB::SetUp();
  sun = TrsKiru()->Require<Armature>("sun");
  moon = TrsKiru()->Require<Armature>("moon");
  col_sun = TrsKiru()->Require<Collider>("sun");
  col_moon = TrsKiru()->Require<Collider>("moon");
  ChangeDayTime(SavedDayType());
  // Sent after ChangeDayTime, since it reports dayType. The last value marks a light that follows
  // the daytime.
  Events().Dispatch<EGameEvent::INIT_LIGHT_STATE>({this, dayType == EDayTimeType::Day, true});
}

void ChangeSunMoon_CB::AddEvent() {
  DaytimeChangeReceiver_CB::AddEvent();
  ListenForTaps(&ChangeSunMoon_CB::ClickHandle);
}

void ChangeSunMoon_CB::ClickHandle() {
  if (tweener || Time().RealNow() - latestChangeTime <= kFadeSeconds) return;
  latestChangeTime = Time().RealNow();

  Events().Dispatch<EGameEvent::UPDATE_DAYTIME_STATE>(SavedDayType() == EDayTimeType::Day ? kNight : kDay);
  // ChangeDayTime kills the tween and jumps to the end look, so the fade must start after the
  // dispatch. Turning to night, Daylight() is by then 0 and the fade runs from 1 to 0.
  tweener = TweenValue(this, 1 - Daylight(), Daylight(), kFadeSeconds,
                       [this](float daylight) { ShowDaylight(daylight); });
  Audio().PlaySound(kDayTurns);
  Events().Dispatch<EGameEvent::UPDATE_DAYTIME_LIGHT_INTENSITY>();
}

void ChangeSunMoon_CB::ChangeDayTime(EDayTimeType target) {
  DaytimeChangeReceiver_CB::ChangeDayTime(target);
  tweener.Kill();
  ShowDaylight(Daylight());
}

void ChangeSunMoon_CB::ShowDaylight(float daylight) {
  sun->SetTint({1, 1, 1, daylight});
  moon->SetTint({1, 1, 1, 1 - daylight});
}

void ChangeSunMoon_CB::ReOrder(int baseOrder, bool ifSaveOrder) {
  sun->SetSortingOrder(baseOrder + 2);
  moon->SetSortingOrder(baseOrder + 3);
  if (ifSaveOrder) SetRenderOrder({baseOrder, moon->SortingOrder()});
}

}  // namespace kiru
