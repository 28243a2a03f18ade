#include "bake/pieces.h"

#include <algorithm>

namespace kiru::bake {
namespace {

// The side of a square of the grid, in pixels.
constexpr int kSquare = 16;
// A smaller picture is drawn whole: pieces would save too little to pay for their corners.
constexpr int kLeastPixels = 512 * 512;
// Pieces that cover more of the picture than this are not worth it. Each piece's triangles interpolate the
// texture on their own, which can round a pixel a shade the other way where the ink has an edge, so only
// pictures that are mostly clear are cut.
constexpr float kMostInkedShare = 0.5f;

struct Grid {
  int columns = 0, rows = 0;
  std::vector<bool> inked;

  bool At(int column, int row) const { return inked[static_cast<std::size_t>(row * columns + column)]; }
};

Grid InkedSquares(const Picture& picture) {
  Grid grid{(picture.width + kSquare - 1) / kSquare, (picture.height + kSquare - 1) / kSquare, {}};
  grid.inked.resize(static_cast<std::size_t>(grid.columns * grid.rows));
  for (int row = 0; row < grid.rows; ++row) {
    const int top = std::max(0, row * kSquare - 1);
    const int bottom = std::min(picture.height, (row + 1) * kSquare + 1);
    for (int column = 0; column < grid.columns; ++column) {
      const int left = std::max(0, column * kSquare - 1);
      const int right = std::min(picture.width, (column + 1) * kSquare + 1);
      bool inked = false;
      for (int y = top; y < bottom && !inked; ++y) {
        for (int x = left; x < right && !inked; ++x) inked = picture.HasInk(x, y);
      }
      grid.inked[static_cast<std::size_t>(row * grid.columns + column)] = inked;
    }
  }
  return grid;
}

}  // namespace

std::vector<Rect> InkedPieces(const Picture& picture) {
  if (picture.width * picture.height < kLeastPixels) return {};
  const Grid grid = InkedSquares(picture);

  // Each row's runs of inked squares, each run joined to the piece above it when that spans the same columns.
  struct Open {
    int left, right, top;
  };
  std::vector<Rect> pieces;
  std::vector<Open> open;
  std::vector<Open> next;
  const auto close = [&](const Open& run, int bottom) {
    pieces.push_back(
        {{run.left * kSquare, run.top * kSquare},
         {std::min(picture.width, run.right * kSquare), std::min(picture.height, bottom * kSquare)}});
  };
  for (int row = 0; row <= grid.rows; ++row) {
    next.clear();
    for (int column = 0; row < grid.rows && column < grid.columns;) {
      if (!grid.At(column, row)) {
        ++column;
        continue;
      }
      const int left = column;
      while (column < grid.columns && grid.At(column, row)) ++column;
      const auto above = std::ranges::find_if(
          open, [&](const Open& run) { return run.left == left && run.right == column; });
      next.push_back({left, column, above == open.end() ? row : above->top});
    }
    for (const Open& run : open) {
      if (std::ranges::none_of(
              next, [&](const Open& kept) { return kept.left == run.left && kept.right == run.right; }))
        close(run, row);
    }
    std::swap(open, next);
  }

  float inkedArea = 0;
  for (const Rect& piece : pieces) inkedArea += piece.Size().x * piece.Size().y;
  if (pieces.empty() || inkedArea > kMostInkedShare * static_cast<float>(picture.width * picture.height))
    return {};
  std::ranges::sort(pieces, [](const Rect& a, const Rect& b) {
    return a.min.y != b.min.y ? a.min.y < b.min.y : a.min.x < b.min.x;
  });
  return pieces;
}

}  // namespace kiru::bake
