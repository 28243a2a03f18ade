#pragma once

#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class AudioClipBase;

// A steering wheel: its part "1" turns as far as the finger has gone round its centre since the drag began,
// and stays where it was left.
class SeashoreWheel_CB final : public KiruCustomDecoratorBase {
 public:
  static constexpr int kTurnSound = 25005;

  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  void Dispose() override;

 private:
  void SetUp() override;
  void AddEvent() override;
  void OnDragStart(KiruGesture& gesture);
  void OnDragging(KiruGesture& gesture);
  Vec2 FromCentre(const KiruGesture& gesture) const;

  Ref<Node> target;
  Vec2 originDir{0};
  Vec3 oringEuler{0};
  // Empty again once the sound has ended.
  Ref<AudioClipBase> wheelClip;
};

}  // namespace kiru
