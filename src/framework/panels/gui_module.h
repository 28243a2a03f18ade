#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "framework/app/i_module.h"
#include "framework/panels/ui_base.h"

namespace kiru {

class Camera;
class UiRect;

// The panels, their stack, and the canvas and cameras of the scene "Main": `Gui()`.
// It does nothing to keep taps from the panels below the top one.
class GUIModule : public IModule {
 public:
  // Loads the panel on first use, and gives it. Three cases differ:
  //  - the panel that is already current is only returned, and its record is dropped;
  //  - the stack's bottom gets no call: everything above it is disposed, and the result is empty;
  //  - for an id with no class or template nothing changes, and the result is empty.
  Ref<UIBase> ShowPanel(UIPanelID panelID) { return Show(panelID, {}); }
  template <PanelRecord Record>
  Ref<UIBase> ShowPanel(Record record) {
    return Show(Record::kPanelId, PanelArgs(std::move(record)));
  }

  // Closing the stack's bottom disposes everything above it first. The new top gets no call.
  void ClosePanel(UIPanelID panelID, EUIpanelCloseType closeType);

  // Never loads. Empty when the panel is not loaded, or is no T.
  template <class T = UIBase>
  Ref<T> GetExistedPanel(UIPanelID panelID) const {
    return panelDict.ValueOr(panelID).As<T>();
  }
  Ref<UIBase> LoadPanel(UIPanelID panelID);

  // The panel shown last, be it the stack's top or an overlay.
  UIPanelID CurShowPanelID() const { return curShowPanelID_; }
  UIPanelID CurStackBotID() const { return curStackBotID_; }

  // Also while they are switched off.
  Ref<Camera> UICamera();
  Ref<Camera> BaseCamera();
  Ref<Camera> ResPageCamera();

  // The node of the UI canvas, and those of its three layers.
  Ref<Node> CanvasTransform() const { return canvasTransform; }
  Ref<Node> CavHideAll() const { return cavHideAll; }
  Ref<Node> CavNormal() const { return cavNormal; }
  Ref<Node> CavPopup() const { return cavPopup; }
  Ref<UiRect> RtsHideAll() const;
  Ref<UiRect> RtsNormal() const;

  // Every panel id, Invalid first.
  static std::vector<UIPanelID> AllUIGames();

  // The screen in canvas units, and canvas units for each pixel.
  Vec2 CurAdaptedScreenSize() const;
  float AdaptedSizeRate() const;
  // Viewports that keep out of the notch.
  Rect LandScapeLeftRect() const;
  Rect LandScapeRightRect() const;

  void Start() override;
  void RemoveEvent();

 private:
  void SetUp() override;
  void AddEvent();
  void ScreenOrientationHandle(int orientation);
  void BaseCameraStateHandle(bool on);
  void UICameraStateHandle(bool on);

  Ref<UIBase> Show(UIPanelID panelID, const PanelArgs& args);
  bool IsStacked(UIPanelID panelID) const;
  Ref<UIBase> Top() const;
  void DisposeAboveBottom();
  void DisposeLayersAbove(UIPanelPriorType layer);
  Ref<Node> CanvasOf(UIPanelPriorType layer) const;

  OrderedMap<UIPanelID, Ref<UIBase>> panelDict;
  std::vector<UIPanelID> panelStack;  // From the bottom.
  UIPanelID curShowPanelID_ = UIPanelID::Invalid;
  UIPanelID curStackBotID_ = UIPanelID::Invalid;
  Ref<Node> canvasTransform, cavHideAll, cavNormal, cavPopup;
  Ref<Camera> _uiCamera, _uiBaseCamera, _resPageCamera;
};

GUIModule& Gui();

}  // namespace kiru
