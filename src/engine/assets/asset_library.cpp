/*
 * Looks an asset up by type and normalised path, makes it from the pack's bytes on a miss, and
 * caches it until the library is destroyed.
 */
#include "engine/assets/asset_library.h"

namespace kiru {

Asset* AssetLibrary::LoadAs(std::type_index type, PackKind kind, std::string_view path, Loader load) {
  std::string normal = NormalizePath(path);
  auto& loaded = loaded_[type];
  if (const auto found = loaded.find(normal); found != loaded.end() && found->second->IsAlive()) {
    return found->second.get();
  }
  const auto bytes = pack_.Find(kind, normal);
  Owned<Asset> asset = bytes ? load(normal, *bytes) : nullptr;
  // A failed load is not cached, so the next call tries again.
  if (!asset) return nullptr;
  asset->path_ = normal;
  return (loaded[std::move(normal)] = std::move(asset)).get();
}

void AssetLibrary::OnDestroy() {
  adopted_.clear();
  loaded_.clear();
}

}  // namespace kiru
