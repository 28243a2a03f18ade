#pragma once

#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

// The base of props that follow day and night, also while their venue is out of sight.
class DaytimeChangeReceiver_CB : public KiruCustomDecoratorBase {
 public:
  enum class EDayTimeType { None = 0, Day = 1, Night = 2 };

  static constexpr float kFadeSeconds = 0.8f;

  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  // As the profile remembers it.
  static EDayTimeType SavedDayType();

  EDayTimeType DayType() const { return dayType; }
  void SetDayType(EDayTimeType target);

 protected:
  // The values of the profile's dayTime.
  static constexpr int kNight = 0;
  static constexpr int kDay = 1;

  void AddEvent() override;
  virtual void UpdateDayTimeState(int dayTime);
  // An override calls this too.
  virtual void ChangeDayTime(EDayTimeType target) { dayType = target; }
  // 1 by day and 0 by night.
  float Daylight() const { return dayType == EDayTimeType::Day ? 1 : 0; }

  EDayTimeType dayType = EDayTimeType::None;
};

}  // namespace kiru
