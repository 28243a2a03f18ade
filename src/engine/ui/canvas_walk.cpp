/*
 * Walks the nodes of a canvas for three purposes: claiming the renderers it will draw, painting,
 * and finding targets under a point. All three sort a node's components with Parts and descend
 * with ForEachShownChild, parent before children, which keeps drawing and pressing in agreement. A
 * change to either helper therefore affects all the walks.
 */
#include "engine/ui/canvas_walk.h"

#include "engine/render/painter.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace kiru {
namespace {

bool HasOwnPlace(const Renderer& renderer) {
  return renderer.GetSortingLayer() != SortingLayer{} || renderer.SortingOrder() != 0 ||
         renderer.GetMaskInteraction() != MaskInteraction::None;
}

// The enabled components of one node that matter to its canvas.
struct Parts {
  Graphic* graphic = nullptr;
  Renderer* guest = nullptr;  // Drawn by the canvas, in its turn.
  CanvasGroup* group = nullptr;
  ClipMask* mask = nullptr;
  Control* control = nullptr;
  bool sortsItself = false;  // A sorting group keeps the renderers below it to itself.

  explicit Parts(const Node& node) {
    for (const Owned<Component>& component : node.Components()) {
      // Each Is call also stores the component it matches, so for graphics, controls, groups and
      // masks the last enabled one wins.
      if (!component->IsEnabled() || Is(*component, graphic) || Is(*component, control)) continue;
      // A canvas is a renderer too. Were it taken as the guest of its own node, Paint would call
      // its Draw, which calls Paint on the same node without end.
      if (Is(*component, group) || Is(*component, mask) || dynamic_cast<Canvas*>(component.get())) continue;
      sortsItself |= dynamic_cast<SortingGroup*>(component.get()) != nullptr;
      // The first renderer without a place of its own becomes the guest; one that has its own is
      // passed over and the search goes on.
      if (Renderer* renderer = nullptr; !guest && Is(*component, renderer) && !HasOwnPlace(*renderer)) {
        guest = renderer;
      }
    }
  }

  template <class T>
  static bool Is(Component& component, T*& part) {
    T* match = dynamic_cast<T*>(&component);
    if (match) part = match;
    return match != nullptr;
  }
};

template <class Visit>
void ForEachShownChild(const Node& node, Visit visit) {
  for (int i = 0; i < node.ChildCount(); ++i) {
    Node& child = *node.Child(i);
    if (!child.IsActive()) continue;
    const Ref<Canvas> inner = child.Get<Canvas>();
    // An inner canvas that sorts itself has its own walk, and a disabled one hides its whole
    // subtree.
    if (!inner || (inner->IsEnabled() && IsDrawnInTurn(*inner))) visit(child);
  }
}

// A closed panel is scaled to nothing.
bool IsFlattened(const Node& node) { return Affine(node.WorldMatrix()).Determinant() == 0; }

void Claim(const Node& node) {
  const Parts parts(node);
  // Nothing on this node or below is claimed, and Paint matches this by clearing paintsGuests
  // while still painting the graphics there.
  if (parts.sortsItself) return;
  if (parts.guest) parts.guest->MarkAsGuest();
  ForEachShownChild(node, Claim);
}

// What a node takes over from those above it.
struct Brush {
  Color tint;
  Affine squash;
  bool paintsGuests = true;
};

// In the world, about the middle of the control.
Affine SquashOf(const Control& control) {
  const Vec2 scale = control.Squash();
  if (scale == Vec2(1)) return {};
  const Vec2 middle = control.GetRect().WorldRect().Center();
  // Moves the middle to the origin, scales, and moves back. With middle (10, 4) and scale (0.95,
  // 0.88), the point (20, 4) lands on (19.5, 4).
  return Affine::From(middle, 0, scale) * Affine::From(-middle);
}

void Paint(const Node& node, Painter& painter, Brush brush) {
  if (IsFlattened(node)) return;
  const Parts parts(node);
  if (parts.group) brush.tint = brush.tint * parts.group->GetColor();
  if (parts.control) brush.squash = brush.squash * SquashOf(*parts.control);
  if (parts.sortsItself) brush.paintsGuests = false;
  // Declared at function level so that the clip lasts until the children are painted; it also
  // covers this node's own graphic.
  std::optional<Painter::ClipScope> clip;
  if (parts.mask) clip.emplace(painter, brush.squash.Bounds(parts.mask->GetRect().WorldRect()));

  if (parts.graphic) {
    painter.Begin({}, brush.tint, DrawState::kUnmasked);
    parts.graphic->Draw(painter, brush.squash * Affine(node.WorldMatrix()));
  }
  if (parts.guest && brush.paintsGuests) {
    const Material::Look& look = parts.guest->SharedMaterial()->GetLook();
    painter.Begin(look, brush.tint * parts.guest->Tint(), DrawState::kUnmasked);
    parts.guest->Draw(painter);
  }
  ForEachShownChild(node, [&](const Node& child) { Paint(child, painter, brush); });
}

void FindTargets(Node& node, Vec2 point, std::vector<Ref<Node>>& targets) {
  if (IsFlattened(node)) return;
  const Parts parts(node);
  // Leaving here drops the children as well, as does a point outside the mask below.
  if (parts.group && !parts.group->BlocksRaycasts()) return;
  if (parts.mask && !parts.mask->GetRect().WorldRect().Contains(point)) return;
  if (parts.graphic && parts.graphic->IsRaycastTarget() &&
      parts.graphic->Covers(Affine(node.WorldMatrix()).Inverse() * point)) {
    targets.emplace_back(node);
  }
  ForEachShownChild(node, [&](Node& child) { FindTargets(child, point, targets); });
}

}  // namespace

bool IsDrawnInTurn(const Canvas& canvas) {
  const Ref<Node> parent = canvas.GetNode().Parent();
  // The search starts at the parent, as from its own node the canvas would find itself.
  return !HasOwnPlace(canvas) && parent && parent->GetInParents<Canvas>();
}

void ClaimCanvasGuests(Canvas& canvas) {
  if (IsDrawnInTurn(canvas)) {
    // The walk of the outer canvas claims everything inside this one.
    canvas.MarkAsGuest();
  } else {
    Claim(canvas.GetNode());
  }
}

void PaintCanvas(Canvas& canvas, Painter& painter) { Paint(canvas.GetNode(), painter, {canvas.Tint(), {}}); }

std::vector<Ref<Node>> CanvasTargetsAt(Canvas& canvas, Vec2 worldPoint) {
  std::vector<Ref<Node>> targets;
  FindTargets(canvas.GetNode(), worldPoint, targets);
  return targets;
}

}  // namespace kiru
