#pragma once

#include <vector>

#include "minigames/result/podium.h"

namespace kiru {

// The result page without a medal: the child's athlete stands by while the three others take the podium.
class GameLostHandler final : public Object {
 public:
  explicit GameLostHandler(Ref<Node> baseObject) : baseObject(baseObject) {}

  void Show(int score, int best, int skin, const std::vector<int>& others);

 private:
  void SetUp() override;
  void PlaceRoles(int skin, const std::vector<int>& others);
  void ShowLingJiangTai();
  void ShowScore();
  void ShowBtn(bool shown);

  Ref<Node> baseObject;
  Ref<Node> lingJiangTai;  // The podium.
  Ref<Node> btnBack, btnRestart, scorePanel, titlePanel;
  Ref<Text> scoreTxt, bestTxt;
  PodiumRoles players;
  float lingJiangTaiShowY = 0;
  float scoreX = 0;
  int score = 0;
};

}  // namespace kiru
