#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/clipping.h"

namespace kiru {
namespace {

int CellAt(float viewCoordinate, int cells) {
  const float share = (std::clamp(viewCoordinate, -1.f, 1.f) + 1) / 2;
  return std::min(static_cast<int>(share * static_cast<float>(cells)), cells - 1);
}

}  // namespace

uint32_t PackColor(const Color& color) {
  const auto byte = [](float channel) {
    return static_cast<uint32_t>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f);
  };
  const float alpha = std::clamp(color.a, 0.f, 1.f);
  return byte(color.r * alpha) | byte(color.g * alpha) << 8 | byte(color.b * alpha) << 16 | byte(alpha) << 24;
}

void DrawList::Reset() {
  passes_.clear();
  batches_.clear();
  maskSets_.clear();
  polygons_.clear();
  vertices_.clear();
  indices_.clear();
}

void DrawList::BeginPass(const Rect& viewport, std::optional<Color> clear) {
  passes_.push_back({viewport, clear, batches_.size(), 0});
  for (auto& row : topBatch_) row.fill(static_cast<uint32_t>(batches_.size()));
}

int DrawList::AddMaskSet(const MaskSet& masks) {
  if (maskSets_.empty() || maskSets_.back() != masks) maskSets_.push_back(masks);
  return static_cast<int>(maskSets_.size()) - 1;
}

void DrawList::AddPolygon(const DrawState& state, std::span<const Vertex> corners) {
  if (corners.size() < 3) return;
  Vec2 low = corners.front().position;
  Vec2 high = low;
  for (const Vertex& corner : corners) {
    if (!std::isfinite(corner.position.x + corner.position.y)) return;
    low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
    high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
  }
  const bool inView = low.x < 1 && low.y < 1 && high.x > -1 && high.y > -1;
  if (!inView || low.x == high.x || low.y == high.y) return;

  const uint32_t batch = ChooseBatch(state, low, high);
  const auto count = static_cast<uint32_t>(corners.size());
  batches_[batch].indexCount += 3 * (count - 2);
  polygons_.push_back({batch, static_cast<uint32_t>(vertices_.size()), count});
  vertices_.insert(vertices_.end(), corners.begin(), corners.end());
}

uint32_t DrawList::ChooseBatch(const DrawState& state, Vec2 low, Vec2 high) {
  const int left = CellAt(low.x, kColumns);
  const int right = CellAt(high.x, kColumns) + 1;
  const std::span rows(topBatch_.begin() + CellAt(low.y, kRows),
                       topBatch_.begin() + CellAt(high.y, kRows) + 1);

  uint32_t batch = 0;
  for (const auto& row : rows)
    batch = std::max(batch, *std::max_element(row.begin() + left, row.begin() + right));
  while (batch < batches_.size() && batches_[batch].state != state) ++batch;
  if (batch == batches_.size()) {
    batches_.push_back({state});
    ++passes_.back().batchCount;
  }
  for (auto& row : rows) std::fill(row.begin() + left, row.begin() + right, batch);
  return batch;
}

void DrawList::Finish() {
  // A frame can never need more batches than it has polygons. Room for as many keeps a frame whose pictures
  // merely overlap in a new way from growing the list: only drawing more than ever before allocates.
  batches_.reserve(polygons_.size());
  uint32_t total = 0;
  for (Batch& batch : batches_) {
    batch.firstIndex = total;
    total += std::exchange(batch.indexCount, 0);
  }
  indices_.resize(total);
  for (const Polygon& polygon : polygons_) {
    Batch& batch = batches_[polygon.batch];
    for (uint32_t corner = 2; corner < polygon.vertexCount; ++corner) {
      uint32_t* triangle = &indices_[batch.firstIndex + batch.indexCount];
      triangle[0] = polygon.firstVertex;
      triangle[1] = polygon.firstVertex + corner - 1;
      triangle[2] = polygon.firstVertex + corner;
      batch.indexCount += 3;
    }
  }
}

bool DrawList::Uses(const Texture& texture) const {
  return std::ranges::any_of(batches_, [&](const Batch& batch) { return batch.state.texture == &texture; });
}

float DrawList::Overdraw() const {
  const Rect view{{-1, -1}, {1, 1}};
  float total = 0;
  auto pass = passes_.begin();
  for (const Polygon& polygon : polygons_) {
    while (polygon.batch >= pass->firstBatch + pass->batchCount) ++pass;
    ClippedPolygon visible(Vertices().subspan(polygon.firstVertex, polygon.vertexCount));
    visible.KeepInside(view);
    const Vec2 share = pass->viewport.Size() / view.Size();
    total += visible.Area() * share.x * share.y;
  }
  return total;
}

}  // namespace kiru
