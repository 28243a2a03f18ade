#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/affine.h"

namespace kiru {

class Texture;

struct Vertex {
  Vec2 position{};
  Vec2 uv{};           // From the texture's top left.
  uint32_t color = 0;  // From `PackColor`.
};

// Premultiplies `color`, and packs it with red in the lowest byte.
uint32_t PackColor(const Color& color);

// The sprite masks that cut one renderer: it shows where any of them has ink or, with `outside`, where none
// has.
struct MaskSet {
  static constexpr int kCapacity = 4;

  struct Mask {
    const Texture* texture = nullptr;
    Affine viewToUnit;  // Takes the mask's picture to the square from (0, 0), bottom left, to (1, 1).
    Rect uv;
    bool operator==(const Mask&) const = default;
  };

  std::array<Mask, kCapacity> masks{};
  int count = 0;
  bool outside = false;
  bool operator==(const MaskSet&) const = default;
};

// All that has to be equal for two polygons to share a draw call.
struct DrawState {
  static constexpr int kUnmasked = -1;

  const Texture* texture = nullptr;  // None for plain colour.
  int maskSet = kUnmasked;
  bool opaque = false;  // Needs no blending.
  bool operator==(const DrawState&) const = default;
};

// One picture as plain data, ready for a `RenderDevice`: a pass for each camera, a batch for each draw call.
// Positions are in view space, where the pass's viewport reaches from (-1, -1) to (1, 1). It points at
// textures, so it is good for the frame in which it was built. Refilling it allocates nothing once it has
// grown.
class DrawList {
 public:
  struct Pass {
    Rect viewport;  // In fractions of the picture, from the bottom left.
    std::optional<Color> clear;
    size_t firstBatch = 0;
    size_t batchCount = 0;
    // An opaque polygon covers the whole viewport, so nothing under it shows, the clear included.
    bool covered = false;
  };

  struct Batch {
    DrawState state;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };

  // A textured polygon that a cover over the whole view hid, which is likely to show once the cover lifts:
  // its texture, and the rows of it that the polygon reaches, in fractions of its height from the top.
  struct HiddenRead {
    const Texture* texture = nullptr;
    float top = 0;
    float bottom = 0;
  };

  // Filling: `Reset`, then for each pass `BeginPass` and its polygons from back to front, then `Finish`.
  void Reset();
  void BeginPass(const Rect& viewport, std::optional<Color> clear);
  // Gives the value for `DrawState::maskSet`.
  int AddMaskSet(const MaskSet& masks);
  // A convex polygon; one that is out of view is dropped. It joins an earlier batch of the same state
  // whenever it overlaps nothing that is drawn after that batch, so interleaved atlases still make few draw
  // calls. An opaque one paints over every pixel it touches, so if it is large, the polygons of its pass that
  // lie wholly inside it are dropped, and a draw call left with nothing goes too. If it covers the whole
  // view, it hides all its pass drew before it, and the passes before too if its own fills the picture, as a
  // screen over a scene would only paint it twice; what it hid is kept in `HiddenReads`.
  void AddPolygon(const DrawState& state, std::span<const Vertex> corners);
  void Finish();

  std::span<const Pass> Passes() const { return passes_; }
  // Every pass's batches, one pass's after another's.
  std::span<const Batch> AllBatches() const { return batches_; }
  std::span<const Batch> Batches(const Pass& pass) const {
    return std::span(batches_).subspan(pass.firstBatch, pass.batchCount);
  }
  const MaskSet& MaskSetAt(int index) const { return maskSets_[static_cast<size_t>(index)]; }
  // In the order in which they would have been painted.
  std::span<const HiddenRead> HiddenReads() const { return hiddenReads_; }
  std::span<const Vertex> Vertices() const { return vertices_; }
  std::span<const uint32_t> Indices() const { return indices_; }

  bool Uses(const Texture& texture) const;
  size_t DrawCallCount() const { return batches_.size(); }
  size_t PolygonCount() const { return polygons_.size(); }
  // Pixels drawn for each pixel of the picture, clearing aside.
  float Overdraw() const;

 private:
  static constexpr int kColumns = 48;
  static constexpr int kRows = 27;

  struct Polygon {
    uint32_t batch;
    uint32_t firstVertex;
    uint32_t vertexCount;  // 0 once it is found hidden.
  };

  uint32_t ChooseBatch(const DrawState& state, Vec2 low, Vec2 high);
  void DropWhatIsCovered();
  void DropWhatLiesUnder(std::span<const Vertex> cover, Vec2 low, Vec2 high);
  void RemoveHidden();

  std::vector<Pass> passes_;
  std::vector<Batch> batches_;
  std::vector<MaskSet> maskSets_;
  std::vector<Polygon> polygons_;
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<HiddenRead> hiddenReads_;
  // Where the polygons of the current pass begin, and whether any of them was found hidden.
  size_t passFirstPolygon_ = 0;
  bool anyHidden_ = false;
  // A coarse grid over the viewport: the last batch that draws in each cell.
  std::array<std::array<uint32_t, kColumns>, kRows> topBatch_{};
};

}  // namespace kiru
