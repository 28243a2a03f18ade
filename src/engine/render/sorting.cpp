/*
 * Gives each sorted component the key that decides when it is drawn. A layer is held as its place
 * in one global table of names, so comparing layers compares numbers, and names matter only when a
 * layer is looked up, read or shown.
 */
#include "engine/render/sorting.h"

#include <algorithm>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/scene/node.h"

namespace kiru {
namespace {

constexpr std::string_view kLayersDocument = "sorting_layers";

struct SortingLayerNames {
  std::vector<std::string> names{"Default"};

  SortingLayerNames() {
    const Ref<Document> document = Assets().Load<Document>(kLayersDocument);
    if (!document) return;
    // Listed names follow "Default", which has rank 0: a list of two gets ranks 1 and 2. Without
    // the document, "Default" is the only layer.
    for (const Data& name : document->Root().At("sortingLayers").Items()) names.push_back(name.Text());
  }
};

struct SortSerials {
  uint64_t last = 0;
};

}  // namespace

SortingLayer SortingLayer::Named(std::string_view name) {
  const auto& names = Global<SortingLayerNames>().names;
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) Fail("there is no sorting layer '{}'", name);
  SortingLayer layer;
  layer.rank_ = static_cast<int>(found - names.begin());
  return layer;
}

const std::string& SortingLayer::Name() const { return Global<SortingLayerNames>().names.at(rank_); }

void Read(const Data& data, const ReadContext&, SortingLayer& out) {
  const auto& names = Global<SortingLayerNames>().names;
  // Checked here as well as in Named, so that the failure is raised through the data that holds
  // the name.
  if (std::ranges::find(names, data.Text()) == names.end()) {
    data.Fail("'{}' is not listed in {}.yaml", data.Text(), kLayersDocument);
  }
  out = SortingLayer::Named(data.Text());
}

SortKey Sorted::GetSortKey() const {
  // The lesser key goes first, so z is negated: z 5 gives -5 and is drawn before z 1, which gives
  // -1.
  return {sortingLayer_, sortingOrder_, -GetNode().Position().z, serial_};
}

void Sorted::Describe(Fields& fields) {
  fields("order", sortingOrder_);
  fields("sortingLayer", sortingLayer_);
}

// Counts from 1 and stays fixed after set-up, so that components equal in all else keep their
// order.
void Sorted::SetUp() { serial_ = ++Global<SortSerials>().last; }

void SortingGroup::OnEnable() { Global<ActiveList<SortingGroup>>().Add(*this, slot_); }
void SortingGroup::OnDisable() { Global<ActiveList<SortingGroup>>().Remove(slot_); }

}  // namespace kiru
