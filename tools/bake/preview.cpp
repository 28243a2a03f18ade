/*
 * Draws SVG files in parallel and paints them on one sheet, which is saved as a PNG. Each file, or
 * each part of it, becomes a cell that only points into the drawn parts, so those must outlive the
 * cells. The layout gives every cell its scale and place and decides the size of the sheet, so it
 * has to run before any painting.
 */
#include "bake/preview.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "bake/canvas.h"
#include "bake/drawing.h"
#include "bake/files.h"
#include "bake/parallel.h"

namespace kiru::bake {
namespace {

constexpr int kSheetWidth = 1800;
constexpr double kMargin = 12;
constexpr double kCaptionHeight = 22;
constexpr double kMinCellWidth = 170;
constexpr double kCrossArm = 7;

// The mark and the box are in the drawing's pixels, x and y in the sheet's; the scale leads from
// one to the other.
struct Cell {
  std::string name;
  std::span<DrawnPart> parts;
  double markX = 0, markY = 0;
  double left = 0, top = 0, width = 0, height = 0;  // round the parts, in the drawing
  double scale = 1;
  double x = 0, y = 0;  // on the sheet
};

// The box starts inside out so that the first part sets all four sides; it needs at least one part
// to become finite.
Cell MakeCell(std::string name, std::span<DrawnPart> parts, double markX, double markY) {
  double left = HUGE_VAL, top = HUGE_VAL, right = -HUGE_VAL, bottom = -HUGE_VAL;
  for (const DrawnPart& part : parts) {
    left = std::min<double>(left, part.layout.left);
    top = std::min<double>(top, part.layout.top);
    right = std::max<double>(right, part.layout.left + part.layout.width);
    bottom = std::max<double>(bottom, part.layout.top + part.layout.height);
  }
  return {std::move(name), parts, markX, markY, left, top, right - left, bottom - top};
}

// Fills rows from left to right. Things keep their true size unless that would crowd the others out.
Picture LayOut(std::vector<Cell>& cells) {
  // Eight cells count as ceil(sqrt(8 / 2)) = 2 to a row, which leaves (1800 - 12) / 2 - 12 = 882
  // pixels for the longest side.
  const double longestSide = (kSheetWidth - kMargin) / std::ceil(std::sqrt(cells.size() / 2.0)) - kMargin;
  double x = kMargin, y = kMargin, right = 0, bottom = 0;
  for (Cell& cell : cells) {
    cell.scale = std::min(1.0, longestSide / std::max(cell.width, cell.height));
    const double width = std::max(cell.width * cell.scale, kMinCellWidth);
    // A cell at the start of a row stays there however wide it is, or it would leave an empty row
    // behind.
    if (x > kMargin && x + width > kSheetWidth) {
      x = kMargin;
      y = bottom;
    }
    cell.x = x;
    cell.y = y;
    x += std::round(width) + kMargin;
    right = std::max(right, x);
    bottom = std::max(bottom, y + kCaptionHeight + std::round(cell.height * cell.scale) + kMargin);
  }
  return Picture(static_cast<int>(right), static_cast<int>(bottom));
}

// Stored pixels are scaled back to the drawing's size: a part 100 wide whose picture is 200 wide
// is painted at 0.5.
void PaintPart(cairo_t* sheet, DrawnPart& part) {
  cairo_save(sheet);
  cairo_translate(sheet, part.layout.left, part.layout.top);
  cairo_scale(sheet, part.layout.width / static_cast<double>(part.picture.width),
              part.layout.height / static_cast<double>(part.picture.height));
  const Canvas source(part.picture);
  cairo_set_source_surface(sheet, source.Surface(), 0, 0);
  cairo_paint(sheet);
  cairo_restore(sheet);
}

void PaintCell(cairo_t* sheet, const Cell& cell) {
  cairo_set_source_rgb(sheet, 0.29, 0.21, 0.35);
  cairo_move_to(sheet, cell.x, cell.y + kCaptionHeight - 8);
  cairo_show_text(sheet, fmt::format("{} {:.0f}x{:.0f}", cell.name, cell.width, cell.height).c_str());

  cairo_save(sheet);
  cairo_translate(sheet, cell.x, cell.y + kCaptionHeight);
  cairo_scale(sheet, cell.scale, cell.scale);
  // Cairo applies the latest transform first: the box's corner moves to the origin, is scaled, and
  // then lands below the caption.
  cairo_translate(sheet, -cell.left, -cell.top);
  // The clip reaches 4 drawing pixels past the box and keeps a mark that lies far outside it off
  // the other cells.
  cairo_rectangle(sheet, cell.left - 4, cell.top - 4, cell.width + 8, cell.height + 8);
  cairo_clip(sheet);
  for (DrawnPart& part : cell.parts) PaintPart(sheet, part);

  // Dividing by the scale keeps the cross one size on the sheet: at 0.5 the arm is 14 here and 7
  // when painted.
  const double arm = kCrossArm / cell.scale;
  cairo_move_to(sheet, cell.markX - arm, cell.markY);
  cairo_rel_line_to(sheet, 2 * arm, 0);
  cairo_move_to(sheet, cell.markX, cell.markY - arm);
  cairo_rel_line_to(sheet, 0, 2 * arm);
  cairo_set_source_rgb(sheet, 1, 0, 0.4);
  cairo_set_line_width(sheet, 1.5 / cell.scale);
  cairo_stroke(sheet);
  cairo_restore(sheet);
}

}  // namespace

void WritePreview(const std::filesystem::path& png, const std::vector<std::filesystem::path>& drawings,
                  PreviewStyle style) {
  std::vector<std::vector<DrawnPart>> drawn(drawings.size());
  // The slots exist beforehand and each job fills only its own, so the order of the drawings holds
  // whichever finishes first.
  ParallelFor(drawings.size(),
              [&](std::size_t i) { drawn[i] = DrawParts(ReadFile(drawings[i]), drawings[i]); });

  std::vector<Cell> cells;
  for (std::size_t i = 0; i < drawings.size(); ++i) {
    const std::string name = drawings[i].stem();
    if (style == PreviewStyle::Assembled) {
      cells.push_back(MakeCell(name, drawn[i], 0, 0));
      continue;
    }
    for (DrawnPart& part : drawn[i]) {
      cells.push_back(MakeCell(name + "/" + part.name, {&part, 1}, part.layout.pivotX, part.layout.pivotY));
    }
  }

  Picture picture = LayOut(cells);
  const Canvas sheet(picture);
  cairo_set_source_rgb(sheet, 0.87, 0.89, 0.91);
  cairo_paint(sheet);
  cairo_select_font_face(sheet, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(sheet, 13);
  for (const Cell& cell : cells) PaintCell(sheet, cell);
  if (cairo_surface_write_to_png(sheet.Surface(), png.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + png.string());
  }
}

}  // namespace kiru::bake
