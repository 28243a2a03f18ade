/*
 * Keeps the points, rounds and wins of a match and shows each change at once in the faces and the
 * digits; the game itself decides when a round or the match is over.
 */
#include "minigames/ping_pong/pingpang_scoreboard.h"

#include "engine/assets/fields.h"
#include "engine/ui/text.h"
#include "minigames/ping_pong/computer_icon.h"

namespace kiru {

PingpangScoreboard::PingpangScoreboard() : RallyBoard({{"pingpang_lu_2", 0}, {"pingpang_mao_2", 1}}) {}

void PingpangScoreboard::Describe(Fields& fields) {
  RallyBoard::Describe(fields);
  fields("Computer", Computer);
  fields("Player", Player);
  fields("aiscore", aiscore);
  fields("playerScore", playerScore);
}

void PingpangScoreboard::PlayerWin() {
  Player->SetState(ComputerIcon::State::HAPPY, true);
  Computer->SetState(ComputerIcon::State::SAD, true);
  // The point is added before it is drawn, so the text shows the new total.
  ShowPoints(*playerScore, ++pScore);
}

void PingpangScoreboard::PlayerFail() {
  Player->SetState(ComputerIcon::State::SAD, true);
  Computer->SetState(ComputerIcon::State::HAPPY, true);
  ShowPoints(*aiscore, ++aScore);
}

// winRound is left alone here, since the final rank needs the wins of both rounds.
void PingpangScoreboard::EnterNextRound() {
  pScore = aScore = 0;
  ++curRound;
  ShowBothPoints();
}

void PingpangScoreboard::ResetGame() {
  curRound = 1;
  count = kStartCount;
  pScore = aScore = winRound = 0;
  ShowBothPoints();
}

int PingpangScoreboard::GetRankByScore() const { return winRound == 2 ? 1 : winRound == 1 ? 2 : 3; }

void PingpangScoreboard::CountDown() {
  if (count > 0) --count;
}

// Unlike ResetGame, this also calms the faces but keeps winRound and count.
void PingpangScoreboard::ResetEmo() {
  Player->SetState(ComputerIcon::State::NORMAL, true);
  Computer->SetState(ComputerIcon::State::NORMAL, true);
  pScore = aScore = 0;
  curRound = 1;
  ShowBothPoints();
}

void PingpangScoreboard::ShowBothPoints() {
  ShowPoints(*playerScore, pScore);
  ShowPoints(*aiscore, aScore);
}

}  // namespace kiru
