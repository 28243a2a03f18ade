/*
 * Swaps the sprite on "target" at each tap, from a fixed list or from the row. The two count
 * differently: the first holds the index of the picture to show next, the second that of the
 * picture now shown.
 */
#include "props/looks/picture_cyclers.h"

#include <array>

#include "engine/assets/asset_library.h"
#include "engine/assets/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace kiru {
namespace {

constexpr std::string_view kAtlas = "images/atlases/kiruscene/cathdral/cathedral/";
constexpr std::array TargetImgPath{"Jt_wu1_7", "Jt_wu1_6", "Jt_wu1_5"};
constexpr std::string_view NULL_IMG = "null";

}  // namespace

void ClickChangeImg_CB::SetUp() {
  KiruCustomDecoratorBase::SetUp();
  spTarget = TrsKiru()->Require<SpriteRenderer>("target");
}

void ClickChangeImg_CB::ShowNext() {
  spTarget->SetSprite(Assets().Load<Sprite>(std::string(kAtlas) + TargetImgPath[curSpInd]));
  // Moves on after showing, so the first tap shows entry 0; after entry 2 the index is back at 0.
  curSpInd = (curSpInd + 1) % TargetImgPath.size();
}

void ClickChangeSplitImg_CB::SetUp() {
  KiruCustomDecoratorBase::SetUp();
  spTarget = TrsKiru()->Require<SpriteRenderer>("target");
}

void ClickChangeSplitImg_CB::AddEvent() {
  ListenForTaps(&ClickChangeSplitImg_CB::ShowNext);
  ListenForEveryShowing(&ClickChangeSplitImg_CB::ShowFirst);
}

void ClickChangeSplitImg_CB::Show(int index) {
  const std::string& path = RowText(index);
  // An empty sprite blanks the target, and "null" is never loaded as a path.
  spTarget->SetSprite(path == NULL_IMG ? Ref<Sprite>() : Assets().Load<Sprite>(path));
  curSpInd = index;
}

}  // namespace kiru
