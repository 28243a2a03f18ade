#pragma once

#include <array>
#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace kiru {

class Camera;
class Data;
struct ReadContext;

// The part of its parent's rectangle that a rectangle hangs on, in fractions from the bottom left. Along an
// axis where the two differ, it stretches with the parent.
struct Anchors {
  Vec2 min{0.5f};
  Vec2 max{0.5f};

  static Anchors At(Vec2 point) { return {point, point}; }
  static Anchors Fill() { return {Vec2(0), Vec2(1)}; }
};

// A name such as "top-left" or "fill", a point [x, y], or [left, bottom, right, top].
void Read(const Data& data, const ReadContext& context, Anchors& out);

// Gives its node a rectangle, in canvas units, with the node's position as its pivot. Everything here is
// valid at once, also on inactive nodes. A parent with no rectangle counts as a point.
//
// The node's position stays the only position: moving the node changes the anchored position, and the node
// moves when its anchors do. A template's `pos` is the anchored position.
class UiRect final : public Component {
 public:
  // The pivot's distance from its place between the anchors.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  void SetAnchoredPosition3D(Vec3 position);
  void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
  void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

  Vec2 Size() const { return AnchorSpan() + SizeDelta(); }
  void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
  // How much larger it is than the span of its anchors: along an axis that does not stretch, its size.
  Vec2 SizeDelta() const;
  void SetSizeDelta(Vec2 delta);

  // Both setters keep the anchored position and the size delta.
  const Anchors& GetAnchors() const { return anchors_; }
  void SetAnchors(const Anchors& anchors);
  Vec2 Pivot() const { return pivot_.min; }
  void SetPivot(Vec2 pivot);
  // Covers the parent exactly: unscaled, unturned, with the pivot in the middle.
  void FillParent();

  // In the node's own space.
  Rect LocalRect() const;
  // The upright box round it.
  Rect WorldRect() const;
  bool ContainsScreenPoint(Vec2 point, const Camera& camera) const;
  // The world point in this rectangle's plane that the camera shows at a screen point.
  Vec3 ScreenToWorld(Vec2 point, const Camera& camera) const;

  // For graphics: the size to take along unstretched axes if none has been given.
  void SuggestSize(Vec2 size);

  void Describe(Fields& fields) override;

 private:
  void SetUp() override;
  void OnHierarchyChanged() override;

  const UiRect* ParentRect() const;
  Vec2 AnchorSpan() const;
  Vec2 AnchorPoint() const;
  Vec2 OnUnstretchedAxes(Vec2 size) const;
  void FollowAnchors();
  void MoveChildren();

  Anchors anchors_;
  Anchors pivot_;  // A point, but named in content as anchors are.
  std::optional<Vec2> sizeDelta_;
  Vec2 anchoredAt_{};  // The anchor point that the node's position includes.
};

}  // namespace kiru
