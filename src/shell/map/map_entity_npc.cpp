/*
 * Walks townspeople along fixed routes. Each one claims a free route at the start, then a routine
 * steps through waiting, choosing a neighbouring point and walking there, about one step a frame.
 * Movement is sent out as events; the code here only measures the distance left. The claimed
 * routes sit in a list shared by all townspeople, which is cleared as a whole, and a dialogue
 * pauses everyone.
 */
#include "shell/map/map_entity_npc.h"

#include <vector>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "framework/events/game_event_dispatcher.h"
#include "shell/map/bigmap_manager.h"

namespace kiru {
namespace {

constexpr int RANDOM_WAIT_TIME_MIN = 0;
constexpr int RANDOM_WAIT_TIME_MAX = 20;  // Whole seconds, and never quite this many.
// Near enough counts as arrival, since a walker who moves in steps would seldom land exactly on
// the point.
constexpr float POS_SAME_THRESHOLD = 0.2f;
constexpr float NPC_MOVE_VELOCITY = 0.375f;

// The roads of content/shell/map/ground.yaml run along these.
constexpr Vec2 kRoute1[] = {{2.73f, 1001.54f}, {9.77f, 1003.41f}, {8.57f, 1005.96f}, {13.21f, 1010.98f}};
constexpr Vec2 kRoute2[] = {{24.08f, 1001.07f}, {29.17f, 1005.79f}, {28.5f, 1010.73f}, {32.32f, 1014.48f}};
constexpr Vec2 kRoute3[] = {{2.86f, 1020.15f},  {9.75f, 1021.66f},  {11.59f, 1026.05f}, {16.64f, 1028.63f},
                            {21.18f, 1028.12f}, {24.41f, 1030.78f}, {29.06f, 1033.05f}};
constexpr Vec2 kRoute4[] = {{34.27f, 1019.18f}, {28.73f, 1021.69f}, {23.36f, 1027.49f},
                            {22.49f, 1023.59f}, {14.71f, 1018.84f}, {15.7f, 1014.6f}};
constexpr Vec2 kRoute5[] = {
    {29.27f, 1028.91f}, {34.6f, 1029.23f}, {38.58f, 1025.56f}, {46.28f, 1020.41f}, {44.04f, 1015.06f}};
// A route needs at least two points: the start is drawn from all but the last, and ChooseNextPoint
// needs a neighbour to go to.
constexpr std::span<const Vec2> RandomNPCPosDict[] = {kRoute1, kRoute2, kRoute3, kRoute4, kRoute5};
constexpr int kRouteCount = std::size(RandomNPCPosDict);

struct AllNpcs {
  std::vector<int> RandomRoutineList;  // The routes in use.
};

}  // namespace

// The task node is optional, hence Find and the check in SetUp.
MapNPCView::MapNPCView(const Node& node) : MapRoleView(node), goTask(node.Find("task")) {}

void MapNPCView::SetUp() {
  if (goTask) goTask->SetActive(false);
}

void MapEntityNPC::SetUp() {
  MapEntity::SetUp();
  wander_ = StartRoutine(*this, WanderRoutine());
}

// The routine stops before the node goes, because its steps read the node's position. The route
// stays claimed until ClearExistedRoutine.
void MapEntityNPC::Dispose() {
  RemoveEvent();
  wander_.Stop();
  if (NodeRoot) NodeRoot->Destroy();
}

// For use when all townspeople are leaving; anyone still walking could otherwise end up sharing a
// route with a newcomer.
void MapEntityNPC::ClearExistedRoutine() { Global<AllNpcs>().RandomRoutineList.clear(); }

Routine MapEntityNPC::WanderRoutine() {
  if (!TakeFreeRoute()) co_return;
  BeginWait();
  while (true) {
    Step();
    if (BigmapManager::Instance().ifDialogue) {
      // Ends the movement but leaves the state at Walking, so the walk to the same point resumes
      // after the dialogue. A wait runs on meanwhile, as it is measured in real time.
      if (process == Process::Walking) Events().Dispatch<BXGGameEvent::MAP_NPC_END_MOVE>(NodeRoot);
      Routine dialogue = WaitForDialogueRoutine();
      co_await dialogue;
    } else {
      co_await NextFrame{};
    }
  }
}

Routine MapEntityNPC::WaitForDialogueRoutine() {
  while (BigmapManager::Instance().ifDialogue) co_await NextFrame{};
}

// Stands at any point of it but the last.
bool MapEntityNPC::TakeFreeRoute() {
  std::vector<int>& taken = Global<AllNpcs>().RandomRoutineList;
  // With every route taken, the loop below would never end.
  if (std::ssize(taken) == kRouteCount) return false;

  int route = 0;
  do {
    route = Random().Range(0, kRouteCount);
  } while (std::ranges::count(taken, route) != 0);
  taken.push_back(route);

  CurNPCRoutine = RandomNPCPosDict[route];
  // The upper bound is excluded: a route of four points gives 0, 1 or 2.
  CurRoutineInd = Random().Range(0, static_cast<int>(CurNPCRoutine.size()) - 1);
  NodeRoot->SetPosition({CurNPCRoutine[CurRoutineInd], 0});
  return true;
}

// Makes at most one change of state per call, so a wait that ends is followed by the choice on the
// next step.
void MapEntityNPC::Step() {
  switch (process) {
    case Process::Waiting:
      if (Time().RealNow() - timer >= randomWaitTime) process = Process::Choosing;
      return;
    case Process::Choosing:
      return ChooseNextPoint();
    case Process::Walking:
      return Walk();
  }
}

void MapEntityNPC::BeginWait() {
  timer = Time().RealNow();
  // A wait of 0 is possible, and then the next step already ends it.
  randomWaitTime = static_cast<float>(Random().Range(RANDOM_WAIT_TIME_MIN, RANDOM_WAIT_TIME_MAX));
  process = Process::Waiting;
}

// Moves one point along the route. Of four points, 0 leads to 1 and 3 back to 2, while 1 and 2 go
// either way with equal chance.
void MapEntityNPC::ChooseNextPoint() {
  const bool atFirst = CurRoutineInd == 0;
  const bool atLast = CurRoutineInd == std::ssize(CurNPCRoutine) - 1;
  const bool onwards = atFirst || (!atLast && Random().Range(0, 2) == 1);
  CurRoutineInd += onwards ? 1 : -1;
  // Worked out once per leg, after the index has changed; Walk sends this same vector until
  // arrival.
  moveDir = Normalized(ToPoint()) * NPC_MOVE_VELOCITY;
  process = Process::Walking;
}

void MapEntityNPC::Walk() {
  if (Length(ToPoint()) > POS_SAME_THRESHOLD) {
    Events().Dispatch<BXGGameEvent::UPDATE_NPC_MOVE>({NodeRoot, moveDir});
    return;
  }
  Events().Dispatch<BXGGameEvent::MAP_NPC_END_MOVE>(NodeRoot);
  BeginWait();
}

// Compares in world space and drops the depth, as the routes are flat world points.
Vec2 MapEntityNPC::ToPoint() const { return CurNPCRoutine[CurRoutineInd] - Vec2(NodeRoot->Position()); }

}  // namespace kiru
