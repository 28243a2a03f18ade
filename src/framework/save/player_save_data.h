#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/save/abs_save_data_handler.h"
#include "framework/save/player_manager.h"

namespace kiru {

// The profile as it is stored.
struct PlayerSaveData {
  std::string SaveTime;
  int dayTime = 0;
  int FileVersion = 0;
  int enterGameTimes = 0;
  int ifFirstEnterScene = 0;
  std::vector<int> GameBest;

  void Persist(SaveFields& fields);
  bool operator==(const PlayerSaveData&) const = default;
};

struct PlayerLocalData : SaveDataBase<PlayerSaveData> {
  static PlayerLocalData Default() { return {}; }
  static PlayerLocalData CreateLocalInfo(const PlayerData& data);

  // Nothing when there is no record, or the first is all zero.
  std::optional<PlayerData> LoadData() const;
};

class PlayerSaveDataHandlerImpl : public AbsSaveDataHandler<PlayerSaveDataHandlerImpl, PlayerLocalData> {
 public:
  PlayerSaveDataHandlerImpl() : AbsSaveDataHandler("/Player.dat") {}
};

}  // namespace kiru
