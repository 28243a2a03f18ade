#pragma once

#include <span>

#include "engine/core/routine.h"
#include "shell/map/map_entity.h"

namespace kiru {

struct npcItem;

class MapNPCView final : public MapRoleView {
 public:
  explicit MapNPCView(const Node& node);

 private:
  void SetUp() override;

  Ref<Node> goTask;
};

// A townsperson who strolls to and fro along a route of their own, and rests at each of its points. With no
// route free they stay where they were made.
class MapEntityNPC final : public MapEntity {
 public:
  MapEntityNPC(const npcItem& row, Node& node) : MapEntity(node), NPCCfg(row) {}

  // Takes the node along.
  void Dispose() override;
  // Frees every route.
  static void ClearExistedRoutine();

  const npcItem& NPCCfg;
  Ref<MapNPCView> NpcView;
  // World points.
  std::span<const Vec2> CurNPCRoutine;
  // The point that they stand at or walk to.
  int CurRoutineInd = 0;

 private:
  enum class Process { Waiting, Choosing, Walking };

  void SetUp() override;
  void InitView() override { NpcView = MakeView<MapNPCView>(); }

  Routine WanderRoutine();
  static Routine WaitForDialogueRoutine();
  bool TakeFreeRoute();
  void Step();
  void BeginWait();
  void ChooseNextPoint();
  void Walk();
  Vec2 ToPoint() const;

  RoutineHandle wander_;
  Process process = Process::Waiting;
  float timer = 0;  // The real time at which the wait began.
  float randomWaitTime = 0;
  Vec2 moveDir{};
};

}  // namespace kiru
