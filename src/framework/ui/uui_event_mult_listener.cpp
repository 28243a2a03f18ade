/*
 * Raises signals for pointer actions on a UI node and then hands the same event to nodes beneath
 * it. OnPointer picks the signal pair for the action, RaiseTouch or RaiseDrag raises it, and
 * PassEvent finds the next listener by layer count or by name. The drag listener does its own
 * raising and delivers to each node within its layers. In both classes handling_ is set for the
 * whole of this, which stops an event from circling between overlapping nodes.
 */
#include "framework/ui/uui_event_mult_listener.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/core/routine.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer_events.h"
#include "framework/app/game_config.h"
#include "framework/audio/audio_module.h"

namespace kiru {
namespace {

// The other nodes under the pointer, from front to back, down to layer `layerNum`. The listener's own node
// is skipped, not the hovered one: the hovered target may be a child, which then counts as a layer.
std::vector<Ref<Node>> NodesBelow(const Node& current, const PointerEvent& event, int layerNum) {
  std::vector<Ref<Node>> nodes;
  for (const UiHit& hit : Pointers().RayCast(event.position)) {
    if (hit.node == &current) continue;
    // With layerNum 3 this stops after two nodes, as the listener itself counts as one layer. The
    // left side is at least 1, so 0 or -1 never stops the loop.
    if (std::ssize(nodes) + 1 == layerNum) break;
    nodes.push_back(hit.node);
  }
  return nodes;
}

// The listener's own node is listed too if its name matches; PassEvent skips it because its
// handling_ is set.
std::vector<Ref<Node>> NodesNamed(const PointerEvent& event, const std::vector<std::string>& names) {
  std::vector<Ref<Node>> nodes;
  for (const UiHit& hit : Pointers().RayCast(event.position)) {
    if (std::ranges::find(names, hit.node->Name()) != names.end()) nodes.push_back(hit.node);
  }
  return nodes;
}

}  // namespace

Ref<UUIEventMultListener> UUIEventMultListener::Get(Ref<Node> node, int layerNum, bool ifPlayCommonAudio) {
  if (const auto existing = node->Get<UUIEventMultListener>()) return existing;
  const auto listener = node->Add<UUIEventMultListener>();
  listener->layerNum = layerNum;
  listener->ifPlayCommonAudio = ifPlayCommonAudio;
  return listener;
}

Ref<UUIEventMultListener> UUIEventMultListener::Get(Ref<Node> node, std::vector<std::string> layerNames) {
  // Checked here as well as in the other Get, which would return an existing listener and let the
  // line below overwrite its layerNames.
  if (const auto existing = node->Get<UUIEventMultListener>()) return existing;
  const auto listener = Get(node, -1);
  listener->layerNames = std::move(layerNames);
  return listener;
}

void UUIEventMultListener::OnPointer(PointerAction action, const PointerEvent& event) {
  if (std::exchange(handling_, true)) return;
  // A nested call has already returned above, so the flag is cleared by the call that set it.
  const Finally done([this] { handling_ = false; });
  switch (action) {
    case PointerAction::Click:
      return RaiseTouch(OnClick, OnClickRetData, action, event);
    case PointerAction::Down:
      return RaiseTouch(OnDown, OnDownWithData, action, event);
    case PointerAction::Up:
      return RaiseTouch(OnUp, OnUpWithData, action, event);
    case PointerAction::BeginDrag:
      return RaiseDrag(OnDragBegin, OnBeginDragWithData, action, event);
    case PointerAction::Drag:
      return RaiseDrag(OnDragging, OnDragWithData, action, event);
    case PointerAction::EndDrag:
      return RaiseDrag(OnDragEnd, OnDragEndWithData, action, event);
  }
}

void UUIEventMultListener::Describe(Fields& fields) {
  fields("layerNum", layerNum);
  fields("layerNames", layerNames);
  fields("ifPlayCommonAudio", ifPlayCommonAudio);
}

// Passes the event on once for each signal that is heard.
void UUIEventMultListener::RaiseTouch(const Plain& plain, const WithData& withData, PointerAction action,
                                      const PointerEvent& event) {
  // If OnClick and OnClickRetData are both heard, the listener below gets the click twice; if
  // neither is, it gets nothing.
  if (!plain.IsEmpty()) {
    plain.Raise(GetNode());
    PassEvent(action, event);
    // The sound goes with the plain signal, so a click heard through OnClickRetData alone is
    // silent.
    if (action == PointerAction::Click && ifPlayCommonAudio)
      Audio().PlaySound(GameConfig::COMMON_UI_CLICK_AUDIO_ID);
  }
  if (!withData.IsEmpty()) {
    withData.Raise(GetNode(), event);
    PassEvent(action, event);
  }
}

// Passes the event on exactly once.
void UUIEventMultListener::RaiseDrag(const Plain& plain, const WithData& withData, PointerAction action,
                                     const PointerEvent& event) {
  // There is no test for an empty signal here, so a drag that nobody hears is still passed on,
  // unlike a touch.
  plain.Raise(GetNode());
  withData.Raise(GetNode(), event);
  PassEvent(action, event);
}

void UUIEventMultListener::PassEvent(PointerAction action, const PointerEvent& event) const {
  for (const Ref<Node>& node :
       layerNames.empty() ? NodesBelow(GetNode(), event, layerNum) : NodesNamed(event, layerNames)) {
    const auto listener = node->Get<UUIEventMultListener>();
    // Busy listeners are passed over. If A hands an event to B and B finds A in front of C, A is
    // still handling it, so C gets it. The return ends the search at the first match.
    if (listener && !listener->handling_) return PointerEvents::Deliver(node, action, event);
  }
}

Ref<UUDragEventMultListener> UUDragEventMultListener::Get(Ref<Node> node, int layerNum) {
  if (const auto existing = node->Get<UUDragEventMultListener>()) return existing;
  const auto listener = node->Add<UUDragEventMultListener>();
  listener->layerNum = layerNum;
  return listener;
}

void UUDragEventMultListener::OnPointer(PointerAction action, const PointerEvent& event) {
  // Other actions would fall through to OnEndDragWithData, so Handles has to be asked before the
  // signal is used.
  const auto& signal = action == PointerAction::BeginDrag ? OnBeginDragWithData
                       : action == PointerAction::Drag    ? OnDragWithData
                                                          : OnEndDragWithData;
  // The exchange comes last so that an early return for another reason leaves handling_ unset;
  // nothing would clear it at that point.
  if (!Handles(action) || signal.IsEmpty() || std::exchange(handling_, true)) return;
  const Finally done([this] { handling_ = false; });
  signal.Raise(GetNode(), event);
  for (const Ref<Node>& node : NodesBelow(GetNode(), event, layerNum))
    PointerEvents::Deliver(node, action, event);
}

void UUDragEventMultListener::Describe(Fields& fields) { fields("layerNum", layerNum); }

}  // namespace kiru
