#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"

namespace kiru {

class Texture;

// The graphics card's copies of textures. One is made when its texture is first drawn, and dropped when the
// texture has gone or has long been out of use.
class GlTextures {
 public:
  GlTextures() = default;
  GlTextures(const GlTextures&) = delete;
  GlTextures& operator=(const GlTextures&) = delete;
  ~GlTextures();

  void Bind(int unit, const Texture& texture);
  // After each picture.
  void DropIdle();

 private:
  struct Copy {
    GLuint name = 0;
    int revision = -1;
    int lastFrame = 0;
    size_t bytes = 0;
  };

  void Upload(const Texture& texture, Copy& copy);

  std::unordered_map<ObjectId, Copy> copies_;
  // Where atlas pages are unpacked on their way to the card, kept from one to the next: fresh memory for a
  // page of 16 MB, mapped, cleared and given back each time, cost four times the unpacking.
  std::vector<uint8_t> unpacked_;
};

}  // namespace kiru
