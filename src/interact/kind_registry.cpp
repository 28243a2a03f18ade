/*
 * Looks up the factory for a behaviour or a view and calls it, failing loudly for a kind that was
 * not added.
 */
#include "interact/kind_registry.h"

#include "engine/core/global.h"

namespace kiru {

Owned<IKiruUnit> KindRegistry::Wrap(Owned<IKiruUnit> inner, int behaviourId) const {
  const auto found = behaviours_.find(KeyOf(behaviourId));
  // Fail has to throw here, since the next line would otherwise dereference end().
  if (found == behaviours_.end()) Fail("behaviour {} is of no known kind", behaviourId);
  return found->second(std::move(inner), behaviourId);
}

Owned<IKiruView> KindRegistry::MakeView(Ref<Node> parent, const kiruAssetItem& asset) const {
  const auto found = views_.find(static_cast<EKiruViewType>(asset.assetType));
  if (found == views_.end()) Fail("asset {} has no known kind of view", asset.id);
  return found->second(parent, asset);
}

KindRegistry& Kinds() { return Global<KindRegistry>(); }

}  // namespace kiru
