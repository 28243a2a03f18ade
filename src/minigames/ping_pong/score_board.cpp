/*
 * Shows a score, two faces and a row of round markers, with `count` holding how many markers are
 * still unused.
 */
#include "minigames/ping_pong/score_board.h"

#include <string>

#include "engine/assets/fields.h"
#include "engine/ui/text.h"
#include "minigames/ping_pong/computer_icon.h"
#include "minigames/widgets/game_round_count.h"

namespace kiru {

void ScoreBoard::Describe(Fields& fields) {
  fields("ScoreTxt", ScoreTxt);
  fields("Computer", Computer);
  fields("Player", Player);
  fields("Counts", Counts);
}

// Draws the starting score, so the text does not keep whatever it held before.
void ScoreBoard::SetUp() { SetScore(0); }

void ScoreBoard::SetScore(int value) {
  _score = value;
  ScoreTxt->SetText(std::to_string(value));
}

void ScoreBoard::ResetGame() {
  count = kStartCount;
  SetScore(0);
  for (const Ref<GameRoundCount>& marker : Counts) marker->SetNormal(true);
}

void ScoreBoard::CountDown() {
  if (count <= 0) return;
  // Markers are used from the front: count 3 gives index 0, then 2 gives 1 and 1 gives 2. Counts
  // needs three entries, or at() throws.
  Counts.at(static_cast<size_t>(kStartCount - count))->SetNormal(false);
  --count;
}

void ScoreBoard::PlayerWin() {
  Player->SetState(ComputerIcon::State::HAPPY, true);
  Computer->SetState(ComputerIcon::State::SAD, true);
}

void ScoreBoard::PlayerFail() {
  Player->SetState(ComputerIcon::State::SAD, true);
  Computer->SetState(ComputerIcon::State::HAPPY, true);
}

void ScoreBoard::ResetEmo() {
  Player->SetState(ComputerIcon::State::NORMAL, true);
  Computer->SetState(ComputerIcon::State::NORMAL, true);
}

}  // namespace kiru
