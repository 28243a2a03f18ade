/*
 * Shows the archery points in a row of texts and keeps its own running total. OnStart and the
 * calls that change the board all go through FindTexts, so the texts are looked up on first use,
 * whichever call comes first.
 */
#include "minigames/archery/arrow_scoreboard.h"

#include <fmt/format.h>

#include "engine/core/error.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace kiru {
namespace {

constexpr Color kMissColor{1, 0.42f, 0.42f, 1};
constexpr Color kScoreColor{1, 1, 1, 1};

std::string TwoDigits(int number) { return fmt::format("{:02}", number); }

}  // namespace

void ArrowScoreboard::OnStart() {
  FindTexts();
  for (const Ref<Text>& text : texts) text->SetText("");
  texts[0]->SetText(TwoDigits(0));
}

void ArrowScoreboard::FindTexts() {
  if (!texts.empty()) return;
  for (const Ref<Node>& child : GetNode().Children()) {
    if (const Ref<Text> text = child->Get<Text>()) texts.push_back(text);
  }
  if (texts.size() != kTexts) Fail("{} has {} texts, not {}", GetNode().Path(), texts.size(), kTexts);
}

void ArrowScoreboard::SetData(int index, int score) {
  FindTexts();
  // Slot 0 is the total, so shots count from 1; at throws for an index beyond the last text.
  const Ref<Text> text = texts.at(index);
  if (score < 0) {
    text->SetText(TwoDigits(0));
    text->SetColor(kMissColor);
    return;
  }
  text->SetText(TwoDigits(score));
  text->SetColor(kScoreColor);
  totalScore += score;
  texts[0]->SetText(TwoDigits(totalScore));
}

void ArrowScoreboard::ResetUI() {
  FindTexts();
  for (int i = 1; i < kTexts; ++i) {
    texts[i]->SetText("");
    // A miss may have left this text red.
    texts[i]->SetColor(kScoreColor);
  }
  texts[0]->SetText(TwoDigits(0));
  totalScore = 0;
}

}  // namespace kiru
