#pragma once

#include <string_view>

#include "engine/core/object.h"

namespace kiru {

class Image;
class Node;
class Sprite;
class Text;

// One side's points, as three digits on a board. The computer's board shows which friend plays.
class RoleScoreboard final : public Object {
 public:
  static constexpr std::string_view SCORE_FORMAT = "{:03d}";
  static constexpr std::string_view ICON_PATH = "ui/UIVolleyball/tex/";

  RoleScoreboard(Ref<Node> root, bool ifPlayer);

  void Win();
  void Reset();
  // The board of computer figure `index`, at its own size.
  void ChangeRole(int index);

  int CurScore = 0;
  Ref<Node> Root;

 private:
  void SetUp() override;
  void ShowScore();
  static Ref<Sprite> LoadSprite(std::string_view name);

  Ref<Image> bg;
  Ref<Text> score;
  int ifPlayer = 0;
};

}  // namespace kiru
