#pragma once

#include <string>

#include "engine/core/object.h"

namespace kiru {

class Animator;
class RaceGame;
class Node;
class Sprite;
class SpriteRenderer;
class TextMesh;

// One lane's line of a race's results: the finisher's face, place and time. Its node has a child "res" with
// an animator (states "idle" and "show") and, under that, "head", "time" and "num".
class RaceResultItem {
 public:
  static constexpr const char* SHOW_ANIM_NAME = "show";
  static constexpr const char* IDLE_ANIM_NAME = "idle";
  // The times are written as the clock gives them, so this is unused.
  static constexpr const char* TIME_FORMAT = "hh/:mm/:ss";

  RaceResultItem(Ref<Node> root, const RaceGame& game);

  // `rank` counts from 0 for the winner; `headInd` is the finisher's skin.
  void ShowRes(int rank, int headInd, const std::string& time);
  void ResetRes();

  Ref<Node> Root;
  const RaceGame* gameIns;

 private:
  Ref<Animator> amt_res;
  Ref<SpriteRenderer> head, num;
  Ref<TextMesh> timeUse;
};

}  // namespace kiru
