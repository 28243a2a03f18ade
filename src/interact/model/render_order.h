#pragma once

#include <functional>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

// The steps that every ReOrder is made of. Each takes the last number used and gives the new last number.
namespace kiru {

class IKiruUnit;
class SpriteMask;

// The sprites, armatures and other renderers on this one node.
int NumberRenderers(const Node& node, int order);
// The mask's back, the active sprites under it, then its front.
int ReorderSpriteMaskRoot(SpriteMask& mask, int order);
// Each unit in turn, saving its range.
int ReOrderUnits(const std::vector<Ref<IKiruUnit>>& units, int order);

// Where an ordering walk stops descending: at a mask or an armature.
bool OrdersItsOwnSubtree(const Node& node);

// Greatest height first, so that what stands lower on the screen is drawn in front. Ties keep their order.
std::vector<Ref<IKiruUnit>> SortedBackToFront(std::vector<Ref<IKiruUnit>> units,
                                              const std::function<float(const IKiruUnit&)>& height);

// For every sprite on and below the node.
void SetSpriteMaskInteraction(Node& root, MaskInteraction interaction);

}  // namespace kiru
