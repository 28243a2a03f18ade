/*
 * Keeps a toy's sign and the game it starts in step. The configured id at set-up and later
 * CHANGE_GAMETOY_STATE events both go through ShowGame, which stores the game's row for Enter.
 */
#include "minigames/toys/minigame_toy.h"

#include "engine/anim/armature.h"
#include "engine/core/log.h"
#include "framework/data/data_manager.h"
#include "minigames/hub/start_mini_game.h"

namespace kiru {
namespace {

// Paizi: the sign. No animation may key its display.
constexpr const char* kSignSlot = "paizi";

}  // namespace

void MinigameToyCtrl_CB::SetUp() {
  // The base set-up finds dbAnim, which ShowGame draws on.
  BeckoningToy::SetUp();
  ShowGame(CustomBehaviourCfg.relatedIntVal);
}

void MinigameToyCtrl_CB::AddEvent() {
  BeckoningToy::AddEvent();
  Events().AddEventListener<QTRGameEvent::CHANGE_GAMETOY_STATE>(this,
                                                                &MinigameToyCtrl_CB::ChangeToyStateHandle);
}

void MinigameToyCtrl_CB::ChangeToyStateHandle(const DKValue<int, int>& change) {
  const auto& [toyId, gameId] = change;
  if (toyId == KiruUnitCfg().id) ShowGame(gameId);
}

void MinigameToyCtrl_CB::ShowGame(int id) {
  // An unknown id leaves the old sign up but makes CanEnter false, so taps do nothing. That check
  // also protects the dereference in Enter.
  MinigameCfg = Tables().GetMiniGameItemByID(id);
  if (MinigameCfg) dbAnim->FindSlot(kSignSlot).ShowDisplay(MinigameCfg->gametoyPath);
}

void MinigameToyCtrl_CB::Enter() { StartMiniGame(MinigameCfg->id); }

void MnigameToy_CB::OnClickHandle() { Log("进入游戏 {}", CustomBehaviourCfg.relatedIntVal); }

}  // namespace kiru
