/*
 * Finds a way for the avatar round the obstacles of the town map and steers it along with one
 * simulated finger. WalkTo asks FindWay for a list of points, then pushes a Joystick towards each
 * in turn until the avatar is close to it. WalkIntoHouse builds on that: it stops just below the
 * door, then pushes up into it. Fail ends a walk that has no way or gets stuck.
 */
#include "shell/town_walk.h"

#include <deque>
#include <map>

#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "framework/panels/gui_module.h"
#include "shell/map/bigmap_manager.h"
#include "shell/map/map_entity.h"

namespace kiru {
namespace {

constexpr int kFinger = 0;
constexpr Pixel kPress{500, 600};
constexpr float kPullPixels = 120;

constexpr float kCellSize = 0.5f;
// Obstacles grow by this on each side, so the search can treat the avatar as a point: bounds from
// 3 to 4 block 2.55 to 4.45.
constexpr float kClearance = 0.45f;  // The avatar's radius, and a little.
constexpr Rect kSearchArea{{-2, -2}, {58, 37}};
constexpr float kArrived = 0.15f;
constexpr Vec2 kBeforeDoor{0, -1.3f};

BigmapManager& Town() { return BigmapManager::Instance(); }
Vec2 ToMap(Vec2 world) { return Town().MapRoot->ToLocal({world, 0}); }

// The finger, down for as long as this lives.
class Joystick {
 public:
  explicit Joystick(Driver& driver) : driver_(driver) {
    if (const Ref<Node> later = FindActive("card/buttons/postpone")) driver_.Tap(later);
    driver_.Down(kFinger, kPress);
  }
  // For one frame.
  void Push(Vec2 direction) {
    // Only the direction counts: a far point and a near one get the same length of pull.
    driver_.Move(kFinger, Pixel::FromScreen(kPress.ToScreen() + Normalized(direction) * kPullPixels));
  }
  // Lifts the finger however the scope is left, also when a walk throws.
  ~Joystick() { driver_.Up(kFinger); }

 private:
  Driver& driver_;
};

std::vector<Rect> Obstacles() {
  std::vector<Rect> obstacles;
  for (const Ref<Collider>& collider : Town().MapRoot->Require("map")->GetAllInChildren<Collider>()) {
    const std::string& group = collider->GetNode().Parent()->Name();
    // Houses and plants block the way even where their colliders are not solid.
    if (!collider->IsSolid() && group != "house" && group != "plant") continue;
    const Rect bounds = collider->WorldBounds();
    obstacles.push_back({ToMap(bounds.min) - kClearance, ToMap(bounds.max) + kClearance});
  }
  return obstacles;
}

// A breadth-first search on a grid that grows from the goal.
std::vector<Vec2> FindWay(Vec2 start, Vec2 goal) {
  using Cell = std::pair<int, int>;
  constexpr Cell kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  const auto pointOf = [&](Cell cell) { return goal + Vec2(cell.first, cell.second) * kCellSize; };
  // One that the walker already stands in, such as a door it has just been put on, does not hold it in.
  std::vector<Rect> obstacles = Obstacles();
  std::erase_if(obstacles, [&](const Rect& obstacle) { return obstacle.Contains(start); });

  // The goal leads to itself, so the search does not enter it again and the way can end there.
  std::map<Cell, Cell> towardsGoal{{Cell{}, Cell{}}};
  for (std::deque<Cell> open{Cell{}}; !open.empty(); open.pop_front()) {
    const Cell cell = open.front();
    // Within two cells, 1 unit, the walker goes straight to the first point. A start that near the
    // goal gives a way of the goal alone.
    if (Distance(pointOf(cell), start) < 2 * kCellSize) {
      std::vector<Vec2> way;
      for (Cell at = cell; at != Cell{}; at = towardsGoal.at(at)) way.push_back(pointOf(at));
      way.push_back(goal);
      return way;
    }
    for (const auto& [x, y] : kSteps) {
      const Cell next{cell.first + x, cell.second + y};
      const Vec2 point = pointOf(next);
      if (!kSearchArea.Contains(point) || towardsGoal.contains(next)) continue;
      if (std::ranges::any_of(obstacles, [&](const Rect& obstacle) { return obstacle.Contains(point); }))
        continue;
      towardsGoal[next] = cell;
      open.push_back(next);
    }
  }
  Fail("there is no way to {}, {}", goal.x, goal.y);
}

}  // namespace

Vec2 AvatarPosition() { return Town().Player->NodeRoot->LocalPosition(); }

void WalkTo(Driver& driver, Vec2 goal) {
  constexpr int kMostFramesPerCell = 60;
  const std::vector<Vec2> way = FindWay(AvatarPosition(), goal);
  Joystick joystick(driver);
  for (const Vec2 point : way) {
    // The count starts again for each point, so a long way is not taken for a stuck avatar.
    for (int frame = 0; Distance(AvatarPosition(), point) > kArrived; ++frame) {
      if (frame == kMostFramesPerCell)
        Fail("the avatar is stuck at {}, {}", AvatarPosition().x, AvatarPosition().y);
      joystick.Push(point - AvatarPosition());
    }
  }
}

void WalkIntoHouse(Driver& driver, std::string_view house) {
  WalkTo(driver, ToMap(Town().MapRoot->Require("map/house")->Require(house)->Position()) + kBeforeDoor);
  {
    // Held until the town is suspended; the end of the block lifts the finger before the wait for
    // the cover.
    Joystick joystick(driver);
    joystick.Push({0, 1});
    driver.Until("the door to open", [] { return Town().ifSuspended; });
  }
  driver.Until("the cover to go", [] { return Gui().CurShowPanelID() != UIPanelID::Loading; });
}

void PushJoystick(Driver& driver, Vec2 direction, float seconds) {
  Joystick joystick(driver);
  joystick.Push(direction);
  driver.Wait(seconds);
}

}  // namespace kiru
