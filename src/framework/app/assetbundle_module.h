#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_library.h"
#include "engine/core/routine.h"
#include "framework/app/i_module.h"

namespace kiru {

template <class T>
struct AssetRequest {
  Ref<T> asset;
  bool isDone = false;
};

// Loads the tables and the saves when it starts, and resources on demand.
class AssetbundleModule : public IModule {
 public:
  void Start() override;

  // Empty when there is no such resource.
  template <std::derived_from<Asset> T>
  static Ref<T> LoadAsset(std::string_view path) {
    return Assets().Load<T>(path);
  }
  // Every part of a drawing, or everything under a folder.
  template <std::derived_from<Asset> T>
  static std::vector<Ref<T>> LoadAll(std::string_view path) {
    return Assets().LoadAll<T>(path);
  }
  // Done in the next frame.
  template <std::derived_from<Asset> T>
  std::shared_ptr<const AssetRequest<T>> LoadAssetAsync(std::string path) {
    const auto request = std::make_shared<AssetRequest<T>>();
    StartRoutine(*this, LoadRoutine(std::move(path), request));
    return request;
  }

  // True once the tables are loaded.
  bool ifAssetBundleLoaded = false;

 private:
  template <class T>
  static Routine LoadRoutine(std::string path, std::shared_ptr<AssetRequest<T>> request) {
    co_await NextFrame{};
    request->asset = LoadAsset<T>(path);
    request->isDone = true;
  }
};

}  // namespace kiru
