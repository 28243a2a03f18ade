/*
 * Gives each layer name a fixed index at its first use, in one global list that layers and masks
 * share.
 */
#include "engine/scene/layer.h"

#include <algorithm>
#include <deque>

#include "engine/core/data.h"
#include "engine/core/global.h"

namespace kiru {
namespace {

constexpr size_t kMostLayers = 32;

struct LayerNames {
  // Growing a deque at its end leaves its strings in place, so references from Name stay valid.
  std::deque<std::string> names{"Default"};
};

}  // namespace

Layer Layer::Named(std::string_view name) {
  auto& names = Global<LayerNames>().names;
  // An unknown name gets the index names.size(), so a full list still answers for known names.
  const size_t index = std::ranges::find(names, name) - names.begin();
  if (index == kMostLayers) Fail("there is no room for the layer '{}'", name);
  if (index == names.size()) names.emplace_back(name);
  Layer layer;
  layer.index_ = static_cast<uint8_t>(index);
  return layer;
}

const std::string& Layer::Name() const { return Global<LayerNames>().names.at(index_); }

void Read(const Data& data, const ReadContext&, Layer& out) { out = Layer::Named(data.Text()); }

void Read(const Data& data, const ReadContext&, LayerMask& out) {
  if (data.IsScalar()) {
    out = LayerMask::Of(Layer::Named(data.Text()));
    return;
  }
  // Cleared because a mask starts with every bit set; an empty list thus selects nothing.
  out.bits = 0;
  for (const Data& name : data.Items()) out.bits |= Layer::Named(name.Text()).Bit();
}

}  // namespace kiru
