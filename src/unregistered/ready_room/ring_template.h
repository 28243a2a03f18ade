#pragma once

#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class SpriteRenderer;

// A ring whose two ornaments, "addon1" and "addon2", are dressed from outside by an event addressed to it.
class RingTemplate_CB : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

 protected:
  void SetUp() override;
  void AddEvent() override;

 private:
  void UpdateRingFacadeHandle(const Payload<TLXGameEvent::UPDATE_RING_FACADE>& facade);

  Ref<SpriteRenderer> spAddon1, spAddon2;
};

}  // namespace kiru
