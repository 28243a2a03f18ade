#include "minigames/widgets/time_board.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"
#include "engine/assets/sprite.h"
#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kiru {
namespace {

std::string TwoDigits(int number) { return fmt::format("{:02}", number); }

}  // namespace

void TimeBoard::Describe(Fields& fields) {
  fields("M", M);
  fields("S", S);
  fields("MS", MS);
}

void TimeBoard::StartTick() {
  times = 0;
  ShowTime(0);
  isStarted = true;
}

void TimeBoard::ResetGame() { ShowTime(0); }

std::string TimeBoard::GetCurTimeString() const { return fmt::format("{}:{}", shownSeconds_, MS->GetText()); }

void TimeBoard::OnUpdate() {
  if (!isStarted) return;
  times += Time().Delta();
  ShowTime(times);
}

void TimeBoard::ShowTime(float seconds) {
  shownSeconds_ = static_cast<int>(seconds);
  M->SetText(TwoDigits(shownSeconds_ / 60));
  S->SetText(TwoDigits(shownSeconds_ % 60));
  MS->SetText(TwoDigits(static_cast<int>((seconds - std::floor(seconds)) * 100)));
}

void HorseRaceTimeBoard::Describe(Fields& fields) {
  TimeBoard::Describe(fields);
  fields("headPics", headPics);
  fields("img_head", img_head);
}

void HorseRaceTimeBoard::SetHeadIcon(int ind) {
  const bool shown = ind != kNoHead && !headPics.empty();
  img_head->GetNode().SetActive(shown);
  if (shown)
    img_head->SetSpriteAtNativeSize(headPics[std::clamp(ind, 0, static_cast<int>(headPics.size()) - 1)]);
}

void HorseRaceTimeBoard::ResetGame() {
  TimeBoard::ResetGame();
  SetHeadIcon(kNoHead);
}

}  // namespace kiru
