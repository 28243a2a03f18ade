#pragma once

#include <vector>

#include "framework/save/abs_save_data_handler.h"

namespace kiru {

// One medal that was won. The default value means none.
struct DMedal {
  int gameid = 0;
  int medalInd = 0;  // 0 gold, 1 silver, 2 bronze.

  bool operator==(const DMedal&) const = default;
};

// How many medals of each kind were won in one game.
struct GameData {
  // A game a minute for years on end wins fewer; a count stops there.
  static constexpr int kMostMedals = 99999;

  int golden = 0;
  int sliver = 0;
  int copper = 0;

  void Persist(SaveFields& fields) {
    fields("golden", golden, {0, kMostMedals});
    fields("sliver", sliver, {0, kMostMedals});
    fields("copper", copper, {0, kMostMedals});
  }
};

struct MinigameData {
  // One entry for each mini-game at least, at its id - 1.
  std::vector<GameData> Medals;
};

struct MinigameSaveData {
  std::vector<GameData> Medals;

  void Persist(SaveFields& fields) { fields("Medals", Medals); }
};

using MinigameLocalData = SaveDataBase<MinigameSaveData>;

class MinigameSaveDataHandlerImpl
    : public AbsSaveDataHandler<MinigameSaveDataHandlerImpl, MinigameLocalData> {
 public:
  MinigameSaveDataHandlerImpl() : AbsSaveDataHandler("/Minigame.dat") {}
};

}  // namespace kiru
