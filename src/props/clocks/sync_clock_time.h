#pragma once

#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

// A clock face whose hands, "long" and "short", keep the time of day. They point to 12 when not turned.
class SyncClockTime_CB final : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  void SyncTime();
  // Also stops the timer that all clocks share, until the next one is built.
  void Dispose() override;

 private:
  void SetUp() override;
  void AddEvent() override;
  void OnSceneLoadedHandle();
  void SyncTimeHandle();

  Ref<Node> minute, hour;
};

}  // namespace kiru
