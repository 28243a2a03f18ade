#pragma once

#include "engine/core/routine.h"
#include "holders/kiru_holder_normal.h"
#include "interact/behaviour_kinds.h"

namespace kiru {

// The ball court's ground. "ground" has a piece for each game, named by its ground id. At the selector's
// request the piece on show sinks with all that stands on it, and another rises. Nothing can be put down
// between the lines "a" and "b". relatedIntVal is the unit row of the toy that starts the ground's mini-game.
class KiruHolderPlayGround : public KiruHolderNormal {
 public:
  using KiruHolderNormal::KiruHolderNormal;

  // Answers as the normal holder that it is built on.
  EHolderType HolderType() const override { return EHolderType::Normal; }

  int CurGame() const { return curGame; }
  // Starts a change, unless that ground is the current one.
  void SetCurGame(int game);
  // Starts a change even to the current ground. An id with no piece or no mini-game is ignored.
  void ChangeGroundState(int game);
  bool ifGroundChanging() const { return static_cast<bool>(AnimRoutine); }

  Ref<Node> SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) override;
  // Ends a change at once, so that no role is remembered as standing under the ground.
  void StateReset() override;

 protected:
  void Init() override;
  void AddEvent() override;
  std::vector<Ref<IKiruUnit>> GetOrderedPlacers() const override;

 private:
  void OnSceneLoadedHandle(int sceneId);
  void ReceiveChangeSignalHandle(int game);
  Routine ChangeRoutine();
  Routine MoveGroundRoutine(float y, Ease ease);
  void SwapSunkGround();
  void AnnounceShownGround() const;

  Ref<Node> a, b;
  OrderedMap<int, Ref<Node>> GroundDict;
  int curGame = 0;
  // Lags behind curGame for the first half of a change.
  int shownGame_ = 0;
  bool ifInit = false;
  RoutineHandle AnimRoutine;
};

}  // namespace kiru
