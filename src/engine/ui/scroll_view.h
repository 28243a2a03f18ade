#pragma once

#include <optional>

#include "engine/scene/script.h"
#include "engine/ui/axis.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/with_rect.h"

namespace kiru {

// Slides its content through its own rectangle under one finger, the latest. The content coasts after a fling
// and springs back from beyond its ends. To forward a drag from elsewhere, call OnPointer.
class ScrollView final : public WithRect<Script>, public PointerHandler {
 public:
  UiRect& Content() const { return *content_->GetOrAdd<UiRect>(); }

  // Along its axis: 0 shows the content's left or bottom end, 1 the other. The other coordinate is 0, and is
  // ignored by the setter, which also stops any coasting.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void StopMovement() { velocity_ = 0; }

  bool Handles(PointerAction action) const override { return IsDragAction(action); }
  void OnPointer(PointerAction action, const PointerEvent& event) override;

  void Describe(Fields& fields) override;

 private:
  // The content's offsets at which its ends meet the view's.
  struct Range {
    float low, high;
    float Clamp(float offset) const { return std::clamp(offset, low, high); }
  };
  struct Grip {
    int pointerId;
    float pointerStart;
    float offsetStart;
    float lastOffset;
  };

  void OnLoaded() override;
  void OnLateUpdate() override;
  void OnDisable() override;

  // Offsets are in the space of the content's parent.
  float Offset() const;
  void SetOffset(float offset);
  Range OffsetRange() const;
  Rect ViewRect() const;
  float PointerOffset(const PointerEvent& event) const;
  void Pull(const PointerEvent& event);
  void Coast();

  Ref<Node> content_;
  UiAxis axis_ = kAlongX;
  bool inertia_ = true;
  std::optional<Grip> grip_;
  float velocity_ = 0;
};

}  // namespace kiru
