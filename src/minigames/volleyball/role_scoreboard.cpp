/*
 * Keeps one side's point count and rewrites the text on its board after each change, and swaps the
 * board's picture for the computer figure in play. Pictures go through a cache that all boards
 * share, so a figure that comes back reuses the sprite loaded before.
 */
#include "minigames/volleyball/role_scoreboard.h"

#include <fmt/format.h>

#include <array>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/core/global.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/app/assetbundle_module.h"

namespace kiru {
namespace {

// The board of each computer figure: 0 the deer, 1 the cat.
constexpr std::array<std::string_view, 2> SpNameDict = {"5paiqiu_9", "5paiqiu_8"};

// Loaded boards by name, for the run.
struct BoardSprites {
  OrderedMap<std::string, Ref<Sprite>> SpDict;
};

}  // namespace

RoleScoreboard::RoleScoreboard(Ref<Node> root, bool ifPlayer) : Root(root), ifPlayer(ifPlayer ? 1 : 0) {}

void RoleScoreboard::SetUp() {
  bg = Root->Require<Image>();
  score = Root->Require<Text>("score");
}

void RoleScoreboard::Win() {
  ++CurScore;
  ShowScore();
}

void RoleScoreboard::Reset() {
  CurScore = 0;
  ShowScore();
}

// Pads to three digits: 7 shows as 007, and 1000 would show all four digits.
void RoleScoreboard::ShowScore() { score->SetText(fmt::format(fmt::runtime(SCORE_FORMAT), CurScore)); }

// `at` throws for an index other than 0 or 1.
void RoleScoreboard::ChangeRole(int index) { bg->SetSpriteAtNativeSize(LoadSprite(SpNameDict.at(index))); }

Ref<Sprite> RoleScoreboard::LoadSprite(std::string_view name) {
  auto& cache = Global<BoardSprites>().SpDict;
  const std::string key(name);
  if (const Ref<Sprite> loaded = cache.ValueOr(key)) return loaded;
  const Ref<Sprite> sprite = AssetbundleModule::LoadAsset<Sprite>(std::string(ICON_PATH) + key);
  // A load that gives nothing is not cached, so the next call tries again.
  if (sprite) cache[key] = sprite;
  return sprite;
}

}  // namespace kiru
