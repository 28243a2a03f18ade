/*
 * Turns touches into pointer events for the nodes under them. Begin casts a ray, selects a node
 * and records a Press with the takers of press, click and drag; Follow updates that record on
 * later touches and leads to Drag or End. Takers stay fixed from the start of the press, except
 * that a starting drag may drop some. Update erases the record once the touch is over.
 */
#include "engine/ui/pointer_events.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace kiru {
namespace {

PointerHandler* RunningHandler(Component& component) {
  return component.IsActiveAndEnabled() ? dynamic_cast<PointerHandler*>(&component) : nullptr;
}

// The node, or its nearest ancestor, with a running handler that passes the test.
template <class Test>
Ref<Node> Nearest(Ref<Node> node, Test test) {
  // The climb starts at the node itself, so a picture inside a button leads to the button.
  for (; node; node = node->Parent()) {
    for (const Owned<Component>& component : node->Components()) {
      const PointerHandler* handler = RunningHandler(*component);
      if (handler && test(*handler)) return node;
    }
  }
  return {};
}

Ref<Node> NearestTaking(PointerAction action, const Ref<Node>& node) {
  return Nearest(node, [action](const PointerHandler& handler) { return handler.Handles(action); });
}

UiHit Frontmost(const std::vector<UiHit>& hits) { return hits.empty() ? UiHit{} : hits.front(); }

}  // namespace

std::vector<UiHit> PointerEvents::RayCast(Vec2 screenPoint) const { return Canvas::RayCastAll(screenPoint); }

Ref<Node> PointerEvents::TakerAt(PointerAction action, Vec2 screenPoint) const {
  return NearestTaking(action, Frontmost(RayCast(screenPoint)).node);
}

Ref<Node> PointerEvents::Selected() const {
  // The selection is only hidden while its node is inactive, and shows again if the node comes
  // back.
  return selected_ && selected_->IsActiveInHierarchy() ? selected_ : nullptr;
}

void PointerEvents::Deliver(const Ref<Node>& node, PointerAction action, const PointerEvent& event) {
  if (!node) return;
  for (const Ref<Component>& component : node->GetAll<Component>()) {
    // Tested just before each call, since an earlier handler may have destroyed or disabled this
    // component.
    PointerHandler* handler = component ? RunningHandler(*component) : nullptr;
    if (handler && handler->Handles(action)) Guarded("OnPointer", [&] { handler->OnPointer(action, event); });
  }
}

void PointerEvents::Update() {
  for (const Touch& touch : Global<Input>().Pointers()) {
    const auto press =
        std::ranges::find(presses_, touch.id, [](const Press& p) { return p.event.pointerId; });
    if (touch.phase == TouchPhase::Began) {
      Begin(touch);
    } else if (press != presses_.end()) {
      Follow(*press, touch);
      if (touch.IsOver()) presses_.erase(press);
    }
  }
}

void PointerEvents::Begin(const Touch& touch) {
  const UiHit hit = Frontmost(RayCast(touch.position));
  // This runs before the early return, so that pressing on nothing clears the selection.
  selected_ = Nearest(hit.node, [](const PointerHandler& handler) { return handler.IsSelectable(); });
  if (!hit.node) return;
  Global<Input>().MarkBeganOnUi(touch.id);

  Press& press = presses_.emplace_back();
  press.event = {touch.id, touch.position, {}, touch.position, hit.node, hit.camera};
  // The takers may differ: for a button in a scrolling list, the button takes press and click and
  // the list takes the drag.
  press.pressed = NearestTaking(PointerAction::Down, hit.node);
  press.clicked = NearestTaking(PointerAction::Click, hit.node);
  press.dragged = NearestTaking(PointerAction::Drag, hit.node);
  // A node that handles only Up still gets it; the Down sent next passes its handler by.
  if (!press.pressed) press.pressed = NearestTaking(PointerAction::Up, hit.node);
  Deliver(press.pressed, PointerAction::Down, press.event);
}

void PointerEvents::Follow(Press& press, const Touch& touch) {
  if (touch.phase == TouchPhase::Stationary) return;
  press.event.position = touch.position;
  press.event.delta = touch.delta;
  press.event.hovered = Frontmost(RayCast(touch.position)).node;
  if (touch.IsOver()) {
    End(press, touch.phase == TouchPhase::Canceled);
  } else if (press.dragged) {
    Drag(press);
  }
}

void PointerEvents::Drag(Press& press) {
  if (!press.dragging) {
    // Measured from where the press began, so many small moves add up to a drag. Once dragging,
    // the distance no longer matters.
    if (Distance(press.event.position, press.event.pressPosition) < kDragThreshold) return;
    press.dragging = true;
    Deliver(press.dragged, PointerAction::BeginDrag, press.event);
    // A button lets go when the list that it is in starts to scroll.
    if (press.pressed != press.dragged)
      Deliver(std::exchange(press.pressed, {}), PointerAction::Up, press.event);
    // A drag taken by another node rules out the click, while a node that takes both can still be
    // clicked.
    if (press.clicked != press.dragged) press.clicked = nullptr;
  }
  Deliver(press.dragged, PointerAction::Drag, press.event);
}

void PointerEvents::End(const Press& press, bool canceled) {
  // Settled before Up is delivered, as that handler may change the nodes. If both sides are null
  // they compare equal, but Deliver ignores a null node.
  const bool isClick = !canceled && press.clicked == NearestTaking(PointerAction::Click, press.event.hovered);
  // Sent for a canceled touch too, so that a control's count of fingers comes back down.
  Deliver(press.pressed, PointerAction::Up, press.event);
  if (isClick) Deliver(press.clicked, PointerAction::Click, press.event);
  if (press.dragging) Deliver(press.dragged, PointerAction::EndDrag, press.event);
}

}  // namespace kiru
