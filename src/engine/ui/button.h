#pragma once

#include "engine/core/signal.h"
#include "engine/scene/script.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/with_rect.h"

namespace kiru {

// Something to press. Any target on its node or below it is its surface.
class Control : public WithRect<Script>, public PointerHandler {
 public:
  // How much the canvas squashes its picture just now. The node's own scale is never touched, so that code
  // and animation can have it.
  Vec2 Squash() const;

  bool Handles(PointerAction action) const final { return !IsDragAction(action); }
  void OnPointer(PointerAction action, const PointerEvent& event) final;
  bool IsSelectable() const final { return true; }

 protected:
  virtual void OnClicked() = 0;

  bool squashes_ = true;

 private:
  void OnUpdate() final;
  void OnDisable() final;

  int fingers_ = 0;
  float depth_ = 0;  // 1 when fully pressed; it springs a little below 0 on the way back.
  float speed_ = 0;
};

class Button final : public Control {
 public:
  Signal<> onClick;

  void Describe(Fields& fields) override;

 private:
  void OnClicked() override { onClick.Raise(); }
};

// A control that each click turns on or off.
class Toggle : public Control {
 public:
  bool IsOn() const { return on_; }
  void SetOn(bool on);

  Signal<bool> onValueChanged;

  void Describe(Fields& fields) override;

 protected:
  void SetUp() override;

 private:
  void OnClicked() final { SetOn(!on_); }
  void ShowMark();

  Ref<Node> mark_;  // Active while it is on.
  bool on_ = false;
};

}  // namespace kiru
