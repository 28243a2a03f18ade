#pragma once

#include "engine/core/object.h"

// The pictures that a miniGame row names. Each throws when its picture is missing.
namespace kiru {

class Sprite;
struct miniGameItem;

// The place on the shelf of a medal that has not been won.
inline constexpr int kNoMedalPicture = 3;

// 0 gold, 1 silver, 2 bronze, or kNoMedalPicture.
Ref<Sprite> MedalPicture(const miniGameItem& game, int medal);
Ref<Sprite> HubPicture(const miniGameItem& game);
Ref<Sprite> TransitionPicture(const miniGameItem& game);
// In the display language.
Ref<Sprite> NamePicture(const miniGameItem& game);

}  // namespace kiru
