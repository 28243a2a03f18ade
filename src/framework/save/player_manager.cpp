/*
 * Holds the player's profile in memory and writes it out whole whenever an event changes it. SetUp
 * subscribes the handlers, and Dispose takes them off again. LoadPlayerData has to run before the
 * first such event: a handler that came earlier would save a default profile over the stored one.
 */
#include "framework/save/player_manager.h"

#include "engine/core/log.h"
#include "framework/data/data_manager.h"
#include "framework/events/game_event_dispatcher.h"
#include "framework/save/player_save_data.h"

namespace kiru {
namespace {

// Ids count from 1 and entries from 0: with three entries, ids 1 to 3 are valid, and id 3 is at
// index 2.
bool HasEntry(const std::vector<int>& gameBest, int gameId) {
  return gameId >= 1 && gameId <= std::ssize(gameBest);
}

}  // namespace

int PlayerData::BestOf(int gameId) const { return HasEntry(GameBest, gameId) ? GameBest[gameId - 1] : 0; }

void PlayerManager::SetUp() { AddEvent(); }

void PlayerManager::Dispose() { RemoveEvent(); }

void PlayerManager::LoadPlayerData() {
  const auto& file = PlayerSaveDataHandlerImpl::Instance();
  const std::optional<PlayerLocalData> root = file.LoadDataFromFile();
  const std::optional<PlayerData> stored = root ? root->LoadData() : std::nullopt;
  // A missing or unreadable file gives the defaults without this warning, which is for a file that
  // was read but held no record of use.
  if (root && !stored) Warn("{} holds no profile, so it starts afresh", file.SAVEDATA_FILEPATH);
  playerData = stored.value_or(PlayerData());

  // The table's size serves as the number of entries, which relies on ids that run from 1 without
  // gaps. A longer stored list is kept whole.
  const size_t games = Tables().p_miniGame.Dict.size();
  if (playerData.GameBest.size() >= games) return;
  if (stored) {
    Warn("{} has scores for {} of {} games; the others start at 0", file.SAVEDATA_FILEPATH,
         playerData.GameBest.size(), games);
  }
  playerData.GameBest.resize(games);
}

void PlayerManager::Save2Local() {
  // A failed write leaves playerData as it is, and the next change tries the whole profile again.
  PlayerSaveDataHandlerImpl::Instance().SaveToFile(PlayerLocalData::CreateLocalInfo(playerData));
}

void PlayerManager::AddEvent() {
  Events().AddEventListener<EGameEvent::UPDATE_DAYTIME_STATE>(this, &PlayerManager::UpdateDaytimeState);
  Events().AddEventListener<QTRGameEvent::TRY_UPDATE_GAME_BEST>(this,
                                                                &PlayerManager::UpdateMiniGameBestHandle);
  Events().AddEventListener<BXGGameEvent::UPDATE_PLAYER_IF_FIRST_ENTER_SCENE>(
      this, &PlayerManager::FirstEnterSceneStateHandle);
}

void PlayerManager::RemoveEvent() {
  Events().RemoveEventListener<EGameEvent::UPDATE_DAYTIME_STATE>(this, &PlayerManager::UpdateDaytimeState);
  Events().RemoveEventListener<QTRGameEvent::TRY_UPDATE_GAME_BEST>(this,
                                                                   &PlayerManager::UpdateMiniGameBestHandle);
  Events().RemoveEventListener<BXGGameEvent::UPDATE_PLAYER_IF_FIRST_ENTER_SCENE>(
      this, &PlayerManager::FirstEnterSceneStateHandle);
}

void PlayerManager::UpdateDaytimeState(int dayTime) {
  playerData.dayTime = dayTime;
  Save2Local();
}

void PlayerManager::UpdateMiniGameBestHandle(const DKValue<int, int>& result) {
  // Clamped before the comparison: 12000 counts as 9999, and does not save again once the best is
  // 9999. A negative score becomes 0 and never beats a best.
  const int score = std::clamp(result.value, 0, PlayerData::kMostScore);
  const int gameId = result.key;
  if (!HasEntry(playerData.GameBest, gameId) || score <= playerData.BestOf(gameId)) return;
  playerData.GameBest[gameId - 1] = score;
  Save2Local();
}

void PlayerManager::FirstEnterSceneStateHandle() {
  if (playerData.ifFirstEnterScene == 0) return;
  playerData.ifFirstEnterScene = 0;
  Save2Local();
}

}  // namespace kiru
