#pragma once

#include <array>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace kiru {

// Lets code listen to the pointer actions on a node. Those that nobody listens to rise past it; the three of
// a drag go together.
//
//   sticker->Add<PointerTrigger>()->On(PointerAction::Down).Add(this, &Postcard::OnStickerPressed);
class PointerTrigger final : public Component, public PointerHandler {
 public:
  Signal<const PointerEvent&>& On(PointerAction action) { return signals_[static_cast<size_t>(action)]; }

  bool Handles(PointerAction action) const override {
    using enum PointerAction;
    return IsDragAction(action) ? IsHeard(BeginDrag) || IsHeard(Drag) || IsHeard(EndDrag) : IsHeard(action);
  }
  void OnPointer(PointerAction action, const PointerEvent& event) override { On(action).Raise(event); }

 private:
  bool IsHeard(PointerAction action) const { return !signals_[static_cast<size_t>(action)].IsEmpty(); }

  std::array<Signal<const PointerEvent&>, static_cast<size_t>(PointerAction::EndDrag) + 1> signals_;
};

}  // namespace kiru
