#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/authored.h"
#include "engine/anim/clip.h"

namespace kiru {

class Sprite;

// What all instances of one armature share.
struct Rig {
  struct Display {
    std::string name;
    Ref<Sprite> sprite;
    Vec2 offset{0};  // of the sprite's pivot from the bone's
  };
  struct Bone {
    std::string name;
    size_t parent = 0;
    std::optional<size_t> aim;  // the bone that it turns and stretches to follow
    Vec2 pivot{0};              // in the armature's space, at rest
    std::vector<Display> displays;
    int shown = 0;

    std::optional<int> FindDisplay(std::string_view display) const;
  };

  // Throws, with file and line, on a mistake in the content.
  static Rig Read(const Authored::Source& bones, const Authored::Source& animations);

  std::optional<size_t> FindBone(std::string_view name) const;

  std::vector<Bone> bones;        // the root, then the others as written
  std::vector<size_t> drawOrder;  // back to front
  std::vector<size_t> poseOrder;  // each bone after those that it depends on
  std::vector<Clip> clips;
};

}  // namespace kiru
