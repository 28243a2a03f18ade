#pragma once

#include <concepts>
#include <map>
#include <string>
#include <string_view>

#include "engine/assets/sprite.h"
#include "engine/core/error.h"
#include "framework/app/assetbundle_module.h"

namespace kiru {

// The pictures of one resource folder, each loaded by its name on first use and kept under a key of the
// owner's: the name itself, or an id that stands for it. A name with no picture is a mistake of the content.
//
//   SpriteCache<int> juices{"images/kiruscene/lawn/"};
//   spJuice->SetSprite(juices.Get(fruit, "Cao_shiwu_57"));
template <class Key = std::string>
class SpriteCache {
 public:
  explicit SpriteCache(std::string_view folder) : folder_(folder) {}

  Ref<Sprite> Get(const Key& key, std::string_view name) {
    Ref<Sprite>& sprite = sprites_[key];
    if (!sprite) {
      const std::string path = folder_ + std::string(name);
      sprite = AssetbundleModule::LoadAsset<Sprite>(path);
      if (!sprite) Fail("there is no picture '{}'", path);
    }
    return sprite;
  }
  Ref<Sprite> Get(std::string_view name) requires std::same_as<Key, std::string> {
    return Get(std::string(name), name);
  }

 private:
  std::string folder_;
  std::map<Key, Ref<Sprite>> sprites_;
};

}  // namespace kiru
