/*
 * Swaps the picture of the image on its own node between two sprites, according to a flag.
 */
#include "minigames/widgets/game_round_count.h"

#include "engine/assets/fields.h"
#include "engine/assets/sprite.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace kiru {

void GameRoundCount::Describe(Fields& fields) {
  fields("Normal", Normal);
  fields("USED", USED);
}

void GameRoundCount::SetNormal(bool normal) { GetNode().Require<Image>()->SetSprite(normal ? Normal : USED); }

}  // namespace kiru
