/*
 * Adds up frame time while the clock is started and splits it into three two-digit texts. The
 * horse race's clock adds a picture, which its reset hides again.
 */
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

std::string TwoDigits(int number) { return fmt::format(TimeBoard::MS_FORMAT, number); }

}  // namespace

void TimeBoard::Describe(Fields& fields) {
  fields("M", M);
  fields("S", S);
  fields("MS", MS);
}

void TimeBoard::StartTick() {
  times = 0;
  curM = curS = 0;
  M->SetText(TwoDigits(0));
  S->SetText(TwoDigits(0));
  isStarted = true;
}

void TimeBoard::ResetGame() {
  // The time added up so far stays, so GetEclipsedTimes does not go back to zero before the next
  // StartTick.
  curM = curS = 0;
  for (const Ref<Text>& text : {M, S, MS}) text->SetText(TwoDigits(0));
}

std::string TimeBoard::GetCurTimeString() const {
  // Seconds carry no leading zero but hundredths do: texts of 00, 05 and 07 give "5:07".
  return fmt::format("{}:{}", curM * 60 + curS, MS->GetText());
}

void TimeBoard::OnUpdate() {
  if (!isStarted) return;
  times += Time().Delta();
  // All three numbers are cut, not rounded: 65.5 s gives 1, 5 and 50.
  const int minutes = static_cast<int>(times / 60);
  const int seconds = static_cast<int>(std::fmod(times, 60.f));
  const int hundredths = static_cast<int>((times - std::floor(times)) * 100);
  if (minutes != curM) {
    curM = minutes;
    M->SetText(TwoDigits(curM));
  }
  if (seconds != curS) {
    curS = seconds;
    S->SetText(TwoDigits(curS));
  }
  MS->SetText(TwoDigits(hundredths));
}

void HorseRaceTimeBoard::Describe(Fields& fields) {
  TimeBoard::Describe(fields);
  fields("headPics", headPics);
  fields("img_head", img_head);
}

void HorseRaceTimeBoard::SetHeadIcon(int ind) {
  // With three pictures, index 7 shows the last and -5 the first; with no pictures the image is
  // hidden.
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
