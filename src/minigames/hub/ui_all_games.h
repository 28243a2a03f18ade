#pragma once

#include <vector>

#include "framework/panels/ui_base.h"
#include "services/ads/interstitial_request.h"

namespace kiru {

class BaseAdapter;
class MedalShelf;

// The hub: a carousel of all the games above the shelf of medals.
class UIAllGames final : public UIBase {
 public:
  UIAllGames();
  ~UIAllGames() override;

  void OnInit() override;
  void OnShow(const PanelArgs& args) override;
  void OnClose() override;

 private:
  struct GameItem;

  void BindGame(Ref<Node> view, const GameItem& game);
  void ScaleGames();
  void BtnBackHandle();

  Ref<BaseAdapter> ba_games;
  std::vector<Owned<GameItem>> AllGames;
  Owned<MedalShelf> shelf_;
  InterstitialRequest adRoutine;  // Of the back button.
  InterstitialRequest gameRequest_;
};

}  // namespace kiru
