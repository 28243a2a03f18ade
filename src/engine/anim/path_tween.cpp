/*
 * Moves a node along a Path and reports the waypoints that it passes. Begin fixes the route from
 * where the node stands, Show places the node and then catches up on the reports, and Undo takes
 * both back to the start. `pass_` and `reached_` remember how far the reports have come.
 */
#include "engine/anim/tweener.h"
#include "engine/core/error.h"
#include "engine/scene/node.h"

namespace kiru {
namespace {

enum class Space { World, Local };

class PathTweener final : public Tweener {
 public:
  PathTweener(Ref<Node> node, Space space, std::vector<Vec3> waypoints, float seconds, PathOptions options)
      : Tweener(node.Id(), seconds),
        node_(node),
        space_(space),
        waypoints_(std::move(waypoints)),
        options_(std::move(options)) {}

 private:
  void Begin() override {
    const Vec3 start = space_ == Space::World ? node_->Position() : node_->LocalPosition();
    std::vector<Vec3> points{start};
    // Relative waypoints each count from the start, not from one another.
    for (const Vec3 waypoint : waypoints_) points.push_back(relative_ ? start + waypoint : waypoint);
    // A list that begins where the node stands needs no leg to lead there.
    leadIn_ = points.size() < 2 || points[1] != start;
    // Now waypoint 0 is the first point of the path; with a lead-in it is the second, which is why
    // ReportWaypoints adds `leadIn_`.
    if (!leadIn_) points.erase(points.begin());
    path_ = Path(points, options_.type);
  }

  void Show(int pass, double phase) override {
    const float progress = Progress(pass, phase);
    Place(progress);
    // Finishes the passes that a step has left behind: from pass 0 to pass 2 it reports the rest
    // of pass 0 and all of pass 1.
    for (; pass_ < pass; ++pass_, reached_ = 0) ReportWaypoints(1);
    ReportWaypoints(progress);
  }

  void Undo() override {
    Place(0);
    pass_ = 0;
    reached_ = 0;
  }

  void Place(float progress) {
    const Vec3 position = path_.At(progress);
    space_ == Space::World ? node_->SetPosition(position) : node_->SetLocalPosition(position);
    if (options_.lookAhead <= 0) return;

    // Near the end the window stops at 1: at progress 0.95 with a look-ahead of 0.1 the heading
    // runs from 0.9 to 1.
    const float ahead = std::min(progress + options_.lookAhead, 1.f);
    const Vec2 heading = path_.At(ahead) - path_.At(ahead - options_.lookAhead);
    // Two equal points give no direction, so the node keeps its rotation.
    if (heading == Vec2(0)) return;
    const float angle = Degrees(std::atan2(heading.y, heading.x));
    space_ == Space::World ? node_->SetRotation(angle) : node_->SetLocalRotation(angle);
  }

  void ReportWaypoints(float progress) {
    if (!options_.onWaypoint) return;
    while (reached_ < waypoints_.size() && path_.FractionOf(reached_ + leadIn_) <= progress) {
      // The count moves on before the listener runs, as the capture is evaluated first.
      Call([this, index = static_cast<int>(reached_++)] { options_.onWaypoint(index); });
    }
  }

  Ref<Node> node_;
  Space space_;
  std::vector<Vec3> waypoints_;
  PathOptions options_;
  Path path_;
  bool leadIn_ = false;
  int pass_ = 0;
  size_t reached_ = 0;
};

}  // namespace

Tween TweenPath(Ref<Node> node, std::vector<Vec3> waypoints, float seconds, PathOptions options) {
  return Tween(Tweener::Start(
      std::make_unique<PathTweener>(node, Space::World, std::move(waypoints), seconds, std::move(options))));
}

Tween TweenLocalPath(Ref<Node> node, std::vector<Vec3> waypoints, float seconds, PathOptions options) {
  return Tween(Tweener::Start(
      std::make_unique<PathTweener>(node, Space::Local, std::move(waypoints), seconds, std::move(options))));
}

}  // namespace kiru
