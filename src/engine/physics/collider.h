#pragma once

#include <vector>

#include "engine/core/active_list.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace kiru {

class Data;
struct ReadContext;

// A shape that can be touched (see query.h). It follows its node's transform, and is out of play while it is
// disabled, inactive or scaled to nothing. Bodies pass through it unless it is solid or a trigger.
class Collider : public Component {
 public:
  // Moves the shape, in the node's own units.
  Vec2 Offset() const { return offset_; }
  void SetOffset(Vec2 offset);

  // Stops bodies. A collider on a body's own node is solid unless it is a trigger.
  bool IsSolid() const { return solid_; }
  void SetSolid(bool solid);
  // Notices bodies without stopping them.
  bool IsTrigger() const { return trigger_; }
  void SetTrigger(bool trigger);

  // Looks at the shape alone, whether or not the collider is in play.
  bool Contains(Vec2 worldPoint) const;
  Rect WorldBounds() const;

  // Raised on both colliders, with the other one, after the physics step in which a contact begins. One of
  // the two always belongs to a body. It is a trigger contact when either of them is a trigger.
  Signal<Ref<Collider>> triggerEntered;
  Signal<Ref<Collider>> collided;

  // For the simulation: the corners before the offset (none for a circle), and a count of changes to the
  // shape.
  virtual std::vector<Vec2> Corners() const = 0;
  unsigned ShapeRevision() const { return shapeRevision_; }

  void Describe(Fields& fields) override;

 protected:
  // Both in the node's own units, before the offset.
  virtual bool ShapeContains(Vec2 point) const = 0;
  virtual Rect ShapeBounds() const = 0;
  void ShapeChanged() { ++shapeRevision_; }

 private:
  void OnEnable() final;
  void OnDisable() final;
  void UpdateContactListing();

  Vec2 offset_{0};
  bool solid_ = false;
  bool trigger_ = false;
  unsigned shapeRevision_ = 0;
  ListSlot querySlot_;
  ListSlot contactSlot_;
};

// "Box" in content.
class BoxCollider final : public Collider {
 public:
  Vec2 Size() const { return size_.value; }
  void SetSize(Vec2 size);

  std::vector<Vec2> Corners() const override;
  void Describe(Fields& fields) override;

  // A size, or the word "auto".
  struct SizeField {
    Vec2 value{1};
    bool fitsPictures = true;
  };

 private:
  void OnLoaded() override;
  bool ShapeContains(Vec2 point) const override { return ShapeBounds().Contains(point); }
  Rect ShapeBounds() const override { return Rect::FromCenter({}, size_.value); }

  SizeField size_;
};

void Read(const Data& data, const ReadContext& context, BoxCollider::SizeField& out);

// "Circle" in content. Scaled unevenly, it is touched as an ellipse but meets bodies as the circle round
// that.
class CircleCollider final : public Collider {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius);

  std::vector<Vec2> Corners() const override { return {}; }
  void Describe(Fields& fields) override;

 private:
  bool ShapeContains(Vec2 point) const override { return Length(point) <= radius_; }
  Rect ShapeBounds() const override { return {Vec2(-radius_), Vec2(radius_)}; }

  float radius_ = 0.5f;
};

// "Polygon" in content. It may be concave and run either way round, but must not cross itself.
class PolygonCollider final : public Collider {
 public:
  // In the node's own units, before the offset.
  const std::vector<Vec2>& Points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);

  std::vector<Vec2> Corners() const override { return points_; }
  void Describe(Fields& fields) override;

 private:
  void OnLoaded() override;
  bool ShapeContains(Vec2 point) const override;
  Rect ShapeBounds() const override;

  std::vector<Vec2> points_;
};

}  // namespace kiru
