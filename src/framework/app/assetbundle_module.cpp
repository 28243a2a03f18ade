/*
 * Brings the game's data up at launch: tables first, then the player's save, then the minigame
 * data if a hook is set.
 */
#include "framework/app/assetbundle_module.h"

#include <limits>

#include "framework/app/app_hooks.h"
#include "framework/data/data_manager.h"
#include "framework/save/player_manager.h"

namespace kiru {
namespace {

constexpr int kRatingPromptLaunch = 2;

}  // namespace

void AssetbundleModule::Start() {
  Tables().LoadAll();
  ifAssetBundleLoaded = true;
  ifStarted = true;

  const AppHooks& hooks = Global<AppHooks>();
  PlayerManager& player = PlayerManager::Instance();
  player.LoadPlayerData();
  if (hooks.loadMinigameData) hooks.loadMinigameData();

  // A reference into the player's data, so the increment is what Save2Local writes; at the int
  // maximum the count stays put.
  int& launches = player.playerData.enterGameTimes;
  if (launches < std::numeric_limits<int>::max()) ++launches;
  player.Save2Local();
  if (launches == kRatingPromptLaunch && hooks.showHighPraise) hooks.showHighPraise();
}

}  // namespace kiru
