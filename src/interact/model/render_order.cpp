/*
 * Hands out sorting orders by passing a running number from step to step. Each step raises the
 * number before using it, so the one it was given is never reused, and returns the last one used.
 */
#include "interact/model/render_order.h"

#include <algorithm>

#include "engine/anim/armature.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "interact/model/kiru_unit.h"

namespace kiru {

// From 4, two renderers on the node get 5 and 6, and 6 is returned; a node with none returns 4.
int NumberRenderers(const Node& node, int order) {
  for (const Owned<Component>& component : node.Components()) {
    if (auto* renderer = dynamic_cast<Renderer*>(component.get())) renderer->SetSortingOrder(++order);
  }
  return order;
}

// From 10, a mask over three active sprites has its back at 11, the sprites at 12 to 14 and its
// front at 15.
int ReorderSpriteMaskRoot(SpriteMask& mask, int order) {
  mask.SetBackSortingOrder(++order);
  for (const auto& sprite : mask.GetNode().GetAllInChildren<SpriteRenderer>())
    sprite->SetSortingOrder(++order);
  mask.SetFrontSortingOrder(++order);
  return order;
}

int ReOrderUnits(const std::vector<Ref<IKiruUnit>>& units, int order) {
  for (const Ref<IKiruUnit>& unit : units) {
    // The range must be saved, as the next unit starts from the OrderMax read below.
    unit->ReOrder(order, true);
    order = unit->RenderOrder().OrderMax;
  }
  return order;
}

bool OrdersItsOwnSubtree(const Node& node) { return node.Get<SpriteMask>() || node.Get<Armature>(); }

std::vector<Ref<IKiruUnit>> SortedBackToFront(std::vector<Ref<IKiruUnit>> units,
                                              const std::function<float(const IKiruUnit&)>& height) {
  std::vector<std::pair<float, Ref<IKiruUnit>>> keyed;
  keyed.reserve(units.size());
  // Each height is worked out once, so the keys cannot change during the sort.
  for (const Ref<IKiruUnit>& unit : units) keyed.emplace_back(height(*unit), unit);
  std::ranges::stable_sort(keyed, std::greater{}, [](const auto& entry) { return entry.first; });
  std::ranges::transform(keyed, units.begin(), [](const auto& entry) { return entry.second; });
  return units;
}

void SetSpriteMaskInteraction(Node& root, MaskInteraction interaction) {
  for (const auto& sprite : root.GetAllInChildren<SpriteRenderer>(Include::Inactive)) {
    sprite->SetMaskInteraction(interaction);
  }
}

}  // namespace kiru
