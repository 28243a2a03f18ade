/*
 * Loads panels from templates, keeps them in panelDict, and orders the shown ones in panelStack.
 * Show gets a panel through LoadPanel, makes room for it by its layer, and then records it as
 * current; ClosePanel takes it out and falls back to the stack's top. An overlay shown over other
 * panels stays out of the stack but still counts as current. The rest finds cameras by tag and
 * fits canvas and viewports to the screen. SetUp has to come before the first load, which hangs
 * the panel under a canvas.
 */
#include "framework/panels/gui_module.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "framework/app/game_config.h"
#include "framework/app/qtr_game_config.h"
#include "framework/events/game_event_dispatcher.h"
#include "framework/panels/panel_registry.h"

namespace kiru {
namespace {

constexpr int kLandscapeLeft = 3;
constexpr int kLandscapeRight = 4;

bool MatchesHeight() { return Screen().Aspect() > GameConfig::STANDARD_SCREEN_RATE; }

float NotchShare() { return Screen().SafeArea().min.x / Screen().Size().x; }

// A failed search stores nothing, so the next call looks again, as it does once the cached Ref has
// become empty.
Ref<Camera> FindCamera(Ref<Camera>& cache, std::string_view tag) {
  if (cache) return cache;
  for (const Ref<Camera>& camera : Camera::All()) {
    if (camera && camera->GetNode().Tag() == tag) return cache = camera;
  }
  return nullptr;
}

}  // namespace

GUIModule& Gui() { return Global<GUIModule>(); }

void GUIModule::SetUp() {
  if (const Ref<Camera> camera = ResPageCamera()) camera->GetNode().SetActive(false);
  canvasTransform = Scenes().FindByTag(GameConfig::UICANVAS_TAG);
  if (!canvasTransform) return;
  cavHideAll = canvasTransform->Require(GameConfig::HIDEALL_CANVAS_NAME);
  cavNormal = canvasTransform->Require(GameConfig::NORMAL_CANVAS_NAME);
  cavPopup = canvasTransform->Require(GameConfig::POPUP_CANVAS_NAME);
  // The same choice as in CurAdaptedScreenSize, whose result would otherwise not agree with the
  // canvas.
  canvasTransform->Require<CanvasScaler>()->SetMatch(MatchesHeight() ? 1 : 0);
}

void GUIModule::Start() {
  AddEvent();
  ifStarted = true;
}

// --- The stack. Any call into a panel may show or close panels in turn, itself included.

Ref<UIBase> GUIModule::LoadPanel(UIPanelID panelID) {
  if (const Ref<UIBase> cached = GetExistedPanel(panelID)) return cached;
  const PanelInfo& info = InfoOf(panelID);
  const PanelRegistry::Attach attach = Global<PanelRegistry>().GetPanelTypeByID(panelID);
  const Ref<Template> source = Assets().Load<Template>(info.path);
  if (!attach || !source) {
    Log("panel {} has no class or no template", static_cast<int>(panelID));
    return nullptr;
  }

  const Ref<Node> root = source->Instantiate(CanvasOf(info.PriorType));
  root->GetOrAdd<UiRect>()->FillParent();
  const Ref<UIBase> panel = attach(*root);
  // Set before OnInit, so that WindowID() already answers there. The dictionary gets the panel
  // only afterwards, so GetExistedPanel does not find it from within its own OnInit.
  panel->windowId_ = panelID;
  panel->OnInit();
  return panelDict[panelID] = panel;
}

Ref<UIBase> GUIModule::Show(UIPanelID panelID, const PanelArgs& args) {
  if (panelID == curShowPanelID_) return GetExistedPanel(panelID);
  if (panelID == curStackBotID_ && !panelStack.empty()) {
    DisposeAboveBottom();
    // With an overlay current over a lone bottom, the loop closes nothing, and without this line
    // the overlay would stay current.
    curShowPanelID_ = panelID;
    return nullptr;
  }

  const Ref<UIBase> panel = LoadPanel(panelID);
  if (!panel) return nullptr;
  const UIPanelPriorType layer = GetPanelPriorByID(panelID);
  // On an empty stack the new panel becomes the bottom whatever its layer, even an overlay.
  // Otherwise closing the old bottom takes the whole stack with it, but not an overlay outside it.
  const bool becomesBottom = layer == UIPanelPriorType::HideAll || panelStack.empty();
  if (becomesBottom) {
    ClosePanel(curStackBotID_, EUIpanelCloseType::Dispose);
    panel->OnShow(args);
  } else if (layer == UIPanelPriorType::Overlay) {
    panel->OnShow(args);
  } else {
    // With Init, Bigmap and Medal stacked, showing Tennis disposes Medal, since PopUp is above
    // Normal. Bigmap then gets OnHide, and the stack ends as Init, Bigmap, Tennis.
    if (GetPanelPriorByID(curShowPanelID_) >= layer) DisposeLayersAbove(layer);
    // With Init, Bigmap and Tennis stacked, showing Bigmap gives Init, Tennis, Bigmap. The raised
    // panel gets OnReappear in place of OnShow, so the args do not reach it.
    if (std::erase(panelStack, panelID) > 0) {
      panelStack.push_back(panelID);
      panel->OnReappear();
    } else {
      if (const Ref<UIBase> top = Top()) top->OnHide();
      panel->OnShow(args);
    }
  }
  // Tested again, because the panel may have been disposed during its own OnShow or OnReappear.
  if (!panel) return nullptr;

  if (becomesBottom || layer != UIPanelPriorType::Overlay) {
    if (!IsStacked(panelID)) panelStack.push_back(panelID);
    curStackBotID_ = panelStack.front();
  }
  panel->ExtraPanelIndexHandle();
  curShowPanelID_ = panelID;
  return panel;
}

void GUIModule::ClosePanel(UIPanelID panelID, EUIpanelCloseType closeType) {
  if (!panelDict.Contains(panelID)) return;
  const Ref<UIBase> panel = panelDict.At(panelID);

  if (IsStacked(panelID)) {
    if (panelID == panelStack.front()) DisposeAboveBottom();
    if (panel) panel->OnClose();
    // Taken out only after OnClose, so the panel still counts as stacked during that call.
    std::erase(panelStack, panelID);
  } else if (panel && GetPanelPriorByID(panelID) == UIPanelPriorType::Overlay) {
    panel->OnClose();
  }

  if (closeType == EUIpanelCloseType::Dispose && panel) {
    panel->OnDispose();
    // Forgotten before the node goes, so that the next LoadPanel builds a new panel.
    panelDict.Remove(panelID);
    if (panel) panel->GetNode().Destroy();
  }

  // Closing an overlay makes the stack's top current again. The bottom is the last to leave, so
  // its id needs a reset only when the stack is empty.
  curShowPanelID_ = panelStack.empty() ? UIPanelID::Invalid : panelStack.back();
  if (panelStack.empty()) curStackBotID_ = UIPanelID::Invalid;
}

bool GUIModule::IsStacked(UIPanelID panelID) const { return std::ranges::count(panelStack, panelID) > 0; }

Ref<UIBase> GUIModule::Top() const {
  return panelStack.empty() ? nullptr : GetExistedPanel(panelStack.back());
}

void GUIModule::DisposeAboveBottom() {
  while (panelStack.size() > 1) ClosePanel(panelStack.back(), EUIpanelCloseType::Dispose);
}

void GUIModule::DisposeLayersAbove(UIPanelPriorType layer) {
  while (!panelStack.empty() && GetPanelPriorByID(panelStack.back()) > layer) {
    ClosePanel(panelStack.back(), EUIpanelCloseType::Dispose);
  }
}

// Popups and overlays share cavPopup, where ExtraPanelIndexHandle puts the one shown last in
// front.
Ref<Node> GUIModule::CanvasOf(UIPanelPriorType layer) const {
  if (layer == UIPanelPriorType::HideAll) return cavHideAll;
  return layer == UIPanelPriorType::Normal ? cavNormal : cavPopup;
}

Ref<UiRect> GUIModule::RtsHideAll() const { return cavHideAll ? cavHideAll->Get<UiRect>() : Ref<UiRect>(); }

Ref<UiRect> GUIModule::RtsNormal() const { return cavNormal ? cavNormal->Get<UiRect>() : Ref<UiRect>(); }

std::vector<UIPanelID> GUIModule::AllUIGames() {
  std::vector<UIPanelID> ids;
  ids.reserve(kPanels.size());
  for (const PanelInfo& info : kPanels) ids.push_back(info.id);
  return ids;
}

// --- The screen and its cameras

Ref<Camera> GUIModule::UICamera() { return FindCamera(_uiCamera, GameConfig::UICAMERA_TAG); }

Ref<Camera> GUIModule::BaseCamera() { return FindCamera(_uiBaseCamera, GameConfig::BASECAMERA_TAG); }

Ref<Camera> GUIModule::ResPageCamera() {
  return FindCamera(_resPageCamera, QTRGameConfig::RESPAGE_CAMERA_TAG);
}

// Keeps one standard side and stretches the other to the screen's aspect. If the standard were
// 1000 x 500, a screen of 2400 x 1000 pixels would give 1200 x 500, and AdaptedSizeRate 0.5.
Vec2 GUIModule::CurAdaptedScreenSize() const {
  const Vec2 screen = Screen().Size();
  const Vec2 standard = GameConfig::StandardScreenResolution;
  return MatchesHeight() ? Vec2(standard.y * screen.x / screen.y, standard.y)
                         : Vec2(standard.x, standard.x * screen.y / screen.x);
}

float GUIModule::AdaptedSizeRate() const { return CurAdaptedScreenSize().x / Screen().Size().x; }

// With a safe area that starts 100 pixels into a width of 2000, the share is 0.05: this viewport
// starts at 0.05, and the right one ends at 0.95.
Rect GUIModule::LandScapeLeftRect() const { return {{NotchShare(), 0}, {1, 1}}; }

Rect GUIModule::LandScapeRightRect() const { return {{0, 0}, {1 - NotchShare(), 1}}; }

void GUIModule::AddEvent() {
  Events().AddEventListener<EGameEvent::CHANGE_SCREEN_ORIENTATION>(this, &GUIModule::ScreenOrientationHandle);
  Events().AddEventListener<EGameEvent::UPDATE_BASECAMERA_STATE>(this, &GUIModule::BaseCameraStateHandle);
  Events().AddEventListener<EGameEvent::UPDATE_UICAMERA_STATE>(this, &GUIModule::UICameraStateHandle);
}

void GUIModule::RemoveEvent() {
  Events().RemoveEventListener<EGameEvent::CHANGE_SCREEN_ORIENTATION>(this,
                                                                      &GUIModule::ScreenOrientationHandle);
  Events().RemoveEventListener<EGameEvent::UPDATE_BASECAMERA_STATE>(this, &GUIModule::BaseCameraStateHandle);
  Events().RemoveEventListener<EGameEvent::UPDATE_UICAMERA_STATE>(this, &GUIModule::UICameraStateHandle);
}

void GUIModule::ScreenOrientationHandle(int orientation) {
  if (orientation == kLandscapeLeft) UICamera()->SetViewport(LandScapeLeftRect());
  if (orientation == kLandscapeRight) UICamera()->SetViewport(LandScapeRightRect());
}

void GUIModule::BaseCameraStateHandle(bool on) { BaseCamera()->GetNode().SetActive(on); }

void GUIModule::UICameraStateHandle(bool on) { UICamera()->GetNode().SetActive(on); }

}  // namespace kiru
