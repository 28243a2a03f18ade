#include "engine/render/gl/gl_textures.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/assets/texture.h"
#include "engine/core/clock.h"

namespace kiru {
namespace {

// Beyond the budget, the copies least lately drawn go at once, before a new one takes its storage and after
// each picture, until it is met or only what the current frame drew is left.
constexpr int kLongIdleFrames = 60 * Clock::kFramesPerSecond;

// The bands between two texture coordinates, with the rows on either side that linear filtering reads.
std::pair<int, int> BandsBetween(float top, float bottom, int height) {
  if (top > bottom) return {0, -1};
  const float rows = static_cast<float>(height);
  const int first = std::clamp(static_cast<int>(std::floor(top * rows - 0.5f)) - 1, 0, height - 1);
  const int last = std::clamp(static_cast<int>(std::ceil(bottom * rows + 0.5f)) + 1, 0, height - 1);
  return {first / Texture::kBandRows, last / Texture::kBandRows};
}

// The bands that the texture coordinates reach.
std::pair<int, int> BandsRead(const GlTextures::Reads& reads, int height) {
  float top = 1;
  float bottom = 0;
  for (const uint32_t index : reads.indices) {
    const float v = reads.vertices[index].uv.y;
    top = std::min(top, v);
    bottom = std::max(bottom, v);
  }
  return BandsBetween(top, bottom, height);
}

}  // namespace

GlTextures::~GlTextures() {
  for (const auto& [id, copy] : copies_) glDeleteTextures(1, &copy.name);
}

void GlTextures::Prepare(const DrawList& list) {
  // Everything that the picture draws is in use before any of it is readied, so that making room for one
  // copy never drops another that the picture goes on to draw, which would only be made again.
  const int now = Time().FrameCount();
  const auto inUse = [&](const Texture& texture) {
    if (const auto found = copies_.find(texture.Id()); found != copies_.end())
      found->second.lastFrame = found->second.lastSeen = now;
  };
  for (const DrawList::Pass& pass : list.Passes()) {
    for (const DrawList::Batch& batch : list.Batches(pass)) {
      if (batch.state.texture) inUse(*batch.state.texture);
      if (batch.state.maskSet == DrawState::kUnmasked) continue;
      const MaskSet& masks = list.MaskSetAt(batch.state.maskSet);
      for (int i = 0; i < masks.count; ++i) inUse(*masks.masks[static_cast<size_t>(i)].texture);
    }
  }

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
  ReadyHidden(list.HiddenReads());
}

void GlTextures::ReadyHidden(std::span<const DrawList::HiddenRead> reads) {
  const int now = Time().FrameCount();
  for (const DrawList::HiddenRead& read : reads) {
    if (const auto found = copies_.find(read.texture->Id()); found != copies_.end())
      found->second.lastSeen = now;
  }
  int bandsLeft = kHiddenBandsPerFrame;
  bool mayMake = true;
  for (const DrawList::HiddenRead& read : reads) {
    if (bandsLeft == 0) return;
    const Texture& texture = *read.texture;
    auto found = copies_.find(texture.Id());
    if (found == copies_.end() || found->second.revision != texture.Revision()) {
      if (!mayMake || (found == copies_.end() && givenUp_.contains(texture.Id()))) continue;
      mayMake = false;
      const bool resized = found == copies_.end() || found->second.width != texture.Width() ||
                           found->second.height != texture.Height();
      if (resized) {
        // What is only hidden never goes beyond the budget, nor takes the place of what was drawn or hidden
        // within the last second, which the next frames might only make again.
        const size_t bytes = size_t{4} * texture.Width() * texture.Height();
        const size_t held = found == copies_.end() ? 0 : found->second.bytes;
        MakeRoom(bytes, INT_MAX, now - Clock::kFramesPerSecond);
        if (Bytes() - held + bytes > budgetBytes_) continue;
      }
      found = copies_.try_emplace(texture.Id()).first;
      Copy& copy = found->second;
      if (copy.name == 0) glGenTextures(1, &copy.name);
      glBindTexture(GL_TEXTURE_2D, copy.name);
      copy.lastSeen = now;
      Renew(texture, copy);
    }
    Copy& copy = found->second;
    if (copy.bandsToGo == 0) continue;
    const auto [first, last] = BandsBetween(read.top, read.bottom, texture.Height());
    glBindTexture(GL_TEXTURE_2D, copy.name);
    bandsLeft -= HandOver(texture, copy, first, last, bandsLeft);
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
  copy.lastFrame = copy.lastSeen = Time().FrameCount();
  if (!givenUp_.empty()) givenUp_.erase(texture.Id());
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

int GlTextures::HandOver(const Texture& texture, Copy& copy, int firstBand, int lastBand, int mostBands) {
  int handed = 0;
  for (int band = firstBand; band <= lastBand && handed < mostBands; ++band) {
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
    ++handed;
  }
  return handed;
}

size_t GlTextures::Bytes() const {
  size_t bytes = 0;
  for (const auto& [id, copy] : copies_) bytes += copy.bytes;
  return bytes;
}

int GlTextures::BandsHeld(const Texture& texture) const {
  const auto found = copies_.find(texture.Id());
  if (found == copies_.end() || found->second.revision != texture.Revision()) return 0;
  return texture.BandCount() - found->second.bandsToGo;
}

void GlTextures::DropIdle() {
  const int oldestKept = Time().FrameCount() - kLongIdleFrames;
  std::erase_if(copies_, [oldestKept](const auto& entry) {
    const auto& [id, copy] = entry;
    if (id.IsAlive() && copy.lastSeen >= oldestKept) return false;
    glDeleteTextures(1, &copy.name);
    return true;
  });
  std::erase_if(givenUp_, [](ObjectId id) { return !id.IsAlive(); });
  // One at a time, so that the cost of giving back a place's pages is spread over the frames that follow it.
  MakeRoom(0, 1);
}

void GlTextures::MakeRoom(size_t bytes, int mostDropped, int seenBefore) {
  size_t held = Bytes();
  if (held + bytes <= budgetBytes_) return;
  const int now = Time().FrameCount();
  std::vector<std::pair<int, ObjectId>> idle;
  for (const auto& [id, copy] : copies_) {
    if (copy.lastFrame < now && copy.lastSeen < seenBefore && copy.bytes > 0)
      idle.emplace_back(copy.lastSeen, id);
  }
  std::ranges::sort(idle, {}, &std::pair<int, ObjectId>::first);
  for (const auto& [lastFrame, id] : idle) {
    if (held + bytes <= budgetBytes_ || mostDropped-- == 0) break;
    const auto found = copies_.find(id);
    held -= found->second.bytes;
    glDeleteTextures(1, &found->second.name);
    copies_.erase(found);
    givenUp_.insert(id);
  }
}

}  // namespace kiru
