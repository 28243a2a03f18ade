/*
 * Fills a carousel with a card for each row of the game table and sets up the medal shelf for the
 * same number of games. While the panel is shown, a frame callback resizes the cards by their
 * distance from the middle. A tap on a card and the back button each go through an interstitial
 * request of their own, whose callback starts the game or closes the panel. OnClose drops the
 * callback, the items and the shelf that OnShow made.
 */
#include "minigames/hub/ui_all_games.h"

#include <algorithm>

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/data/data_manager.h"
#include "framework/panels/gui_module.h"
#include "framework/time/frame_hub.h"
#include "framework/ui/base_adapter.h"
#include "framework/ui/uui_event_mult_listener.h"
#include "framework/util/extensions.h"
#include "minigames/frame/game_pictures.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/hub/medal_shelf.h"
#include "minigames/hub/start_mini_game.h"

namespace kiru {
namespace {

constexpr const char* DB_TARGET_PATH = "ui/UIAllGames/db/";
constexpr float DBDefScale = 100;

// A card is largest in the middle, and smallest from halfScreenWidth / DEC_RATIO world units away.
constexpr float kSmallestScale = 0.85f;
constexpr float kLargestScale = 1.1f;
constexpr float DEC_RATIO = 0.3f;
constexpr float halfScreenWidth = 2.8125f;

}  // namespace

struct UIAllGames::GameItem : Object {
  explicit GameItem(int id) : cfgid(id) {}
  int cfgid;
};

UIAllGames::UIAllGames() = default;
UIAllGames::~UIAllGames() = default;

void UIAllGames::OnInit() {
  ba_games = GetNode().Require<BaseAdapter>("games/Content");
  // The binder is set once here, ahead of the Init in OnShow that hands over the items.
  ba_games->Bind<GameItem>([this](Ref<Node> view, GameItem& game, int) { BindGame(view, game); });
  UUIEventMultListener::Get(GetNode().Require("btn_back"))->OnClick.Add(this, &UIAllGames::BtnBackHandle);
}

void UIAllGames::OnShow(const PanelArgs& args) {
  UIBase::OnShow(args);
  const int games = static_cast<int>(Tables().p_miniGame.Dict.size());
  // Ids are taken to run from 1 to the table's size without a gap, and MedalShelf counts on the
  // same numbering.
  for (int id = 1; id <= games; ++id) AllGames.push_back(Create<GameItem>(id));
  ba_games->Init(AllGames, AdapterReloadType::Clear);
  Hub().OnUpdate.Add(this, &UIAllGames::ScaleGames);
  shelf_ = Create<MedalShelf>(GetNode().Require("medals"), games);
}

void UIAllGames::OnClose() {
  UIBase::OnClose();
  Hub().OnUpdate.Remove(this, &UIAllGames::ScaleGames);
  gameRequest_.Stop();
  AllGames.clear();
  shelf_.reset();
}

void UIAllGames::BindGame(Ref<Node> view, const GameItem& game) {
  const miniGameItem& row = MiniGameRow(game.cfgid);
  view->Require<Image>("icon")->SetSpriteAtNativeSize(HubPicture(row));
  // The inner callback holds the id alone, so starting the game needs neither the card nor this
  // panel.
  view->Require<Button>()->onClick.Add(
      this, [this, id = row.id] { gameRequest_.Start(*this, [id] { StartMiniGame(id); }); });

  const Ref<Node> animation = Instantiate(DB_TARGET_PATH + row.allgameDBPath, view);
  animation->SetLocalScale(DBDefScale);
  animation->SetLocalEuler({});
  animation->SetLocalXY(Extensions::String2Vec2(row.allgameDBPos));
}

void UIAllGames::ScaleGames() {
  // Measured at the parent, because the content itself moves as the carousel scrolls.
  const float middle = ba_games->GetNode().Parent()->Position().x;
  for (const Ref<Node>& view : ba_games->Views()) {
    // The scale bottoms out 2.8125 / 0.3 = 9.375 units from the middle. A card 2.8125 units away
    // has remoteness 0.3 and scale 1.1 - 0.3 * 0.25 = 1.025.
    const float remoteness = std::abs(view->Position().x - middle) * DEC_RATIO / halfScreenWidth;
    view->SetLocalScale(Lerp(kLargestScale, kSmallestScale, Clamp01(remoteness)));
  }
}

void UIAllGames::BtnBackHandle() {
  adRoutine.Start(*this, [this] { Gui().ClosePanel(WindowID(), EUIpanelCloseType::Dispose); });
}

}  // namespace kiru
