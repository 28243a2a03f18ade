/*
 * Flattens the active renderers into one back-to-front list, then paints that list for a camera.
 * Update gathers groups first, since masks, renderers and the groups themselves are placed by
 * looking up their nearest group. It then sorts the items by group and key and walks the groups
 * from the outermost inwards. Paint only reads the result, so one Update can serve several cameras
 * until the scenes change.
 */
#include "engine/render/draw_order.h"

#include <algorithm>

#include "engine/assets/sprite.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/node.h"

namespace kiru {

void DrawOrder::Update() {
  groups_.clear();
  masks_.clear();
  items_.clear();
  backToFront_.clear();

  Global<ActiveList<SortingGroup>>().ForEach([this](SortingGroup& group) {
    groups_.push_back({&group.GetNode(), group.GetSortKey(), kNoGroup});
  });
  // GroupAt searches by node address, and a group's index is its place after this sort, so both
  // wait for it.
  std::ranges::sort(groups_, {}, &Group::node);
  for (int index = 0; Group & group : groups_) {
    // Starts at the parent, as GroupAt counts the node itself and would make the group its own
    // outer one.
    group.outer = GroupAt(group.node->Parent().Get());
    items_.push_back({group.outer, group.key, nullptr, index++});
  }

  Global<ActiveList<SpriteMask>>().ForEach([this](SpriteMask& mask) {
    // MasksOver uses the sprite and its texture unchecked, so masks lacking either stay out.
    if (mask.GetSprite() && mask.GetSprite()->GetTexture())
      masks_.push_back({&mask, GroupAt(&mask.GetNode())});
  });
  // A pass of its own, as a guest may come up before the renderer that claims it.
  Global<ActiveList<Renderer>>().ForEach([](Renderer& renderer) { renderer.ClaimGuests(); });
  Global<ActiveList<Renderer>>().ForEach([this](Renderer& renderer) {
    if (std::exchange(renderer.isGuest_, false)) return;
    items_.push_back({GroupAt(&renderer.GetNode()), renderer.GetSortKey(), &renderer, kNoGroup});
  });

  // No two keys are equal, so the order does not depend on the sort.
  std::ranges::sort(items_, [](const Item& a, const Item& b) {
    return a.group != b.group ? a.group < b.group : a.key < b.key;
  });
  AppendMembers(kNoGroup);
}

int DrawOrder::GroupAt(const Node* node) const {
  if (groups_.empty()) return kNoGroup;
  for (; node; node = node->Parent().Get()) {
    const auto found = std::ranges::lower_bound(groups_, node, {}, &Group::node);
    if (found != groups_.end() && found->node == node) return static_cast<int>(found - groups_.begin());
  }
  return kNoGroup;
}

void DrawOrder::AppendMembers(int group) {
  for (const Item& item : std::ranges::equal_range(items_, group, {}, &Item::group)) {
    if (item.renderer) {
      // Points into items_, which must not grow or be sorted again after this.
      backToFront_.push_back(&item);
    } else {
      AppendMembers(item.ownGroup);
    }
  }
}

void DrawOrder::Paint(const Camera& camera, DrawList& list) const {
  list.BeginPass(camera.Viewport(), camera.Background());
  const Affine worldToView = camera.WorldToView();
  Painter painter(list, worldToView);
  for (const Item* item : backToFront_) {
    Renderer& renderer = *item->renderer;
    if (!renderer.ShowsTo(camera)) continue;

    int maskSet = DrawState::kUnmasked;
    if (renderer.GetMaskInteraction() != MaskInteraction::None) {
      const MaskSet masks = MasksOver(*item, worldToView, painter.View());
      if (masks.count > 0) {
        maskSet = list.AddMaskSet(masks);
      } else if (!masks.outside) {
        // With no mask in reach, a renderer shown outside masks is drawn whole, and one shown
        // inside them not at all.
        continue;
      }
    }
    painter.Begin(renderer.SharedMaterial()->GetLook(), renderer.Tint(), maskSet);
    Guarded("Draw", [&] { renderer.Draw(painter); });
  }
}

// To a mask outside a group, everything in the group has the group's order.
bool DrawOrder::Reaches(const Mask& mask, const Item& item) const {
  int order = item.key.order;
  // For a renderer of order 5 in a group of order 2, a mask in that group tests 5 and one outside
  // it tests 2. Running out of groups means the mask's group does not enclose the renderer.
  for (int group = item.group; group != mask.group; group = groups_[group].outer) {
    if (group == kNoGroup) return false;
    order = groups_[group].key.order;
  }
  return mask.mask->Reaches(order);
}

MaskSet DrawOrder::MasksOver(const Item& item, const Affine& worldToView, const Rect& view) const {
  const Rect bounds = item.renderer->WorldBounds();
  const Rect atStake = bounds.IsEmpty() ? view : bounds;
  MaskSet set;
  set.outside = item.renderer->GetMaskInteraction() == MaskInteraction::Outside;
  for (const Mask& mask : masks_) {
    if (set.count == MaskSet::kCapacity || !Reaches(mask, item)) continue;
    const Sprite& sprite = *mask.mask->GetSprite();
    const Affine unitToWorld =
        Affine(mask.mask->GetNode().WorldMatrix()) * Affine::From(sprite.Bounds().min, 0, sprite.Size());
    // A flattened mask has no inverse to take below.
    if (unitToWorld.Determinant() == 0 || !unitToWorld.Bounds({{0, 0}, {1, 1}}).Overlaps(atStake)) continue;
    set.masks[set.count++] = {sprite.GetTexture().Get(), (worldToView * unitToWorld).Inverse(), UvOf(sprite)};
  }
  return set;
}

}  // namespace kiru
