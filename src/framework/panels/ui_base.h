#pragma once

#include <any>
#include <concepts>
#include <utility>

#include "engine/scene/component.h"
#include "framework/panels/ui_panel_id.h"

namespace kiru {

class UiRect;

// What a panel is shown with. The record names its panel, so it cannot reach another:
//
//   struct DLoading {
//     static constexpr UIPanelID kPanelId = UIPanelID::Loading;
//     Action FinishHandle;
//   };
template <class T>
concept PanelRecord = std::same_as<decltype(T::kPanelId), const UIPanelID>;

class PanelArgs {
 public:
  PanelArgs() = default;
  template <PanelRecord T>
  explicit PanelArgs(T record) : record_(std::move(record)) {}

  // Null when the panel was shown without one.
  template <PanelRecord T>
  const T* Get() const {
    return std::any_cast<T>(&record_);
  }

 private:
  std::any record_;
};

// The base of every panel, on its template's root. A panel is no Script: its routines run on while it is
// switched off, and end when it is disposed. For work in every frame it subscribes to Hub().OnUpdate.
class UIBase : public Component {
 public:
  // Once, right after loading.
  virtual void OnInit() {}
  // Puts the panel on the screen. An override calls it first.
  virtual void OnShow(const PanelArgs& args);
  // Another panel was pushed over this one.
  virtual void OnHide() {}
  // ShowPanel raised it from inside the stack. Closing the panel above does not count.
  virtual void OnReappear() {}
  virtual void OnReset() {}
  // Moves the panel off the screen. An override calls it first.
  virtual void OnClose();
  // Brings it to the front of its canvas.
  virtual void ExtraPanelIndexHandle();
  // Just before it is destroyed.
  virtual void OnDispose() {}

  UIPanelID WindowID() const { return windowId_; }
  UiRect& RTransform() const;

 private:
  friend class GUIModule;
  UIPanelID windowId_ = UIPanelID::Invalid;
};

}  // namespace kiru
