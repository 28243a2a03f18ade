/*
 * Turns the profile's number or an event's into a day type and hands real changes to the virtual
 * ChangeDayTime.
 */
#include "props/light/daytime_change_receiver.h"

#include "framework/save/player_manager.h"

namespace kiru {

DaytimeChangeReceiver_CB::EDayTimeType DaytimeChangeReceiver_CB::SavedDayType() {
  return Player().dayTime == kDay ? EDayTimeType::Day : EDayTimeType::Night;
}

void DaytimeChangeReceiver_CB::AddEvent() {
  Events().AddEventListener<EGameEvent::UPDATE_DAYTIME_STATE>(this,
                                                              &DaytimeChangeReceiver_CB::UpdateDayTimeState);
}

void DaytimeChangeReceiver_CB::UpdateDayTimeState(int dayTime) {
  SetDayType(dayTime == kDay ? EDayTimeType::Day : EDayTimeType::Night);
}

void DaytimeChangeReceiver_CB::SetDayType(EDayTimeType target) {
  // A repeated time stops here, so no fade restarts. dayType begins as None, which lets the first
  // Day or Night through.
  if (target != EDayTimeType::None && target != dayType) ChangeDayTime(target);
}

}  // namespace kiru
