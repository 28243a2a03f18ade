#pragma once

#include <GLES3/gl3.h>

#include <climits>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/draw_list.h"

namespace kiru {

class Texture;

// The graphics card's copies of textures. A copy is made when its texture is first drawn, and filled a band
// of rows at a time, with only the bands that a draw reads from; it is dropped when its texture has gone or
// has long been out of use, and beyond the budget, the copies least lately drawn are dropped at once. What a
// cover over the whole view hides counts as drawn for that, but not as drawn in the frame: it is what shows
// when the cover lifts, so its copies are made and filled ahead, a little in each frame, where the budget has
// room for them without dropping what was drawn or hidden within the last second, unless they were dropped
// for room before.
class GlTextures {
 public:
  // What one draw reads from its texture: the texture coordinates of the triangles' corners.
  struct Reads {
    std::span<const Vertex> vertices;
    std::span<const uint32_t> indices;
  };

  // Idle copies are kept for a long while within the budget of what the card holds.
  static constexpr size_t kBudgetBytes = size_t{64} << 20;

  explicit GlTextures(size_t budgetBytes = kBudgetBytes) : budgetBytes_(budgetBytes) {}
  GlTextures(const GlTextures&) = delete;
  GlTextures& operator=(const GlTextures&) = delete;
  ~GlTextures();

  // Before each picture: hands over every band that it reads from, so that no texture is written to while
  // the driver still has draws to make from it, which it would have to finish first; then some of what it
  // hides.
  void Prepare(const DrawList& list);
  // Makes the texture current on the unit. A copy that is up to date is used as it stands, with the bands
  // that `Prepare` handed over; any other is handed over whole.
  void Bind(int unit, const Texture& texture);
  // After each picture.
  void DropIdle();

  // What the graphics card holds for the textures, in bytes: the whole of each, however much is handed over.
  size_t Bytes() const;
  // How many bands of the texture are handed over and up to date.
  int BandsHeld(const Texture& texture) const;

  // How much of what a cover hides is readied in one frame: the storage of one texture, which the driver
  // takes and clears whole, and so many bands.
  static constexpr int kHiddenBandsPerFrame = 16;

 private:
  struct Copy {
    GLuint name = 0;
    int revision = -1;
    int width = -1;
    int height = -1;
    int lastFrame = 0;  // in which it was drawn
    int lastSeen = 0;   // in which it was drawn or hidden
    size_t bytes = 0;   // of its storage
    // Which bands have been handed over, and how many are still to go.
    std::vector<bool> bands;
    int bandsToGo = 0;
  };

  // Binds the texture's copy on the active unit, made up to date, with bands [first, last] handed over, or
  // all of them if it was not up to date and `whole`.
  void Ready(const Texture& texture, int first, int last, bool whole);
  void Renew(const Texture& texture, Copy& copy);
  // Readies some of what the cover hides, in the order in which it would have been painted.
  void ReadyHidden(std::span<const DrawList::HiddenRead> reads);
  // Drops the copies least lately drawn or hidden, but none that the current frame drew, nor any drawn or
  // hidden in frame `seenBefore` or later, until `bytes` more fit in the budget, or until it has dropped
  // `mostDropped`.
  void MakeRoom(size_t bytes, int mostDropped = INT_MAX, int seenBefore = INT_MAX);
  // Hands over at most `mostBands` of bands [firstBand, lastBand], and says how many it handed over.
  int HandOver(const Texture& texture, Copy& copy, int firstBand, int lastBand, int mostBands = INT_MAX);

  size_t budgetBytes_;
  std::unordered_map<ObjectId, Copy> copies_;
  // The textures whose copies were dropped for room, until they are drawn again: what is only hidden does not
  // bring them back, or the pages of what a cover hides for long, as a venue under a game's own screen, would
  // be made again whenever there was room, only to be dropped for what is drawn.
  std::unordered_set<ObjectId> givenUp_;
  // Where a band of a page is unpacked on its way to the card, kept from one to the next.
  std::vector<uint8_t> unpacked_;
};

}  // namespace kiru
