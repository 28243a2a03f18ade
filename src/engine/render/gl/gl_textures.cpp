#include "engine/render/gl/gl_textures.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/assets/texture.h"
#include "engine/core/clock.h"

namespace kiru {
namespace {

// Idle copies are kept for a long while within the budget. Beyond it, those least lately drawn go at once,
// before a new one takes its storage and after each picture, until it is met or only what the current frame
// drew is left.
constexpr size_t kBudgetBytes = size_t{64} << 20;
constexpr int kLongIdleFrames = 60 * Clock::kFramesPerSecond;

// The bands that the texture coordinates reach, with the rows on either side that linear filtering reads.
std::pair<int, int> BandsRead(const GlTextures::Reads& reads, int height) {
  float top = 1;
  float bottom = 0;
  for (const uint32_t index : reads.indices) {
    const float v = reads.vertices[index].uv.y;
    top = std::min(top, v);
    bottom = std::max(bottom, v);
  }
  if (top > bottom) return {0, -1};
  const float rows = static_cast<float>(height);
  const int first = std::clamp(static_cast<int>(std::floor(top * rows - 0.5f)) - 1, 0, height - 1);
  const int last = std::clamp(static_cast<int>(std::ceil(bottom * rows + 0.5f)) + 1, 0, height - 1);
  return {first / Texture::kBandRows, last / Texture::kBandRows};
}

}  // namespace

GlTextures::~GlTextures() {
  for (const auto& [id, copy] : copies_) glDeleteTextures(1, &copy.name);
}

void GlTextures::Prepare(const DrawList& list) {
  glActiveTexture(GL_TEXTURE0);
  for (const DrawList::Pass& pass : list.Passes()) {
    for (const DrawList::Batch& batch : list.Batches(pass)) {
      const DrawState& state = batch.state;
      if (state.maskSet != DrawState::kUnmasked) {
        const MaskSet& masks = list.MaskSetAt(state.maskSet);
        for (int i = 0; i < masks.count; ++i)
          Ready(*masks.masks[static_cast<size_t>(i)].texture, 0, -1, /*whole=*/true);
      }
      if (!state.texture) continue;
      const Reads reads{list.Vertices(), list.Indices().subspan(batch.firstIndex, batch.indexCount)};
      const auto [first, last] = BandsRead(reads, state.texture->Height());
      Ready(*state.texture, first, last, /*whole=*/false);
    }
  }
}

void GlTextures::Bind(int unit, const Texture& texture) {
  glActiveTexture(GL_TEXTURE0 + unit);
  Ready(texture, 0, -1, /*whole=*/true);
}

void GlTextures::Ready(const Texture& texture, int first, int last, bool whole) {
  Copy& copy = copies_[texture.Id()];
  if (copy.name == 0) glGenTextures(1, &copy.name);
  glBindTexture(GL_TEXTURE_2D, copy.name);
  copy.lastFrame = Time().FrameCount();
  if (copy.revision != texture.Revision()) {
    Renew(texture, copy);
    if (whole) std::tie(first, last) = std::pair{0, texture.BandCount() - 1};
  }
  if (copy.bandsToGo > 0) HandOver(texture, copy, first, last);
}

// Storage for the whole texture, which the driver takes and clears at once.
void GlTextures::Renew(const Texture& texture, Copy& copy) {
  if (copy.width != texture.Width() || copy.height != texture.Height()) {
    // What the card gives up first lowers the peak, which would otherwise hold the old place and the new.
    copy.bytes = 0;
    MakeRoom(size_t{4} * texture.Width() * texture.Height());
    glBindTexture(GL_TEXTURE_2D, copy.name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    copy.width = texture.Width();
    copy.height = texture.Height();
    copy.bytes = size_t{4} * copy.width * copy.height;
  }
  copy.revision = texture.Revision();
  copy.bands.assign(static_cast<size_t>(texture.BandCount()), false);
  copy.bandsToGo = texture.BandCount();
}

void GlTextures::HandOver(const Texture& texture, Copy& copy, int firstBand, int lastBand) {
  for (int band = firstBand; band <= lastBand; ++band) {
    if (copy.bands[static_cast<size_t>(band)]) continue;
    const std::span<const uint8_t> rgba = texture.Band(band, unpacked_);
    const int top = band * Texture::kBandRows;
    // BGRA textures would be faster on Mesa 22's software renderer, but its fast path blends them wrongly in
    // a window. The driver has taken its own copy when this returns.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, texture.Width(),
                    std::min(Texture::kBandRows, texture.Height() - top), GL_RGBA, GL_UNSIGNED_BYTE,
                    rgba.data());
    copy.bands[static_cast<size_t>(band)] = true;
    --copy.bandsToGo;
  }
}

size_t GlTextures::Bytes() const {
  size_t bytes = 0;
  for (const auto& [id, copy] : copies_) bytes += copy.bytes;
  return bytes;
}

void GlTextures::DropIdle() {
  const int oldestKept = Time().FrameCount() - kLongIdleFrames;
  std::erase_if(copies_, [oldestKept](const auto& entry) {
    const auto& [id, copy] = entry;
    if (id.IsAlive() && copy.lastFrame >= oldestKept) return false;
    glDeleteTextures(1, &copy.name);
    return true;
  });
  // One at a time, so that the cost of giving back a place's pages is spread over the frames that follow it.
  MakeRoom(0, 1);
}

void GlTextures::MakeRoom(size_t bytes, int mostDropped) {
  size_t held = Bytes();
  if (held + bytes <= kBudgetBytes) return;
  const int now = Time().FrameCount();
  std::vector<std::pair<int, ObjectId>> idle;
  for (const auto& [id, copy] : copies_) {
    if (copy.lastFrame < now && copy.bytes > 0) idle.emplace_back(copy.lastFrame, id);
  }
  std::ranges::sort(idle, {}, &std::pair<int, ObjectId>::first);
  for (const auto& [lastFrame, id] : idle) {
    if (held + bytes <= kBudgetBytes || mostDropped-- == 0) break;
    const auto found = copies_.find(id);
    held -= found->second.bytes;
    glDeleteTextures(1, &found->second.name);
    copies_.erase(found);
  }
}

}  // namespace kiru
