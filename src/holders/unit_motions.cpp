/*
 * Keeps one running routine for a unit, and supplies the tween and leap routines that move a node.
 * The event for the start of a drag stops the unit's routine, and Release sends that same event
 * without losing the motion.
 */
#include "holders/unit_motions.h"

#include "framework/events/game_event_dispatcher.h"

namespace kiru {

void UnitMotions::SetUp() {
  Events().AddEventListener<EGameEvent::START_MOVE_DRAGGER>(this, [this](KiruIndex unit) { Stop(unit); });
}

void UnitMotions::Start(KiruIndex unit, Routine motion) {
  Stop(unit);
  running_.Add(unit, StartRoutine(*this, std::move(motion)));
}

void UnitMotions::Stop(KiruIndex unit) {
  running_.ValueOr(unit).Stop();
  running_.Remove(unit);
}

void UnitMotions::Release(KiruIndex unit) {
  // The handle leaves the table while the event goes out, or the listener from SetUp would stop
  // the motion. That listener finds an empty handle and removes the entry, and the handle is put
  // back afterwards.
  const RoutineHandle motion = std::exchange(running_[unit], {});
  Events().Dispatch<EGameEvent::START_MOVE_DRAGGER>(unit);
  running_[unit] = motion;
}

Routine FollowRoutine(Tween tween) {
  const Finally stop([&] { tween.Kill(); });
  while (tween) co_await NextFrame{};
}

Routine LeapRoutine(Ref<Node> node, Leap leap, Action atTop) {
  PathOptions options;
  options.onWaypoint = [atTop](int waypoint) {
    if (waypoint == 0) atTop();
  };
  std::vector<Vec3> waypoints{leap.top, leap.landing};
  Routine flight = FollowRoutine(TweenPath(node, waypoints, leap.seconds, options).SetEase(leap.ease));
  co_await flight;
}

void ReorderAsIfAt(Node& node, Vec2 destination, const Action& reorder) {
  const Vec3 position = node.LocalPosition();
  node.SetXY(destination);
  reorder();
  node.SetLocalPosition(position);
}

}  // namespace kiru
