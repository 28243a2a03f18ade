#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "minigames/frame/i_mini_game.h"

namespace kiru {

class GameLostHandler;
class GameWinHandler;

// The page on which every game ends. There is one for the whole run:
//
//   GameResultPage::Check();                                              // when the game starts
//   GameResultPage::Instance()->ShowResult(this, score, Player().BestOf(GameId()), rank);
class GameResultPage final : public Component {
 public:
  static constexpr int kNoMedalRank = 4;

  GameResultPage();
  ~GameResultPage() override;

  // Makes the page, hidden, unless it exists.
  static void Check();
  // Empty before the first Check.
  static Ref<GameResultPage> Instance();

  // Reports the score and any medal, and shows them. `best` is the best score before this one, and `rank` 1
  // to 4. `skin` is the child's athlete (0 rabbit, 1 deer, 2 cat, 3 leopard). `others` are the other athletes
  // in the order of their places, at least two after a win and three after a loss; or none, to draw lots.
  void ShowResult(Ref<IMiniGame> game, int score, int best, int rank, int skin = 0,
                  const std::vector<int>& others = {});

  void HandleClickBack();
  void HandleClickRestart();

 private:
  void Init();
  void Hide();

  Ref<Node> win, fail;
  std::vector<Ref<Node>> psEff;
  Owned<GameWinHandler> winHandler;
  Owned<GameLostHandler> lostHandler;
  Ref<IMiniGame> gameInstance;
};

}  // namespace kiru
