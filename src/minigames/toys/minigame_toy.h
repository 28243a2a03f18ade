#pragma once

#include "minigames/toys/beckoning_toy.h"

namespace kiru {

// Shows a game on its sign and starts it when tapped: first the game that relatedIntVal names, later
// whichever a playground tells it.
class MinigameToyCtrl_CB final : public BeckoningToy {
 public:
  using BeckoningToy::BeckoningToy;

 private:
  void SetUp() override;
  void AddEvent() override;
  bool CanEnter() const override { return MinigameCfg != nullptr; }
  void Enter() override;
  void ChangeToyStateHandle(const DKValue<int, int>& change);
  void ShowGame(int id);

  // Null when the id names no game.
  const miniGameItem* MinigameCfg = nullptr;
};

// A stand-in for a game's toy, which only traces its taps.
class MnigameToy_CB final : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

 private:
  void AddEvent() override { ListenForTaps(&MnigameToy_CB::OnClickHandle); }
  void OnClickHandle();
};

}  // namespace kiru
