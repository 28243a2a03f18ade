#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/pack.h"
#include "engine/core/data.h"
#include "engine/core/global.h"
#include "engine/core/object.h"

namespace kiru {

// Something loaded by path. A class of asset declares where it comes from and how it is made:
//
//   static constexpr PackKind kPackKind = PackKind::Sprite;
//   static Owned<Sprite> Load(std::string_view path, std::string_view bytes);  // may give null
class Asset : public Object {
 public:
  // Normalised; empty for an asset made while the game runs.
  const std::string& Path() const { return path_; }
  // The path's last step, in lower case.
  std::string_view Name() const { return std::string_view(path_).substr(path_.rfind('/') + 1); }

 private:
  friend class AssetLibrary;
  std::string path_;
};

// A YAML file or a table, as it was written.
class Document : public Asset {
 public:
  static constexpr PackKind kPackKind = PackKind::Document;
  static Owned<Document> Load(std::string_view, std::string_view bytes) {
    return Create<Document>(Data::Decode(bytes));
  }

  explicit Document(Data root) : root_(std::move(root)) {}
  const Data& Root() const { return root_; }

 private:
  Data root_;
};

// Loads assets from the pack on first use and keeps them for the run.
class AssetLibrary : public Object {
 public:
  void Mount(Pack pack) { pack_ = std::move(pack); }
  const Pack& GetPack() const { return pack_; }

  // Empty when there is no such asset. Paths ignore case, and one path always gives the same object.
  template <std::derived_from<Asset> T>
  Ref<T> Load(std::string_view path) {
    const Loader load = [](std::string_view at, std::string_view bytes) -> Owned<Asset> {
      return T::Load(at, bytes);
    };
    return static_cast<T*>(LoadAs(typeid(T), T::kPackKind, path, load));
  }

  // Throws when there is no such asset.
  template <std::derived_from<Asset> T>
  Ref<T> Require(std::string_view path) {
    const Ref<T> asset = Load<T>(path);
    if (!asset) Fail("there is no {} at '{}'", TypeName(typeid(T)), path);
    return asset;
  }

  // Every T under a folder, or every part of a drawing, in the order in which they were baked.
  template <std::derived_from<Asset> T>
  std::vector<Ref<T>> LoadAll(std::string_view folder) {
    std::string prefix(folder);
    if (!prefix.ends_with('/')) prefix += '/';
    std::vector<Ref<T>> assets;
    for (const std::string& path : pack_.List(T::kPackKind, prefix)) {
      if (const Ref<T> asset = Load<T>(path)) assets.push_back(asset);
    }
    return assets;
  }

  // Keeps an asset made while the game runs, such as a photo, until someone calls its Destroy.
  template <std::derived_from<Asset> T>
  Ref<T> Adopt(Owned<T> asset) {
    const Ref<T> handle = asset;
    std::erase_if(adopted_, [](const Owned<Asset>& kept) { return !kept->IsAlive(); });
    adopted_.push_back(std::move(asset));
    return handle;
  }

 private:
  using Loader = Owned<Asset> (*)(std::string_view path, std::string_view bytes);
  Asset* LoadAs(std::type_index type, PackKind kind, std::string_view path, Loader load);
  void OnDestroy() override;

  Pack pack_;
  std::unordered_map<std::type_index, std::unordered_map<std::string, Owned<Asset>>> loaded_;
  std::vector<Owned<Asset>> adopted_;
};

inline AssetLibrary& Assets() { return Global<AssetLibrary>(); }

}  // namespace kiru
