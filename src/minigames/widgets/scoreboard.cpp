/*
 * Shows the lives as three coloured images, the score as text and the mood through the child face.
 * Values are stored as given, and each setter redraws its part at once.
 */
#include "minigames/widgets/scoreboard.h"

#include <array>
#include <string>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "minigames/widgets/score_board_player.h"

namespace kiru {
namespace {

// The last is lost first.
constexpr std::array<const char*, Scoreboard::kLives> counts{"Count3/Image", "Count2/Image", "Count1/Image"};
constexpr Color green = Color::Hex(0x4BA044);
constexpr Color red = Color::Hex(0xFF3939);

}  // namespace

void Scoreboard::SetUp() {
  // OnNormal, OnFail and OnScore need this, so it is found during set-up.
  emo = GetNode().Require<ScoreBoardPlayer>("Emo");
  SetCount(kLives);
  SetScore(0);
}

void Scoreboard::SetScore(int value) {
  score = value;
  GetNode().Require<Text>("ScoreTxt")->SetText(std::to_string(score));
}

void Scoreboard::SetCount(int value) {
  count = value;
  renderCount();
}

void Scoreboard::renderCount() {
  // With 2 left, i = 0 and 1 turn green and i = 2, Count1, turns red. A value above 3 shows all
  // green, one below 0 all red.
  for (int i = 0; i < kLives; ++i) GetNode().Require<Image>(counts[i])->SetColor(i < count ? green : red);
}

void Scoreboard::ResetView() {
  SetCount(kLives);
  SetScore(0);
  OnNormal();
}

void Scoreboard::OnNormal() { emo->ChangeStatus(ScoreBoardPlayer::EmoStatus::Normal); }

void Scoreboard::OnFail() { emo->ChangeStatus(ScoreBoardPlayer::EmoStatus::Sad); }

void Scoreboard::OnScore() { emo->ChangeStatus(ScoreBoardPlayer::EmoStatus::Happy); }

}  // namespace kiru
