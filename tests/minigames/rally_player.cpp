/*
 * Plays a whole rally game with one held finger. PlayWith runs PlayUntil up to the result page and
 * then collects the result. PlayUntil puts the finger down on the figure, queues where each ball
 * will drop with the time it was seen, and acts on an entry only once the reaction time has
 * passed.
 */
#include "minigames/rally_player.h"

#include <cmath>
#include <deque>
#include <numbers>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "framework/panels/gui_module.h"
#include "minigames/frame/game_ids.h"
#include "minigames/volleyball/ctrlled_role.h"
#include "minigames/volleyball/ui_volleyball.h"

namespace kiru {
namespace {

constexpr int kFinger = 3;
constexpr float kFrame = 1.f / 60;

// The corner of the child's court that is farthest from `spot`.
Vec3 FarCorner(const UIVolleyball& panel, Vec3 spot) {
  // The court's first two children mark its low and high corners. Each axis is chosen by itself:
  // at x 1 between -4 and 2 the distances are 5 and 1, so -4 wins. A tie takes the high corner.
  const Ref<Node> court = panel.GetNode().Require("restrict")->Child(0);
  const Vec3 low = court->Child(0)->Position(), high = court->Child(1)->Position();
  const auto far = [](float at, float a, float b) { return std::abs(at - a) > std::abs(at - b) ? a : b; };
  return {far(spot.x, low.x, high.x), far(spot.y, low.y, high.y), spot.z};
}

}  // namespace

Ref<UIVolleyball> RallyTest::Panel() const {
  // Each id but tennis falls through to the volleyball panel, so a fixture for tennis must set
  // gameId before it plays.
  return Gui().GetExistedPanel<UIVolleyball>(gameId == MiniGameId::kTennis ? UIPanelID::Tennis
                                                                           : UIPanelID::Volleyball);
}

GameTest::Result RallyTest::PlayWith(const RallyChild& child) {
  PlayUntil(child, [this] { return IsResultShown(); });
  return AwaitResult();
}

void RallyTest::PlayUntil(const RallyChild& child, const std::function<bool()>& stop) {
  // One seed gives the same run of aim errors every time, so a failed rally can be played again.
  RandomSource aim(child.seed);
  const Ref<Node> figure = Until("playerRole");
  // Where the child means to stand, as it saw it `reactSeconds` ago.
  struct Sight {
    float at;
    Vec3 drop;
  };
  std::deque<Sight> seen;
  Vec3 lastDrop{};
  Vec2 off{};
  Pixel finger = PixelOf(Vec2(figure->Position()) + Vec2(0, 1), *figure);
  Down(kFinger, finger);

  while (!stop()) {
    const Ref<UIVolleyball> panel = Panel();
    if (!panel) break;
    // The drop point stays the same while a ball is in flight, so comparing it with the last one
    // queues each ball once and draws one aim error for it.
    if (!child.still && panel->process == UIVolleyball::kToPlayer && panel->ballDropPos != lastDrop) {
      lastDrop = panel->ballDropPos;
      const float angle = aim.Range(0.f, 2 * std::numbers::pi_v<float>);
      off = child.aimOffPixels * Vec2(std::cos(angle), std::sin(angle));
      // In tennis the ball lands at the height of the hand.
      const Vec3 stand = gameId == MiniGameId::kTennis ? lastDrop - CtrlledRole::HandOffset : lastDrop;
      seen.push_back({Time().Now(), child.flee ? FarCorner(*panel, stand) : stand});
    }
    while (seen.size() > 1 && Time().Now() - seen[1].at >= child.reactSeconds) seen.pop_front();
    // The front entry may still be too fresh, since the loop above drops it only when the next one
    // is old enough to take over.
    if (!seen.empty() && Time().Now() - seen.front().at >= child.reactSeconds) {
      const Pixel goal = PixelOf(Vec2(seen.front().drop), *figure);
      const Vec2 to(goal.x + off.x - finger.x, goal.y + off.y - finger.y);
      const float step = child.dragPixelsPerSecond * kFrame;
      // At 700 pixels a second a frame's step is about 11.7 pixels, so a goal 100 pixels away
      // takes nine moves. A goal within one step is reached exactly, which also keeps normalize
      // from getting a zero vector.
      const Vec2 move = glm::length(to) <= step ? to : glm::normalize(to) * step;
      finger = {finger.x + move.x, finger.y + move.y};
    }
    Move(kFinger, finger);
  }
  Up(kFinger);
}

}  // namespace kiru
