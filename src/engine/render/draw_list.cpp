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

// How far inside the view an edge may lie and still count as covering it: well under half a pixel of any
// picture we draw, so every pixel's centre is covered.
constexpr float kCoverSlack = 1e-4f;

// How far inside a cover a polygon must lie to count as hidden. The rasterizer rounds corners to a small
// fraction of a pixel, so one that merely touches the cover's edge could keep a pixel the cover misses. In
// view units, where a pass is 2 wide: half a pixel of a pass 4000 pixels wide, an eighth of one 1000 wide and
// a fortieth of one 200 wide, still several times the 1/256 of a pixel to which the software renderer rounds.
constexpr float kHiddenMargin = 2.5e-4f;
// The least share of the view a cover's box takes: what is smaller hides too little to pay for the search.
constexpr float kSmallestCover = 1.f / 32;
// How far from the view's middle a cover's corners may lie. The graphics card cuts a polygon at the edge of
// the view in floats, true to a share of the polygon's size, and this keeps that share well under the margin.
constexpr float kFarthestCover = 4;

glm::dvec2 Position(Vec2 point) { return point; }
glm::dvec2 Position(const Vertex& vertex) { return vertex.position; }

double Cross(glm::dvec2 a, glm::dvec2 b) { return a.x * b.y - a.y * b.x; }

// Whether every point lies at least `margin` inside the convex polygon; a negative margin lets them lie that
// far outside. Worked in double, as a short edge's direction is lost in the rounding of its corners' floats.
template <typename Points>
bool AllInside(std::span<const Vertex> polygon, const Points& points, double margin) {
  double area = 0;
  for (size_t i = 0; i < polygon.size(); ++i)
    area += Cross(Position(polygon[i]), Position(polygon[(i + 1) % polygon.size()]));
  if (area == 0) return false;
  const double turn = area > 0 ? 1 : -1;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const glm::dvec2 from = Position(polygon[i]);
    const glm::dvec2 edge = Position(polygon[(i + 1) % polygon.size()]) - from;
    const double length = glm::length(edge);
    if (length == 0) continue;
    for (const auto& point : points) {
      if (turn * Cross(edge, Position(point) - from) / length < margin) return false;
    }
  }
  return true;
}

// Whether the convex polygon covers the whole view, from (-1, -1) to (1, 1).
bool CoversView(std::span<const Vertex> corners) {
  return AllInside(corners, std::array{Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}, -kCoverSlack);
}

Rect BoxOf(std::span<const Vertex> corners) {
  Rect box{corners.front().position, corners.front().position};
  for (const Vertex& corner : corners)
    box = {glm::min(box.min, corner.position), glm::max(box.max, corner.position)};
  return box;
}

bool FillsPicture(const Rect& viewport) {
  return viewport.min.x <= 0 && viewport.min.y <= 0 && viewport.max.x >= 1 && viewport.max.y >= 1;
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
  passFirstPolygon_ = 0;
  anyHidden_ = false;
  passes_.clear();
  batches_.clear();
  maskSets_.clear();
  hiddenReads_.clear();
  polygons_.clear();
  vertices_.clear();
  indices_.clear();
}

void DrawList::BeginPass(const Rect& viewport, std::optional<Color> clear) {
  passes_.push_back({viewport, clear, batches_.size(), 0});
  passFirstPolygon_ = polygons_.size();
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
  if (state.opaque) {
    const Vec2 shown = glm::min(high, Vec2(1)) - glm::max(low, Vec2(-1));
    if (CoversView(corners))
      DropWhatIsCovered();
    else if (shown.x * shown.y / 4 >= kSmallestCover &&  // The view is 2 by 2.
             std::max({-low.x, -low.y, high.x, high.y}) <= kFarthestCover)
      DropWhatLiesUnder(corners, low, high);
  }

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

void DrawList::DropWhatIsCovered() {
  const bool wholePicture = FillsPicture(passes_.back().viewport);
  const uint32_t firstDropped = wholePicture ? 0 : static_cast<uint32_t>(passes_.back().firstBatch);
  // A pass's polygons come after those of the passes before it, and go into its own batches only.
  const auto dropped =
      std::ranges::find_if(polygons_, [&](const Polygon& polygon) { return polygon.batch >= firstDropped; });
  for (auto polygon = dropped; polygon != polygons_.end(); ++polygon) {
    const Texture* texture = batches_[polygon->batch].state.texture;
    if (!texture || polygon->vertexCount == 0) continue;
    HiddenRead read{texture, 1, 0};
    for (const Vertex& corner : Vertices().subspan(polygon->firstVertex, polygon->vertexCount)) {
      read.top = std::min(read.top, corner.uv.y);
      read.bottom = std::max(read.bottom, corner.uv.y);
    }
    hiddenReads_.push_back(read);
  }
  if (dropped != polygons_.end()) vertices_.resize(dropped->firstVertex);
  polygons_.erase(dropped, polygons_.end());
  batches_.resize(firstDropped);
  if (wholePicture) passes_.erase(passes_.begin(), std::prev(passes_.end()));
  passes_.back().firstBatch = firstDropped;
  passes_.back().batchCount = 0;
  passes_.back().covered = true;
  passFirstPolygon_ = polygons_.size();
  for (auto& row : topBatch_) row.fill(firstDropped);
}

// The grid is left as it was: what a hidden polygon kept from joining an earlier batch stays kept, so the
// batches, and the order in which what remains is painted, are those the list would have without dropping.
void DrawList::DropWhatLiesUnder(std::span<const Vertex> cover, Vec2 low, Vec2 high) {
  const Rect box{low + kHiddenMargin, high - kHiddenMargin};
  for (size_t i = passFirstPolygon_; i < polygons_.size(); ++i) {
    Polygon& polygon = polygons_[i];
    if (polygon.vertexCount == 0) continue;
    const std::span corners = Vertices().subspan(polygon.firstVertex, polygon.vertexCount);
    const Rect under = BoxOf(corners);
    if (under.min.x < box.min.x || under.min.y < box.min.y || under.max.x > box.max.x ||
        under.max.y > box.max.y || !AllInside(cover, corners, kHiddenMargin))
      continue;
    batches_[polygon.batch].indexCount -= 3 * (polygon.vertexCount - 2);
    polygon.vertexCount = 0;
    anyHidden_ = true;
  }
}

// Takes the hidden polygons out, with their corners and the batches they leave empty, keeping the order of
// the rest.
void DrawList::RemoveHidden() {
  if (!std::exchange(anyHidden_, false)) return;
  constexpr uint32_t kGone = UINT32_MAX;
  // Until the indices are laid out, a batch's first index is free to hold its new place.
  uint32_t kept = 0;
  for (Pass& pass : passes_) {
    const uint32_t first = kept;
    for (size_t i = pass.firstBatch; i < pass.firstBatch + pass.batchCount; ++i)
      batches_[i].firstIndex = batches_[i].indexCount > 0 ? kept++ : kGone;
    pass.firstBatch = first;
    pass.batchCount = kept - first;
  }
  size_t polygonEnd = 0;
  size_t vertexEnd = 0;
  for (const Polygon& polygon : polygons_) {
    if (polygon.vertexCount == 0) continue;
    if (polygon.firstVertex != vertexEnd) {  // Corners only ever move towards the front.
      const auto from = vertices_.begin() + polygon.firstVertex;
      std::copy(from, from + polygon.vertexCount, vertices_.begin() + static_cast<ptrdiff_t>(vertexEnd));
    }
    polygons_[polygonEnd++] = {batches_[polygon.batch].firstIndex, static_cast<uint32_t>(vertexEnd),
                               polygon.vertexCount};
    vertexEnd += polygon.vertexCount;
  }
  polygons_.resize(polygonEnd);
  vertices_.resize(vertexEnd);
  std::erase_if(batches_, [](const Batch& batch) { return batch.indexCount == 0; });
}

void DrawList::Finish() {
  RemoveHidden();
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
