/*
 * Plays the losing half of the result page as one timed chain. SetUp stores the nodes and their
 * resting positions; Show resets the texts, hides the buttons, places the athletes and starts
 * delayed tweens for podium, title and score. When the score has slid in it counts up, and the end
 * of that count brings the buttons back.
 */
#include "minigames/result/game_lost_handler.h"

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_module.h"

namespace kiru {
namespace {

constexpr std::array<const char*, kSkinCount> kRoleNodes{"zqm", "lu", "mao", "bao"};
constexpr std::array<Vec2, kPodiumPlaces> kPlaces{Vec2(0, 357), Vec2(-369, 200), Vec2(376, 126)};
constexpr Vec2 kLoserPlace{-406, -374};
constexpr std::string_view kDisappointed = "shibai";
constexpr float kPodiumDelay = 2;
constexpr float kTitleDelay = 3.5f;
constexpr float kTitleSeconds = 1;
constexpr float kScoreDelay = 5;
constexpr float kScoreSlideSeconds = 1;
constexpr float kScoreSlideDistance = 1000;
constexpr SoundId kShrug{22006};

// An earlier loss may have left an athlete under another parent: the loser stands outside the
// podium, and has to return to it when it takes a place later.
void Stand(Node& role, Ref<Node> parent, Vec2 place) {
  if (role.Parent() != parent) role.SetParent(parent, Keep::Local);
  role.SetLocalXY(place);
  role.SetActive(true);
}

}  // namespace

void GameLostHandler::SetUp() {
  lingJiangTai = baseObject->Require("lingJiangTai");
  btnBack = baseObject->Require("btnBack");
  btnRestart = baseObject->Require("btnRestart");
  scorePanel = baseObject->Require("scorebg");
  titlePanel = baseObject->Require("title");
  scoreTxt = scorePanel->Require<Text>("score_txt");
  bestTxt = scorePanel->Require<Text>("best_txt");
  for (int skin = 0; skin < kSkinCount; ++skin)
    players[skin] = lingJiangTai->Require<Armature>(kRoleNodes[skin]);
  // Read before Show moves anything. The tweens start from and end at these stored values, so
  // repeated results do not drift.
  lingJiangTaiShowY = lingJiangTai->LocalPosition().y;
  scoreX = scorePanel->LocalPosition().x;
}

void GameLostHandler::Show(int newScore, int best, int skin, const std::vector<int>& others) {
  Audio().PlaySound(kShrug);
  score = newScore;
  scoreTxt->SetText("0");
  bestTxt->SetText(std::to_string(best));
  ShowBtn(false);
  // The child takes no place here, so others must fill the whole podium.
  PlaceRoles(skin, OthersOrLots(others, skin, kPodiumPlaces));
  ShowLingJiangTai();
}

void GameLostHandler::PlaceRoles(int skin, const std::vector<int>& others) {
  // Rewards given for an earlier result would otherwise stay on the athletes.
  HideRewards(players);
  Armature& loser = *players.at(skin);
  Stand(loser.GetNode(), baseObject, kLoserPlace);
  loser.Play(kDisappointed, Armature::kEndless);

  for (int place = 1; place <= kPodiumPlaces; ++place) {
    // Places count from 1 and the arrays from 0: second place reads others[1] and kPlaces[1].
    Armature& role = *players.at(others.at(place - 1));
    Stand(role.GetNode(), lingJiangTai, kPlaces[place - 1]);
    GiveReward(role, RewardType::Cup, place);
    GiveReward(role, RewardType::Medal, place);
    if (place == 1) GiveReward(role, RewardType::Flower, place);
    CelebratePlace(role, place);
  }
}

void GameLostHandler::ShowLingJiangTai() {
  lingJiangTai->SetLocalXY({lingJiangTai->LocalPosition().x, lingJiangTaiShowY - kPodiumDrop});
  // The delays all count from Show: the podium starts at 2 seconds, the title unfolds from 3.5 to
  // 4.5, and the score slides from 5 to 6 before it counts.
  TweenLocalY(lingJiangTai, lingJiangTaiShowY, kPodiumRiseSeconds).SetDelay(kPodiumDelay);
  // No height keeps the title out of sight until its delay has passed.
  titlePanel->SetLocalScale({1, 0, 1});
  TweenScaleY(titlePanel, 1, kTitleSeconds).SetDelay(kTitleDelay);
  scorePanel->SetLocalXY({scoreX - kScoreSlideDistance, scorePanel->LocalPosition().y});
  TweenLocalX(scorePanel, scoreX, kScoreSlideSeconds).SetDelay(kScoreDelay).OnComplete([this] {
    ShowScore();
  });
}

void GameLostHandler::ShowScore() {
  // There is nothing to count up, so the buttons appear at once.
  if (score == 0) return ShowBtn(true);
  CountUp(scoreTxt, 0, score).OnComplete([this] { ShowBtn(true); });
}

void GameLostHandler::ShowBtn(bool shown) {
  btnBack->SetActive(shown);
  btnRestart->SetActive(shown);
}

}  // namespace kiru
