/*
 * Finds the parts of one result line at construction and fills them from the game's picture lists.
 */
#include "minigames/widgets/race_result_item.h"

#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/node.h"
#include "minigames/widgets/race_game.h"

namespace kiru {

RaceResultItem::RaceResultItem(Ref<Node> root, const RaceGame& game)
    : Root(root),
      gameIns(&game),
      amt_res(root->Require<Animator>("res")),
      head(root->Require<SpriteRenderer>("res/head")),
      num(root->Require<SpriteRenderer>("res/num")),
      timeUse(root->Require<TextMesh>("res/time")) {}

void RaceResultItem::ShowRes(int rank, int headInd, const std::string& time) {
  timeUse->SetText(time);
  head->SetSprite(gameIns->headPics.at(headInd));
  // Third place is `rank` 2 and takes numbers[2]; `at` throws past the end of the list.
  num->SetSprite(gameIns->numbers.at(rank));
  amt_res->SetTrigger(SHOW_ANIM_NAME);
}

// The face and place pictures keep their last values until the next ShowRes.
void RaceResultItem::ResetRes() {
  amt_res->Play(IDLE_ANIM_NAME);
  timeUse->SetText("");
}

}  // namespace kiru
