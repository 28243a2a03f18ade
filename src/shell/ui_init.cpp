/*
 * Sets up the title and carries the player from it into the game. A tap on start goes through
 * adRoutine to StartGame, which either plays the story first, with EnterHandle as its finish
 * action, or calls EnterHandle directly. Both ways end under the loading cover, where the game's
 * panels are opened.
 */
#include "shell/ui_init.h"

#include "engine/assets/sprite.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "framework/app/assetbundle_module.h"
#include "framework/audio/audio_module.h"
#include "framework/data/localization.h"
#include "framework/events/game_event_dispatcher.h"
#include "framework/panels/gui_module.h"
#include "framework/save/player_manager.h"
#include "framework/ui/uui_event_mult_listener.h"
#include "platform/address.h"
#include "platform/settings.h"
#include "services/analytics/analytics_module.h"
#include "shell/ui_loading.h"
#include "shell/ui_start_anim.h"

namespace kiru {
namespace {

constexpr SoundId kTitleMusic{11001};

// The title's picture in each language.
constexpr struct {
  std::string_view cn = "ui/UIInit/Kai_wu_5";
  std::string_view en = "ui/UIInit/Kai_wu_6";
} SpDict;

// No method of the title, which is gone by the time the story calls this.
void EnterHandle() {
  UILoading::FakeLoad([] {
    Gui().ShowPanel(UIPanelID::KiruInteract);
    Gui().ShowPanel(UIPanelID::Bigmap);
    // Sent last, after both panels have been asked for.
    Events().Dispatch<QTRGameEvent::KIRUSCENE_TO_BIGMAP>(true);
  });
}

void StartGame() {
  Analytics().LogEnterGameTimes();
  // Until the asset bundles are loaded a tap is logged but opens nothing.
  if (!Global<AssetbundleModule>().ifAssetBundleLoaded) return;
  // Only a count of exactly 1 gets the story; any other goes straight to the cover.
  if (Player().enterGameTimes == 1) {
    Gui().ShowPanel(DStartAnim{.FinishHandle = EnterHandle});
  } else {
    EnterHandle();
  }
}

}  // namespace

void UIInit::OnInit() {
  UUIEventMultListener::Get(GetNode().Require("btn_start/btn_start/btn_start"))
      ->OnClick.Add(this, &UIInit::BtnStartHandle);
  const Ref<Node> btn_moreapp = GetNode().Require("btns/btn_moreapp");
  // Hidden when there is no address, so that a tap cannot ask to open an empty one.
  btn_moreapp->SetActive(!Global<Settings>().developerAddress.empty());
  UUIEventMultListener::Get(btn_moreapp)->OnClick.Add(this, &UIInit::BtnMoreAppHandle);
}

void UIInit::OnShow(const PanelArgs& args) {
  UIBase::OnShow(args);
  Audio().PlayBgm(kTitleMusic);
  // Chosen at each showing, not in OnInit, so the picture follows the language in use at that
  // time.
  GetNode().Require<Image>("title")->SetSpriteAtNativeSize(Assets().Require<Sprite>(Localized(SpDict)));
}

void UIInit::OnClose() {
  UIBase::OnClose();
  adRoutine.Stop();
}

void UIInit::BtnStartHandle() { adRoutine.Start(*this, StartGame); }

void UIInit::BtnMoreAppHandle() { OpenAddress(Global<Settings>().developerAddress); }

}  // namespace kiru
