#pragma once

#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "framework/audio/sound_id.h"
#include "framework/util/dk_value.h"
#include "framework/util/singleton.h"
#include "minigames/frame/medal_store.h"
#include "services/ads/interstitial_request.h"

namespace kiru {

struct miniGameItem;

// Carries the child from a venue into a game and back, and keeps the medals. A request that comes while a
// scene change or an interstitial is pending is dropped.
class MiniGameManager : public Singleton<MiniGameManager> {
 public:
  // Needs the tables. Whatever the file holds, every game has an entry afterwards.
  void LoadMinigameData();
  void Save2Local() const;

  // Opens the game's panel, or loads its scene on top of "Main".
  void LoadMiniGame(int id);
  // A scene game's DoBack: an interstitial, then back to the venue behind the loading cover.
  void ExitMiniGame();
  // Every game's DoRestart: an interstitial, then `handle`. Pass WhileAlive(*this, ...).
  void ShowResetHandle(Action handle);

  void OpenPostCardGame();
  void ClosePostCardGame();

  // Flies the medals won since the game was entered to the HUD, one after another.
  void ShowMedals();
  // Back in the venue: its music and its units take up again, and the medals fly. A panel game calls it when
  // its loading cover ends; a scene game's way back does so by itself.
  void BackInVenue();

  // The game whose scene or panel is up, if any.
  const miniGameItem* PlayedGame() const;
  bool IsAskingForAd() const { return adRoutine.IsPending(); }
  // A game scene is being loaded or unloaded.
  bool IsChangingScene() const { return static_cast<bool>(changeRoutine); }
  // A game or the designer is up, or on its way in or out: no second road into one may begin.
  bool IsBusy() const;
  // Empty when no game scene is loaded.
  const std::string& LoadedScene() const { return loadedScene; }

  void Dispose() override;

  MinigameData minigameData;
  // Won since the last entry into a game, oldest first.
  std::vector<DMedal> TmpMedalData;
  // The latest medal, until the hub has shown it.
  DMedal UnshownMedal;
  // The row being played. Leaving a scene game clears it; leaving a panel game does not.
  const miniGameItem* CurGameCfg = nullptr;

 private:
  void SetUp() override;
  void AddEvent();
  void RemoveEvent();
  void GetGameMedalHandle(const DKValue<int, int>& result);
  void Leave(bool ifFakeload);
  Routine ChangeScene(std::string name);
  Routine CloseCurScene(bool ifFakeload);
  Routine ShowMedalRoutine();

  std::string loadedScene;
  RoutineHandle changeRoutine;
  InterstitialRequest adRoutine;
  SoundId EnterBgmId = kNoSound;
  bool ifClosing = false;
};

// The row of a game. Throws when there is none.
const miniGameItem& MiniGameRow(int id);

}  // namespace kiru
