/*
 * Records where a node has been as points that age, and draws them as a strip of quads. Enabled
 * trails sit in one shared list, which UpdateAll walks with the frame's delta to age, drop and add
 * points. Draw only reads the points, using their age to pick width and color.
 */
#include "engine/anim/trail.h"

#include "engine/anim/gradient.h"
#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/render/painter.h"
#include "engine/scene/node.h"

namespace kiru {
namespace {

// Closer points would make the ribbon's edges jitter.
constexpr float kLeastStep = 0.05f;

ActiveList<Trail>& Running() { return Global<ActiveList<Trail>>(); }

}  // namespace

void Trail::Describe(Fields& fields) {
  fields("seconds", seconds_);
  fields("widths", widths_);
  fields("colors", colors_);
  Renderer::Describe(fields);
}

void Trail::OnEnable() {
  Renderer::OnEnable();
  Running().Add(*this, updateSlot_);
}

void Trail::OnDisable() {
  Renderer::OnDisable();
  Running().Remove(updateSlot_);
  // Without this, enabling the trail again elsewhere would draw a ribbon across the gap from the
  // old place.
  Clear();
}

float Trail::RibbonLength() const {
  float length = 0;
  for (size_t i = 1; i < points_.size(); ++i)
    length += Distance(points_[i - 1].position, points_[i].position);
  return length;
}

void Trail::Update(float delta) {
  for (Point& point : points_) point.age += delta;
  std::erase_if(points_, [this](const Point& point) { return point.age >= seconds_; });
  const Vec2 position = GetNode().Position();
  // Tested after old points are dropped, so a node at rest gets a fresh point once its last one
  // expires.
  if (points_.empty() || Distance(points_.back().position, position) >= kLeastStep)
    points_.push_back({position, 0});
}

void Trail::UpdateAll() {
  const float delta = Time().Delta();
  Running().ForEach([delta](Trail& trail) { trail.Update(delta); });
}

void Trail::Draw(Painter& painter) {
  std::array<Painter::Corner, 4> quad{};
  for (size_t i = 0; i < points_.size(); ++i) {
    const Vec2 position = points_[i].position;
    // The direction runs from the point before to the point after, which smooths corners; at
    // either end the point itself stands in for the missing neighbor.
    const Vec2 along =
        points_[std::min(i + 1, points_.size() - 1)].position - points_[i == 0 ? 0 : i - 1].position;
    // With 0.5 seconds, a point aged 0.2 gives 0.4 of the way from head to tail.
    const float t = points_[i].age / seconds_;
    const Vec2 side = Normalized(Vec2(-along.y, along.x)) * GradientAt(widths_, t, 0.f) / 2.f;
    const Color color = GradientAt(colors_, t, Color{});
    // The last two corners of the previous quad, swapped, become the first two of this one, so
    // neighbors share an edge and the corners run around the outline. The first point only
    // supplies such an edge, so nothing is drawn for it.
    quad = {quad[3], quad[2], {position - side, {}, color}, {position + side, {}, color}};
    if (i > 0) painter.DrawQuad(nullptr, quad);
  }
}

}  // namespace kiru
