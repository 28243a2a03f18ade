#pragma once

#include <vector>

#include "engine/scene/script.h"

namespace kiru {

class Text;

// The archery board: the total in its first child text, and the points of the six shots in the next six.
class ArrowScoreboard final : public Script {
 public:
  static constexpr const char* SCORE_FORMAT = "D2";  // two digits
  static constexpr int kTexts = 7;

  // A negative score is a miss, shown as a red "00".
  void SetData(int index, int score);
  void ResetUI();

  int totalScore = 0;

 private:
  void OnStart() override;
  void FindTexts();

  std::vector<Ref<Text>> texts;
};

}  // namespace kiru
