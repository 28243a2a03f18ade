#pragma once

#include <optional>
#include <vector>

#include "engine/core/clock.h"
#include "framework/util/dk_value.h"
#include "framework/util/singleton.h"

namespace kiru {

// What the game remembers of the child between launches.
struct PlayerData {
  static constexpr int SAVE_PROFILE_VERSION = 1;
  // More than one play of any game can win; a stored best beyond it was not won, and would not fit the
  // result page.
  static constexpr int kMostScore = 9999;

  std::optional<DateTime> SaveProfileTime;
  int dayTime = 1;  // 1 day, 0 night.
  int enterGameTimes = 0;
  int ifFirstEnterScene = 1;
  // One entry for each mini-game at least, at its id - 1.
  std::vector<int> GameBest;

  // 0 for an id that has no entry.
  int BestOf(int gameId) const;
};

// Owns the profile, changes it on events, and saves it at each change.
class PlayerManager : public Singleton<PlayerManager> {
 public:
  // Needs the tables. With no usable file the profile is that of a first launch.
  void LoadPlayerData();
  void Save2Local();
  void Dispose() override;

  PlayerData playerData;

 private:
  void SetUp() override;
  void AddEvent();
  void RemoveEvent();
  void UpdateDaytimeState(int dayTime);
  void UpdateMiniGameBestHandle(const DKValue<int, int>& result);
  void FirstEnterSceneStateHandle();
};

inline const PlayerData& Player() { return PlayerManager::Instance().playerData; }

}  // namespace kiru
