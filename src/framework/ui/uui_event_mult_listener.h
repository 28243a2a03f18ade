#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace kiru {

// Turns the pointer actions on a UI element into signals, and plays the common click sound:
//
//   UUIEventMultListener::Get(btn_back)->OnClick.Add(this, &UIAllGames::BtnBackHandle);
//
// It takes every action, heard or not, so a drag that starts on it does not reach a scroll view above.
class UUIEventMultListener final : public Component, public PointerHandler {
 public:
  // The listener that the node has, untouched, or a new one with these settings.
  static Ref<UUIEventMultListener> Get(Ref<Node> node, int layerNum = 1, bool ifPlayCommonAudio = true);
  static Ref<UUIEventMultListener> Get(Ref<Node> node, std::vector<std::string> layerNames);

  // Each gives the listener's own node.
  Signal<Ref<Node>> OnClick, OnDown, OnUp, OnDragBegin, OnDragging, OnDragEnd;
  Signal<Ref<Node>, const PointerEvent&> OnClickRetData, OnDownWithData, OnUpWithData, OnBeginDragWithData,
      OnDragWithData, OnDragEndWithData;

  // An event is passed on to the first other listener within this many layers under the pointer, the
  // frontmost included: 1 passes nothing, and 0 or less has no limit.
  int layerNum = 0;
  // If there are any, it is passed to the first listener on a node of one of these names instead.
  std::vector<std::string> layerNames;
  bool ifPlayCommonAudio = true;

  bool Handles(PointerAction) const override { return true; }
  void OnPointer(PointerAction action, const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 private:
  using Plain = Signal<Ref<Node>>;
  using WithData = Signal<Ref<Node>, const PointerEvent&>;

  void RaiseTouch(const Plain& plain, const WithData& withData, PointerAction action,
                  const PointerEvent& event);
  void RaiseDrag(const Plain& plain, const WithData& withData, PointerAction action,
                 const PointerEvent& event);
  void PassEvent(PointerAction action, const PointerEvent& event) const;

  bool handling_ = false;  // An event that is passed on never comes back.
};

// The same for drags alone. A drag that is heard goes on to every node within `layerNum` layers.
class UUDragEventMultListener final : public Component, public PointerHandler {
 public:
  static Ref<UUDragEventMultListener> Get(Ref<Node> node, int layerNum);

  Signal<Ref<Node>, const PointerEvent&> OnBeginDragWithData, OnDragWithData, OnEndDragWithData;
  int layerNum = 0;

  bool Handles(PointerAction action) const override { return IsDragAction(action); }
  void OnPointer(PointerAction action, const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 private:
  bool handling_ = false;
};

}  // namespace kiru
