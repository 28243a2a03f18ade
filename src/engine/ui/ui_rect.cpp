/*
 * Works out rectangles from anchors, pivot and size delta, and keeps each node's position equal to
 * its anchor point plus its anchored position. The anchor point last used is remembered in
 * anchoredAt_, so the anchored position is found by subtraction and is not stored. A change of
 * size, pivot or anchors runs down the tree: MoveChildren calls FollowAnchors on the child
 * rectangles, which call MoveChildren in turn.
 */
#include "engine/ui/ui_rect.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace kiru {
namespace {

constexpr Vec2 kDefaultSize{100, 100};

struct Preset {
  std::string_view name;
  Anchors anchors;
};

constexpr Preset kPresets[] = {
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},       {"fill", {{0, 0}, {1, 1}}},
    {"fill-x", {{0, 0.5f}, {1, 0.5f}}},       {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
    {"fill-left", {{0, 0}, {0, 1}}},          {"fill-right", {{1, 0}, {1, 1}}},
    {"fill-top", {{0, 1}, {1, 1}}},           {"fill-bottom", {{0, 0}, {1, 0}}},
};

Anchors PresetNamed(const Data& name) {
  std::string names;
  for (const Preset& preset : kPresets) {
    if (preset.name == name.Text()) return preset.anchors;
    names.append(" ").append(preset.name);
  }
  name.Fail("'{}' is not one of:{}", name.Text(), names);
}

}  // namespace

void Read(const Data& data, const ReadContext& context, Anchors& out) {
  if (data.IsScalar()) {
    out = PresetNamed(data);
  } else if (data.Items().size() == 2) {
    out = Anchors::At(ReadAs<Vec2>(data, context));
  } else {
    const Rect span = ReadAs<Rect>(data, context);
    out = {span.min, span.max};
  }
}

Vec2 UiRect::AnchoredPosition() const { return Vec2(GetNode().LocalPosition()) - anchoredAt_; }
void UiRect::SetAnchoredPosition(Vec2 position) { GetNode().SetLocalXY(anchoredAt_ + position); }

void UiRect::SetAnchoredPosition3D(Vec3 position) {
  GetNode().SetLocalPosition(Vec3(anchoredAt_, 0) + position);
}

// While no size is given this is 100 along a fixed axis and 0 along a stretched one, where the
// span alone makes the size.
Vec2 UiRect::SizeDelta() const { return sizeDelta_ ? *sizeDelta_ : OnUnstretchedAxes(kDefaultSize); }

void UiRect::SetSizeDelta(Vec2 delta) {
  // An unset delta differs from any value, so the first call moves the children even if it gives
  // the default.
  if (std::exchange(sizeDelta_, delta) != delta) MoveChildren();
}

void UiRect::SetAnchors(const Anchors& anchors) {
  anchors_ = anchors;
  FollowAnchors();
}

void UiRect::SetPivot(Vec2 pivot) {
  pivot_ = Anchors::At(pivot);
  FollowAnchors();
}

void UiRect::FillParent() {
  // Pivot and delta are set directly, so that SetAnchors passes all three changes to the children
  // in one go.
  pivot_ = {};
  sizeDelta_ = Vec2(0);
  SetAnchors(Anchors::Fill());
  SetAnchoredPosition3D({});
  GetNode().SetLocalEuler({});
  GetNode().SetLocalScale(1);
}

Rect UiRect::LocalRect() const {
  const Vec2 size = Size();
  return {-Pivot() * size, (1.0f - Pivot()) * size};
}

Rect UiRect::WorldRect() const { return LocalRect().Transformed(GetNode().WorldMatrix()); }

bool UiRect::ContainsScreenPoint(Vec2 point, const Camera& camera) const {
  // A node scaled to nothing has an empty world box and is turned down before the point is taken
  // into its space.
  return !WorldRect().IsEmpty() && LocalRect().Contains(GetNode().ToLocal(ScreenToWorld(point, camera)));
}

Vec3 UiRect::ScreenToWorld(Vec2 point, const Camera& camera) const {
  return {Vec2(camera.ScreenToWorld(point)), GetNode().Position().z};
}

void UiRect::SuggestSize(Vec2 size) {
  // The first suggestion is stored like a given size, so later ones change nothing.
  if (!sizeDelta_) SetSizeDelta(OnUnstretchedAxes(size));
}

void UiRect::Describe(Fields& fields) {
  fields("anchor", anchors_);
  fields("size", sizeDelta_);
  fields("pivot", pivot_);
  // Not for authors: it lets the copy of a live node keep its anchored position under any parent.
  fields("anchoredAt", anchoredAt_);
}

// For a new node anchoredAt_ is still zero, so its position is read as the anchored one and the
// anchor point is added. A copy brings its anchoredAt_ along, and the point is not added twice.
void UiRect::SetUp() { FollowAnchors(); }

// The node has already been put where it belongs, so here the anchored position gives way.
void UiRect::OnHierarchyChanged() {
  anchoredAt_ = AnchorPoint();
  // A stretched rectangle can have another size under the new parent, and its children hang on
  // that size.
  MoveChildren();
}

const UiRect* UiRect::ParentRect() const {
  const Ref<Node> parent = GetNode().Parent();
  return parent ? parent->Get<UiRect>().Get() : nullptr;
}

Vec2 UiRect::AnchorSpan() const {
  const UiRect* parent = anchors_.min == anchors_.max ? nullptr : ParentRect();
  return parent ? parent->Size() * (anchors_.max - anchors_.min) : Vec2(0);
}

Vec2 UiRect::AnchorPoint() const {
  const UiRect* parent = ParentRect();
  if (!parent) return {};
  // Measured from the parent's pivot: anchors at (1, 1) in a 200 by 100 parent with a centred
  // pivot give (0.5, 0.5) * size = (100, 50).
  return (glm::mix(anchors_.min, anchors_.max, Pivot()) - parent->Pivot()) * parent->Size();
}

Vec2 UiRect::OnUnstretchedAxes(Vec2 size) const {
  return {anchors_.min.x == anchors_.max.x ? size.x : 0, anchors_.min.y == anchors_.max.y ? size.y : 0};
}

void UiRect::FollowAnchors() {
  // The anchored position must be read before anchoredAt_ changes, since it is derived from it.
  const Vec2 anchored = AnchoredPosition(), point = AnchorPoint();
  if (std::exchange(anchoredAt_, point) != point) SetAnchoredPosition(anchored);
  // Even when the point has stayed, the size or pivot may have changed, so the children are always
  // visited.
  MoveChildren();
}

void UiRect::MoveChildren() {
  for (int i = 0; i < GetNode().ChildCount(); ++i) {
    if (const Ref<UiRect> child = GetNode().Child(i)->Get<UiRect>()) child->FollowAnchors();
  }
}

}  // namespace kiru
