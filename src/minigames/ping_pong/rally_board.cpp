/*
 * Turns an opponent's key into its picture and a number of points into text.
 */
#include "minigames/ping_pong/rally_board.h"

#include "engine/assets/fields.h"
#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "minigames/ping_pong/rally.h"

namespace kiru {

void RallyBoard::Describe(Fields& fields) {
  fields("img_enemyIcon", img_enemyIcon);
  fields("enemyIcons", enemyIcons);
}

void RallyBoard::LoadEnemyStyle(const std::string& key) {
  // The key gives an index, and the index a sprite; at() throws for an unknown key or an index
  // beyond the list.
  img_enemyIcon->SetSpriteAtNativeSize(enemyIcons.at(static_cast<size_t>(EneIconDict.at(key))));
}

void RallyBoard::ShowPoints(Text& text, int points) { text.SetText(Rally::FormatScore(points)); }

}  // namespace kiru
