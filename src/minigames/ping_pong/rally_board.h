#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace kiru {

class Image;
class Sprite;
class Text;

// What the boards of ping-pong and badminton share: the picture of the opponent of the round, and the points
// in three digits.
class RallyBoard : public Component {
 public:
  // The picture of that opponent, at its own size.
  void LoadEnemyStyle(const std::string& key);
  void Describe(Fields& fields) override;

 protected:
  explicit RallyBoard(std::map<std::string, int> icons) : EneIconDict(std::move(icons)) {}
  static void ShowPoints(Text& text, int points);

  Ref<Image> img_enemyIcon;
  std::vector<Ref<Sprite>> enemyIcons;
  // The opponent's picture among `enemyIcons`, by the name of its root node.
  std::map<std::string, int> EneIconDict;
};

}  // namespace kiru
