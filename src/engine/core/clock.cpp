/*
 * Counts frames and works out the calendar from them on demand: the local time is the date last
 * set plus the whole seconds of frames since then.
 */
#include "engine/core/clock.h"

#include <chrono>

namespace kiru {

DateTime Clock::LocalTime() const {
  using namespace std::chrono;
  const DateTime& set = localTime_;
  // Integer division drops part seconds, so 90 frames after 10:09:00 give 10:09:01; hours past
  // midnight carry into the date.
  const auto moment = sys_days(year(set.year) / set.month / set.day) + hours(set.hour) + minutes(set.minute) +
                      seconds(set.second + (frame_ - localTimeFrame_) / kFramesPerSecond);
  const sys_days midnight = floor<days>(moment);
  const year_month_day date(midnight);
  const hh_mm_ss time(moment - midnight);
  return {int(date.year()),          int(unsigned(date.month())), int(unsigned(date.day())),
          int(time.hours().count()), int(time.minutes().count()), int(time.seconds().count())};
}

void Clock::SetLocalTime(const DateTime& time) {
  localTime_ = time;
  localTimeFrame_ = frame_;
}

void Clock::Advance() {
  ++frame_;
  now_ += Delta();
}

}  // namespace kiru
