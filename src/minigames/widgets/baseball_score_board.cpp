/*
 * Counts throws and goals, shows a mark for each throw and changes the face that reacts to it.
 * SetUp collects the marks from the children of one node, SetScore shows them and ResetAllScore
 * hides them. ResetView clears the counts separately, so a complete restart needs both resets.
 */
#include "minigames/widgets/baseball_score_board.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "minigames/widgets/score_board_player.h"

namespace kiru {
namespace {

constexpr int kGoalsForGold = 5;
constexpr int kGoalsForSilver = 3;
constexpr int kGoalsForBronze = 1;

}  // namespace

void BaseballScoreBoard::ScoreBall::SetVal(bool missed) const {
  ban->SetActive(missed);
  Root->SetActive(true);
}

void BaseballScoreBoard::SetUp() {
  emo = GetNode().Require<ScoreBoardPlayer>("Emo");
  for (const Ref<Node>& mark : GetNode().Require("score")->Children()) {
    balls.push_back({mark, mark->Require("ban")});
    balls.back().ban->SetActive(false);
  }
}

void BaseballScoreBoard::SetScore(int ind, bool missed) {
  ++round;
  if (!missed) ++realScore;
  // An index below 0 takes the first mark and one past the end the last: with five marks, 7
  // becomes 4. With no marks, `at` throws.
  balls.at(std::min<size_t>(std::max(ind, 0), balls.size() - 1)).SetVal(missed);
}

void BaseballScoreBoard::ResetAllScore() {
  for (const ScoreBall& ball : balls) ball.Root->SetActive(false);
}

void BaseballScoreBoard::ResetView() {
  score = round = realScore = 0;
  count = MAX_SCORE_NUM;
  OnNormal();
}

int BaseballScoreBoard::GetRankByScore() const {
  // Tested from the highest limit down: 4 goals miss the first and give rank 2, and 0 goals give
  // 4.
  const int rank = realScore >= kGoalsForGold     ? 1
                   : realScore >= kGoalsForSilver ? 2
                   : realScore >= kGoalsForBronze ? 3
                                                  : 4;
  Log("{} goals: rank {}", realScore, rank);
  return rank;
}

void BaseballScoreBoard::OnNormal() { emo->ChangeStatus(ScoreBoardPlayer::EmoStatus::Normal); }

void BaseballScoreBoard::OnFail() { emo->ChangeStatus(ScoreBoardPlayer::EmoStatus::Sad); }

void BaseballScoreBoard::OnScore() { emo->ChangeStatus(ScoreBoardPlayer::EmoStatus::Happy); }

}  // namespace kiru
