#include "engine/render/damage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "engine/assets/texture.h"

namespace kiru {
namespace {

// Past this share of the picture, drawing the damage costs as much as drawing all.
constexpr float kMostDamagedShare = 0.6f;
// Each rectangle draws again every batch that reaches into it; beyond this many, the nearest are joined.
constexpr size_t kMostRectangles = 12;
// Gathering stops making its grid coarser at this many rectangles, which joining them one by one can afford.
constexpr size_t kMostGathered = 64;
constexpr int kCoarsestCell = 256;
// Two rectangles are joined when the pixels that joining adds cost less than drawing one more rectangle.
constexpr int64_t kFreePixels = 4096;
// A polygon's box reaches this far beyond its corners: the rasterizer rounds them to a fraction of a pixel.
constexpr int kBoxMargin = 1;

constexpr uint64_t kClearItem = 0xC1EA5;
// An item goes into the underlay once it has been painted the same for this many lists in a row, so that what
// changes now and then, like a picture turned every few frames, is not kept only to be painted again.
constexpr uint8_t kSettled = 10;
// Each step of painting the damage again costs the renderer a look at every polygon in it.
constexpr size_t kMostSteps = 48;

uint64_t Mix(uint64_t hash, uint64_t value) {
  hash ^= value + 0x9E3779B97F4A7C15ULL;
  hash *= 0xFF51AFD7ED558CCDULL;
  hash ^= hash >> 33;
  hash *= 0xC4CEB9FE1A85EC53ULL;
  return hash ^ hash >> 29;
}

uint64_t Bits(float value) { return std::bit_cast<uint32_t>(value); }

uint64_t Mix(uint64_t hash, Vec2 value) { return Mix(hash, Bits(value.x) << 32 | Bits(value.y)); }
uint64_t Mix(uint64_t hash, const Rect& value) { return Mix(Mix(hash, value.min), value.max); }

uint64_t Mix(uint64_t hash, const Texture* texture) {
  if (!texture) return Mix(hash, uint64_t{0});
  return Mix(Mix(hash, texture->Id().Value()), static_cast<uint64_t>(texture->Revision()));
}

uint64_t KeyOf(const DrawList& list, const DrawState& state) {
  uint64_t key = Mix(Mix(0, state.texture), uint64_t{state.opaque});
  if (state.maskSet == DrawState::kUnmasked) return key;
  const MaskSet& masks = list.MaskSetAt(state.maskSet);
  key = Mix(key, static_cast<uint64_t>(masks.count) << 1 | uint64_t{masks.outside});
  for (int i = 0; i < masks.count; ++i) {
    const MaskSet::Mask& mask = masks.masks[static_cast<size_t>(i)];
    key = Mix(
        Mix(Mix(Mix(Mix(key, mask.texture), mask.viewToUnit.x), mask.viewToUnit.y), mask.viewToUnit.origin),
        mask.uv);
  }
  return key;
}

int64_t Area(const PixelRect& rect) { return int64_t{rect.width} * rect.height; }

PixelRect Join(const PixelRect& a, const PixelRect& b) {
  const int left = std::min(a.x, b.x);
  const int bottom = std::min(a.y, b.y);
  return {left, bottom, std::max(a.x + a.width, b.x + b.width) - left,
          std::max(a.y + a.height, b.y + b.height) - bottom};
}

PixelRect ClippedTo(const PixelRect& rect, int width, int height) {
  return {rect.x, rect.y, std::min(rect.x + rect.width, width) - rect.x,
          std::min(rect.y + rect.height, height) - rect.y};
}

// The cells of a grid that carry a label, as rectangles of whole cells of that side, each with its label: the
// runs of a row that carry one label, each joined to the run of the same columns and label in the row below.
// A label below 0 is none.
void GatherRuns(std::span<const int32_t> labels, int columns, int cell,
                std::vector<std::pair<PixelRect, int32_t>>& runs) {
  runs.clear();
  const int rows = static_cast<int>(labels.size()) / columns;
  size_t rowBelow = 0;  // Where the rectangles that reach the row below begin.
  for (int row = 0; row < rows; ++row) {
    const size_t thisRow = runs.size();
    const int32_t* line = &labels[static_cast<size_t>(row) * static_cast<size_t>(columns)];
    for (int column = 0; column < columns;) {
      const int32_t label = line[column];
      if (label < 0) {
        ++column;
        continue;
      }
      const int start = column;
      while (column < columns && line[column] == label) ++column;
      const PixelRect run{start * cell, row * cell, (column - start) * cell, cell};
      const auto below = std::find_if(runs.begin() + static_cast<ptrdiff_t>(rowBelow),
                                      runs.begin() + static_cast<ptrdiff_t>(thisRow), [&](const auto& other) {
                                        return other.second == label && other.first.x == run.x &&
                                               other.first.width == run.width;
                                      });
      if (below != runs.begin() + static_cast<ptrdiff_t>(thisRow)) {
        below->first.height += cell;
      } else {
        runs.push_back({run, label});
      }
    }
    // Those that were not carried on into this row end below it. Keep the ones that reach it together.
    const auto endsBelow = [&](const auto& other) {
      return other.first.y + other.first.height <= row * cell;
    };
    rowBelow = static_cast<size_t>(
        std::stable_partition(runs.begin() + static_cast<ptrdiff_t>(rowBelow), runs.end(), endsBelow) -
        runs.begin());
  }
}

}  // namespace

PixelRect Damage::ViewportPixels(const Rect& share, int width, int height) {
  const auto pixels = [](float fraction, int whole) {
    return static_cast<int>(std::lround(fraction * static_cast<float>(whole)));
  };
  const int left = pixels(share.min.x, width);
  const int bottom = pixels(share.min.y, height);
  return {left, bottom, pixels(share.max.x, width) - left, pixels(share.max.y, height) - bottom};
}

std::span<const PixelRect> Damage::Update(const DrawList& list, int width, int height) {
  damaged_.clear();
  steps_.clear();
  if (width != width_ || height != height_) {
    width_ = width;
    height_ = height;
    lost_ = true;
    const size_t cells =
        static_cast<size_t>((width + kCell - 1) / kCell) * static_cast<size_t>((height + kCell - 1) / kCell);
    underlayCount_.assign(cells, -1);
    underlayHash_.assign(cells, 0);
  }
  std::swap(previous_, current_);
  std::swap(previousAges_, ages_);
  Describe(list, current_);
  Match();
  if (lost_) {
    damaged_.push_back({0, 0, width, height});
  } else {
    MarkChanged();
    if (!damaged_.empty() && damaged_.front() != PixelRect{0, 0, width, height}) PlanSteps();
  }
  lost_ = false;
  const bool usesUnderlay = std::ranges::any_of(
      steps_, [](const Step& step) { return step.fromUnderlay || step.keep != Step::kNone; });
  if (usesUnderlay) {
    updatesWithoutUnderlay_ = 0;
  } else if (updatesWithoutUnderlay_ <= kUnderlayKept && ++updatesWithoutUnderlay_ > kUnderlayKept) {
    std::ranges::fill(underlayCount_, -1);
  }
  return damaged_;
}

// The items in the order they are painted: each pass's clear, then its batches, each of them its polygons.
void Damage::Describe(const DrawList& list, std::vector<Item>& items) const {
  items.clear();
  const std::span<const Vertex> vertices = list.Vertices();
  const std::span<const uint32_t> indices = list.Indices();
  const PixelRect picture{0, 0, width_, height_};
  const std::span<const DrawList::Pass> passes = list.Passes();
  for (uint32_t passIndex = 0; passIndex < passes.size(); ++passIndex) {
    const DrawList::Pass& pass = passes[passIndex];
    const PixelRect viewport = ViewportPixels(pass.viewport, width_, height_);
    const uint64_t passKey = Mix(0, pass.viewport);
    // A covered pass's clear paints nothing that shows.
    if (pass.clear && !pass.covered) {
      const Color& color = *pass.clear;
      const uint64_t key = Mix(Mix(Mix(passKey, kClearItem), Vec2(color.r, color.g)), Vec2(color.b, color.a));
      if (viewport.width > 0 && viewport.height > 0)
        items.push_back({key, viewport, passIndex, Item::kClear, 0, 0});
    }
    const Vec2 origin(viewport.x, viewport.y);
    const Vec2 scale = Vec2(viewport.width, viewport.height) / 2.0f;
    for (uint32_t batchIndex = 0; batchIndex < pass.batchCount; ++batchIndex) {
      const DrawList::Batch& batch = list.Batches(pass)[batchIndex];
      const uint64_t batchKey = Mix(passKey, KeyOf(list, batch.state));
      // A polygon is a fan of triangles round its first corner, and its corners lie together.
      const uint32_t end = batch.firstIndex + batch.indexCount;
      for (uint32_t triangle = batch.firstIndex; triangle < end;) {
        const uint32_t start = triangle;
        const uint32_t first = indices[triangle];
        uint32_t last = indices[triangle + 2];
        for (triangle += 3; triangle < end && indices[triangle] == first; triangle += 3)
          last = indices[triangle + 2];
        uint64_t key = batchKey;
        Vec2 low(INFINITY);
        Vec2 high(-INFINITY);
        for (const Vertex& corner : vertices.subspan(first, last + 1 - first)) {
          key = Mix(Mix(Mix(key, corner.position), corner.uv), uint64_t{corner.color});
          const Vec2 at = origin + (corner.position + 1.0f) * scale;
          low = glm::min(low, at);
          high = glm::max(high, at);
        }
        // Far outside the picture, a corner's pixel would not fit an int.
        low = glm::clamp(glm::floor(low) - float{kBoxMargin}, Vec2(-1), Vec2(width_ + 1, height_ + 1));
        high = glm::clamp(glm::ceil(high) + float{kBoxMargin}, Vec2(-1), Vec2(width_ + 1, height_ + 1));
        const int left = std::max(static_cast<int>(low.x), picture.x);
        const int bottom = std::max(static_cast<int>(low.y), picture.y);
        const int right = std::min(static_cast<int>(high.x), picture.width);
        const int top = std::min(static_cast<int>(high.y), picture.height);
        if (right > left && top > bottom) {
          items.push_back({key,
                           {left, bottom, right - left, top - bottom},
                           passIndex,
                           static_cast<uint32_t>(pass.firstBatch) + batchIndex,
                           start,
                           triangle - start});
        }
      }
    }
  }
}

// Matches the items of the new list to those of the old by key, in order within a key, then keeps the
// longest run of matches that rises in both lists: the items outside it have changed.
void Damage::Match() {
  const size_t count = current_.size();
  byKey_.clear();
  for (uint32_t i = 0; i < previous_.size(); ++i) byKey_.push_back({previous_[i].key, i});
  std::ranges::sort(byKey_);
  matched_.assign(count, -1);
  newByKey_.clear();
  for (uint32_t i = 0; i < count; ++i) newByKey_.push_back({current_[i].key, i});
  std::ranges::sort(newByKey_);
  auto old = byKey_.begin();
  for (auto now = newByKey_.begin(); now != newByKey_.end();) {
    const uint64_t key = now->first;
    while (old != byKey_.end() && old->first < key) ++old;
    for (; now != newByKey_.end() && now->first == key; ++now) {
      if (old != byKey_.end() && old->first == key)
        matched_[now->second] = static_cast<int32_t>((old++)->second);
    }
  }

  // The longest rising run, by patience: runEnds_[k] is the item that ends the best run of k + 1 found so
  // far.
  runEnds_.clear();
  runBack_.assign(count, -1);
  for (uint32_t i = 0; i < count; ++i) {
    const int32_t at = matched_[i];
    if (at < 0) continue;
    const auto place =
        std::ranges::lower_bound(runEnds_, at, {}, [this](int32_t item) { return matched_[item]; });
    if (place != runEnds_.begin()) runBack_[i] = *std::prev(place);
    if (place == runEnds_.end()) {
      runEnds_.push_back(static_cast<int32_t>(i));
    } else {
      *place = static_cast<int32_t>(i);
    }
  }
  keptCurrent_.assign(count, 0);
  keptPrevious_.assign(previous_.size(), 0);
  for (int32_t i = runEnds_.empty() ? -1 : runEnds_.back(); i >= 0; i = runBack_[static_cast<size_t>(i)]) {
    keptCurrent_[static_cast<size_t>(i)] = 1;
    keptPrevious_[static_cast<size_t>(matched_[static_cast<size_t>(i)])] = 1;
  }
  ages_.assign(count, 0);
  for (size_t i = 0; i < count; ++i) {
    if (keptCurrent_[i]) {
      const uint8_t age = previousAges_[static_cast<size_t>(matched_[i])];
      ages_[i] = age < kSettled ? age + 1 : kSettled;
    }
  }
}

// Every item that changed is damage, where it is and where it was.
void Damage::MarkChanged() {
  const size_t count = current_.size();
  boxes_.clear();
  for (size_t i = 0; i < count; ++i) {
    if (!keptCurrent_[i]) boxes_.push_back(current_[i].box);
  }
  for (size_t i = 0; i < previous_.size(); ++i) {
    if (!keptPrevious_[i]) boxes_.push_back(previous_[i].box);
  }
  if (boxes_.empty()) return;

  for (int cell = kCell; cell <= kCoarsestCell; cell *= 2) {
    GatherRectangles(cell);
    if (damaged_.size() <= kMostGathered) break;
  }
  // Join the pair that joining costs least, while that is cheap or there are too many.
  while (damaged_.size() > 1) {
    int64_t cheapest = INT64_MAX;
    size_t a = 0;
    size_t b = 0;
    for (size_t i = 0; i < damaged_.size(); ++i) {
      for (size_t j = i + 1; j < damaged_.size(); ++j) {
        const int64_t added = Area(Join(damaged_[i], damaged_[j])) - Area(damaged_[i]) - Area(damaged_[j]);
        if (added < cheapest) {
          cheapest = added;
          a = i;
          b = j;
        }
      }
    }
    if (cheapest > kFreePixels && damaged_.size() <= kMostRectangles) break;
    damaged_[a] = Join(damaged_[a], damaged_[b]);
    damaged_.erase(damaged_.begin() + static_cast<ptrdiff_t>(b));
  }
  int64_t area = 0;
  for (const PixelRect& rect : damaged_) area += Area(rect);
  if (static_cast<float>(area) >= kMostDamagedShare * static_cast<float>(Area({0, 0, width_, height_}))) {
    damaged_.assign(1, {0, 0, width_, height_});
  }
}

// The boxes, on a grid of cells of that side, as rectangles of whole cells.
void Damage::GatherRectangles(int cell) {
  const int columns = (width_ + cell - 1) / cell;
  const int rows = (height_ + cell - 1) / cell;
  cells_.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows), -1);
  for (const PixelRect& box : boxes_) {
    for (int row = box.y / cell; row <= (box.y + box.height - 1) / cell; ++row) {
      int32_t* line = &cells_[static_cast<size_t>(row) * static_cast<size_t>(columns)];
      std::fill(line + box.x / cell, line + (box.x + box.width - 1) / cell + 1, 0);
    }
  }
  GatherRuns(cells_, columns, cell, runs_);
  damaged_.clear();
  for (const auto& [rect, label] : runs_) damaged_.push_back(ClippedTo(rect, width_, height_));
}

// Each cell to be painted again starts from the underlay if it holds what the first items that reach into the
// cell paint there now, and the cell's items that have stayed the same long enough are kept in it. Cells that
// are painted alike are gathered into rectangles as the damage is.
void Damage::PlanSteps() {
  const int columns = (width_ + kCell - 1) / kCell;
  const int rows = (height_ + kCell - 1) / kCell;
  const auto cellAt = [columns](int column, int row) {
    return static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column);
  };
  const auto cellsOf = [](const PixelRect& rect) {
    return std::array{rect.x / kCell, rect.y / kCell, (rect.x + rect.width - 1) / kCell,
                      (rect.y + rect.height - 1) / kCell};
  };
  // Only the cells that what changed reaches into: the rest of the damaged rectangles is as it was.
  planOfCell_.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows), -1);
  plans_.clear();
  for (const PixelRect& box : boxes_) {
    const auto [left, bottom, right, top] = cellsOf(box);
    for (int row = bottom; row <= top; ++row) {
      for (int column = left; column <= right; ++column) {
        int32_t& plan = planOfCell_[cellAt(column, row)];
        if (plan >= 0) continue;
        plan = static_cast<int32_t>(plans_.size());
        plans_.emplace_back();
      }
    }
  }

  // Each cell's items in order, as far as the underlay holds them and as far as they have settled.
  const auto count = static_cast<uint32_t>(current_.size());
  for (uint32_t i = 0; i < count; ++i) {
    const Item& item = current_[i];
    const bool settled = ages_[i] >= kSettled;
    const auto [itemLeft, itemBottom, itemRight, itemTop] = cellsOf(item.box);
    for (const PixelRect& box : boxes_) {
      const auto [left, bottom, right, top] = cellsOf(box);
      for (int row = std::max(bottom, itemBottom); row <= std::min(top, itemTop); ++row) {
        for (int column = std::max(left, itemLeft); column <= std::min(right, itemRight); ++column) {
          const size_t cell = cellAt(column, row);
          CellPlan& plan = plans_[static_cast<size_t>(planOfCell_[cell])];
          if (plan.lastItem == i) continue;  // What changed can overlap.
          plan.lastItem = i;
          plan.Reach(i, item.key, settled, underlayCount_[cell], underlayHash_[cell]);
        }
      }
    }
  }

  // How each cell is painted, as an index into stepKinds_.
  stepKinds_.clear();
  kindOfCell_.assign(planOfCell_.size(), -1);
  for (size_t cell = 0; cell < planOfCell_.size(); ++cell) {
    if (planOfCell_[cell] < 0) continue;
    CellPlan& plan = plans_[static_cast<size_t>(planOfCell_[cell])];
    plan.Reach(count, 0, false, underlayCount_[cell], underlayHash_[cell]);  // The end of its items.
    Step kind{.fromUnderlay = plan.underlayHolds, .from = plan.underlayHolds ? plan.underlayEnd : 0};
    if (plan.settledCount > (plan.underlayHolds ? underlayCount_[cell] : 0)) kind.keep = plan.settledEnd;
    const auto same = [&](const Step& other) {
      return other.fromUnderlay == kind.fromUnderlay && other.from == kind.from && other.keep == kind.keep;
    };
    auto found = std::ranges::find_if(stepKinds_, same);
    if (found == stepKinds_.end()) found = stepKinds_.insert(found, kind);
    kindOfCell_[cell] = static_cast<int32_t>(found - stepKinds_.begin());
  }
  GatherRuns(kindOfCell_, columns, kCell, runs_);

  // Each step costs the renderer a look at every polygon in it; past so many, the damage is painted again as
  // it was before there was an underlay, which then stays as it is.
  if (runs_.size() > kMostSteps) {
    for (const PixelRect& rect : damaged_) steps_.push_back({.rect = rect, .fromUnderlay = false, .from = 0});
    return;
  }
  for (const auto& [rect, kind] : runs_) {
    steps_.push_back(stepKinds_[static_cast<size_t>(kind)]);
    steps_.back().rect = ClippedTo(rect, width_, height_);
  }
  for (size_t cell = 0; cell < planOfCell_.size(); ++cell) {
    if (planOfCell_[cell] < 0) continue;
    const CellPlan& plan = plans_[static_cast<size_t>(planOfCell_[cell])];
    const Step& kind = stepKinds_[static_cast<size_t>(kindOfCell_[cell])];
    if (kind.keep != Step::kNone) {
      underlayCount_[cell] = plan.settledCount;
      underlayHash_[cell] = plan.settledHash;
    } else if (!kind.fromUnderlay) {
      underlayCount_[cell] = -1;
    }
  }
}

void Damage::CellPlan::Reach(uint32_t item, uint64_t key, bool settled, int32_t underlayCount,
                             uint64_t underlayHash) {
  if (count == underlayCount) {
    underlayEnd = item;
    underlayHolds = hash == underlayHash;
  }
  if (settling && !settled) {
    settling = false;
    settledEnd = item;
    settledCount = count;
    settledHash = hash;
  }
  hash = Mix(hash, key);
  ++count;
}

}  // namespace kiru
