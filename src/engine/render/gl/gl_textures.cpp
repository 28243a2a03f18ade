#include "engine/render/gl/gl_textures.h"

#include "engine/assets/texture.h"
#include "engine/core/clock.h"

namespace kiru {
namespace {

// Idle copies are kept for a long while within the budget, and for a short one beyond it.
constexpr size_t kBudgetBytes = size_t{64} << 20;
constexpr int kLongIdleFrames = 60 * Clock::kFramesPerSecond;
constexpr int kShortIdleFrames = 2 * Clock::kFramesPerSecond;

}  // namespace

GlTextures::~GlTextures() {
  for (const auto& [id, copy] : copies_) glDeleteTextures(1, &copy.name);
}

void GlTextures::Bind(int unit, const Texture& texture) {
  Copy& copy = copies_[texture.Id()];
  if (copy.name == 0) glGenTextures(1, &copy.name);
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, copy.name);
  copy.lastFrame = Time().FrameCount();
  if (copy.revision != texture.Revision()) Upload(texture, copy);
}

void GlTextures::Upload(const Texture& texture, Copy& copy) {
  const std::span<const uint8_t> rgba = texture.Pixels(unpacked_);
  // BGRA textures would be faster on Mesa 22's software renderer, but its fast path blends them wrongly in a
  // window. The driver has taken its own copy when this returns.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               rgba.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  copy.revision = texture.Revision();
  copy.bytes = rgba.size();
}

void GlTextures::DropIdle() {
  size_t bytes = 0;
  for (const auto& [id, copy] : copies_) bytes += copy.bytes;
  const int oldestKept = Time().FrameCount() - (bytes > kBudgetBytes ? kShortIdleFrames : kLongIdleFrames);
  std::erase_if(copies_, [oldestKept](const auto& entry) {
    const auto& [id, copy] = entry;
    if (id.IsAlive() && copy.lastFrame >= oldestKept) return false;
    glDeleteTextures(1, &copy.name);
    return true;
  });
}

}  // namespace kiru
