/*
 * Draws an SVG file as one picture for each part, a part being a top-level <g> with an id, or the
 * whole file if it has none. Building a Drawing parses the text, checks references and attributes
 * and fills in defaults, so mistakes of that sort surface before anything is rendered. Draw then
 * measures each part with one shared handle, and renders it through a fresh handle whose view
 * covers just that part. Load rewrites the view on the one document they share, so parts are drawn
 * one after another. Errors carry the line of the element at fault.
 */
#include "bake/drawing.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "bake/bake_error.h"
#include "bake/canvas.h"

namespace kiru::bake {
namespace {

using Attribute = std::pair<const char*, const char*>;

// Given as attributes and not as a style sheet, so that an element's own `stroke-width` still wins.
constexpr Attribute kInkOutline[] = {
    {"stroke", "#4B3558"}, {"stroke-width", "5"}, {"stroke-linejoin", "round"}, {"stroke-linecap", "round"}};
// Without the first namespace the renderer would not take the elements for SVG, and `xlink:href`
// needs the second to be declared.
constexpr Attribute kRootDefaults[] = {{"xmlns", "http://www.w3.org/2000/svg"},
                                       {"xmlns:xlink", "http://www.w3.org/1999/xlink"},
                                       {"font-family", "Quicksand, WenQuanYi Micro Hei"},
                                       {"font-weight", "bold"}};
// Only these count as drawn content outside a part; <defs>, <title> and the like may stand beside
// the parts.
constexpr std::string_view kVisibleElements[] = {"g",       "use",      "path", "rect", "circle", "ellipse",
                                                 "polygon", "polyline", "line", "text", "image"};
constexpr std::string_view kPartAttributes[] = {"data-pivot", "data-rect", "data-slice", "data-density",
                                                "data-path"};

// Room left round a part's geometry, in stored pixels. Only a blur needs more than the first.
constexpr int kMargins[] = {2, 48, 256};

// In the drawing's own units, whereas PixelBox counts stored pixels. The density converts between
// them.
struct Box {
  double left = 0, top = 0, width = 0, height = 0;
};

struct PixelBox {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom are exclusive

  // InkOf starts from inverted bounds, which stay that way when no pixel has ink.
  bool Empty() const { return left >= right; }
};

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

bool IsOneOf(std::string_view name, const auto& names) { return std::ranges::count(names, name) > 0; }

// Compares whole words: "ink thin" has the class `ink`, "inkless" does not.
bool HasClass(pugi::xml_node element, std::string_view wanted) {
  std::istringstream classes(element.attribute("class").value());
  for (std::string name; classes >> name;) {
    if (name == wanted) return true;
  }
  return false;
}

// What the element already says for itself is left alone.
void AddMissing(pugi::xml_node element, const auto& attributes) {
  for (const auto& [name, value] : attributes) {
    if (!element.attribute(name)) element.append_attribute(name) = value;
  }
}

// The id that `href="#id"` or `fill="url(#id)"` points at.
std::optional<std::string> ReferencedId(pugi::xml_attribute attribute) {
  // The ending covers both `href` and `xlink:href`. A value that does not start with '#', such as
  // embedded data, is no reference to an id.
  const std::string_view value = attribute.value();
  if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) {
    return std::string(value.substr(1));
  }
  // In "url(#sky)" the bracket is at 8, so 3 characters from 5 on give "sky".
  if (value.starts_with("url(#")) return std::string(value.substr(5, value.find(')') - 5));
  return std::nullopt;
}

PixelBox InkOf(const Picture& picture) {
  PixelBox ink{picture.width, picture.height, 0, 0};
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (!picture.HasInk(x, y)) continue;
      // Rows are visited from the top, so the latest one with ink sets the bottom.
      ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), y + 1};
    }
  }
  return ink;
}

// Ink in the outermost pixels may go on beyond the picture, so it counts as possibly cut off.
bool TouchesEdge(PixelBox ink, const Picture& picture) {
  return ink.left == 0 || ink.top == 0 || ink.right == picture.width || ink.bottom == picture.height;
}

// A rounded shape keeps one clear pixel all round, or its outline would turn jagged when it is rotated. A
// shape that reaches a corner of its box is a piece to be stretched or butted against others, and stays
// flush.
PixelBox WithSoftEdge(PixelBox ink, const Picture& picture) {
  const bool square = picture.HasInk(ink.left, ink.top) || picture.HasInk(ink.right - 1, ink.top) ||
                      picture.HasInk(ink.left, ink.bottom - 1) ||
                      picture.HasInk(ink.right - 1, ink.bottom - 1);
  // Ink at the picture's edge leaves no room to widen the box, and Crop reads only inside the
  // picture.
  if (square || TouchesEdge(ink, picture)) return ink;
  return {ink.left - 1, ink.top - 1, ink.right + 1, ink.bottom + 1};
}

Picture Crop(const Picture& picture, PixelBox box) {
  Picture cropped(box.right - box.left, box.bottom - box.top);
  for (int y = 0; y < cropped.height; ++y) {
    for (int x = 0; x < cropped.width; ++x) cropped.At(x, y) = picture.At(box.left + x, box.top + y);
  }
  return cropped;
}

void SetBox(PartLayout& layout, Box box) {
  layout.left = static_cast<float>(box.left);
  layout.top = static_cast<float>(box.top);
  layout.width = static_cast<float>(box.width);
  layout.height = static_cast<float>(box.height);
}

// Refers to the caller's text and file name without copying them, so both must outlive it.
class Drawing {
 public:
  Drawing(std::string_view source, const std::string& file) : source_(source), file_(file) {
    // The parser works on a copy of its own, which leaves `source_` as written for counting lines.
    const pugi::xml_parse_result parsed = document_.load_buffer(source.data(), source.size());
    if (!parsed) throw BakeError(file_, LineAt(parsed.offset), parsed.description());
    root_ = document_.child("svg");
    if (!root_) throw BakeError(file_, 1, "there is no <svg> element");

    std::vector<pugi::xml_node> elements;
    for (const pugi::xpath_node& found : document_.select_nodes("//*")) elements.push_back(found.node());
    CheckReferences(elements);
    // Has to come before CheckAttributes, which asks whether an element is a part.
    FindParts();
    for (pugi::xml_node element : elements) {
      CheckAttributes(element);
      if (HasClass(element, "ink")) AddMissing(element, kInkOutline);
    }
    AddMissing(root_, kRootDefaults);
  }

  std::vector<DrawnPart> Draw() {
    // With a view of one unit on a viewport of one pixel, measurements come out in the drawing's
    // own units. The handle was built from text already saved, so later changes to the root do not
    // affect it.
    const Handle measure = Load({0, 0, 1, 1}, 1, 1);
    std::vector<DrawnPart> drawn;
    for (pugi::xml_node part : parts_) drawn.push_back(DrawPart(part, *measure));
    return drawn;
  }

 private:
  int LineAt(std::ptrdiff_t offset) const {
    // The line is one more than the number of line breaks before the offset.
    return 1 +
           static_cast<int>(std::ranges::count(source_.substr(0, static_cast<std::size_t>(offset)), '\n'));
  }

  [[noreturn]] void Fail(pugi::xml_node element, std::string_view reason) const {
    throw BakeError(file_, LineAt(element.offset_debug()), reason);
  }

  [[noreturn]] void Fail(pugi::xml_node element, GError* error) const {
    // The message is copied before the error is freed, since the throw that follows would
    // otherwise leak it.
    const std::string reason = error ? error->message : "cannot be drawn";
    g_clear_error(&error);
    Fail(element, reason);
  }

  // SVG itself skips a dangling reference in silence, which would leave a hole in the picture.
  void CheckReferences(const std::vector<pugi::xml_node>& elements) const {
    // All ids are gathered before any reference is looked up, because an element may refer to one
    // further down.
    std::set<std::string> ids;
    for (pugi::xml_node element : elements) {
      const std::string id = element.attribute("id").value();
      if (!id.empty() && !ids.insert(id).second) Fail(element, fmt::format("the id '{}' is used twice", id));
    }
    for (pugi::xml_node element : elements) {
      for (pugi::xml_attribute attribute : element.attributes()) {
        const std::optional<std::string> id = ReferencedId(attribute);
        if (id && !ids.contains(*id)) Fail(element, fmt::format("nothing has the id '{}'", *id));
      }
    }
  }

  // Either everything drawn is inside parts or there are no parts at all. Something loose beside
  // them would appear in no picture, so the first such element is reported.
  void FindParts() {
    pugi::xml_node loose;
    for (pugi::xml_node child : root_.children()) {
      if (std::string_view(child.name()) == "g" && child.attribute("id")) {
        parts_.push_back(child);
      } else if (!loose && IsOneOf(child.name(), kVisibleElements)) {
        loose = child;
      }
    }
    if (parts_.empty()) {
      parts_.push_back(root_);
    } else if (loose) {
      Fail(loose,
           fmt::format("this <{}> is in no part: put it in a <g id=\"...\"> or in <defs>", loose.name()));
    }
  }

  void CheckAttributes(pugi::xml_node element) const {
    for (pugi::xml_attribute attribute : element.attributes()) {
      const std::string_view name = attribute.name();
      // Ordinary SVG attributes are not checked. The `data-` ones are, so that a misspelt name or
      // one on an inner element is an error and not quietly without effect.
      if (!name.starts_with("data-")) continue;
      if (!IsOneOf(name, kPartAttributes)) Fail(element, fmt::format("unknown attribute '{}'", name));
      if (std::ranges::count(parts_, element) == 0) {
        Fail(element, fmt::format("'{}' belongs on a part, or on the <svg> of a file with no parts", name));
      }
    }
  }

  // Reads exactly Count numbers, parted by commas or spaces. For two, "4,8" is fine, "4" fails on
  // the second read and "4 8 2" on the word left over. A missing attribute gives no value, so the
  // caller keeps its default.
  template <std::size_t Count>
  std::optional<std::array<float, Count>> Numbers(pugi::xml_node part, const char* name) const {
    if (!part.attribute(name)) return std::nullopt;
    std::string text = part.attribute(name).value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream in(text);
    std::array<float, Count> numbers{};
    for (float& number : numbers) in >> number;
    if (std::string rest; !in || in >> rest) Fail(part, fmt::format("'{}' takes {} number(s)", name, Count));
    return numbers;
  }

  // The document with `view` stretched over width by height pixels. Each part gets a view of its own because
  // the renderer sizes the layer of every translucent or clipped element by the whole view.
  Handle Load(Box view, int width, int height) {
    // Removed first because appending would give the attribute twice, which is not valid XML. The
    // file's own size and view box therefore have no say in what is drawn.
    for (const char* name : {"viewBox", "width", "height", "preserveAspectRatio"})
      root_.remove_attribute(name);
    root_.append_attribute("viewBox") =
        fmt::format("{} {} {} {}", view.left, view.top, view.width, view.height).c_str();
    root_.append_attribute("width") = width;
    root_.append_attribute("height") = height;
    // The pixel sizes are rounded and may differ slightly in proportion from the view, which must
    // fill them all the same.
    root_.append_attribute("preserveAspectRatio") = "none";
    std::ostringstream out;
    document_.save(out, "", pugi::format_raw);
    const std::string_view text = out.view();

    GError* error = nullptr;
    Handle handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
        g_object_unref);
    if (!handle) Fail(root_, error);
    return handle;
  }

  // The root has no name even if it carries an id, and it is passed to the renderer as null, which
  // means the whole document.
  std::string NameOf(pugi::xml_node part) const { return part == root_ ? "" : part.attribute("id").value(); }

  Box Measure(pugi::xml_node part, RsvgHandle& handle) const {
    const std::string id = "#" + NameOf(part);
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    GError* error = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(&handle, part == root_ ? nullptr : id.c_str(), &viewport, &ink,
                                            nullptr, &error)) {
      Fail(part, error);
    }
    return {ink.x, ink.y, ink.width, ink.height};
  }

  Picture Render(pugi::xml_node part, Box view, double density) {
    // At least one pixel, so a very thin part still gets a picture.
    const auto pixels = [&](double length) { return std::max(1.0, std::round(length * density)); };
    const RsvgRectangle viewport{0, 0, pixels(view.width), pixels(view.height)};
    // Checked before the pixels are allocated. It allows more than a finished sprite may have
    // because margins are still to be trimmed; DrawPart applies the real limit.
    if (std::max(viewport.width, viewport.height) > 4 * kMaxSpriteSide) FailTooLarge(part);
    Picture picture(static_cast<int>(viewport.width), static_cast<int>(viewport.height));

    const Handle handle = Load(view, picture.width, picture.height);
    const std::string id = "#" + NameOf(part);
    GError* error = nullptr;
    // The canvas is a temporary that ends with this condition, so cairo has let go of the pixels
    // before anyone reads them.
    if (!rsvg_handle_render_layer(handle.get(), Canvas(picture), part == root_ ? nullptr : id.c_str(),
                                  &viewport, &error)) {
      Fail(part, error);
    }
    return picture;
  }

  [[noreturn]] void FailTooLarge(pugi::xml_node part) const {
    Fail(part,
         fmt::format("longer than {} pixels: tile it, split it or lower its data-density", kMaxSpriteSide));
  }

  // Draws with a margin, crops to the ink, and starts again with a wider margin if the ink reached
  // the edge. The result of the widest try is kept even if it still does.
  void DrawTrimmed(pugi::xml_node part, Box geometry, DrawnPart& drawn) {
    const double density = drawn.layout.density;
    for (const int margin : kMargins) {
      // Edges are rounded outwards to whole stored pixels, so that the view matches the pixel grid
      // exactly. At density 2, a part from 3.3 to 7.3 covers 6.6 to 14.6, which becomes 6 to 15,
      // and 4 to 17 with the first margin: 13 pixels for a view from 2 to 8.5.
      const double left = std::floor(geometry.left * density) - margin;
      const double top = std::floor(geometry.top * density) - margin;
      const double right = std::ceil((geometry.left + geometry.width) * density) + margin;
      const double bottom = std::ceil((geometry.top + geometry.height) * density) + margin;
      const Picture picture = Render(
          part, {left / density, top / density, (right - left) / density, (bottom - top) / density}, density);

      PixelBox ink = InkOf(picture);
      const bool whole = ink.Empty() || !TouchesEdge(ink, picture);
      if (ink.Empty()) {
        // A part without ink still becomes a sprite, of one clear pixel at the corner of its
        // geometry.
        ink = {margin, margin, margin + 1, margin + 1};
      } else if (!part.attribute("data-slice")) {
        ink = WithSoftEdge(ink, picture);
      }
      drawn.picture = Crop(picture, ink);
      // Turns pixels back into the drawing's units: in the example above, ink that starts at pixel
      // 2 puts the left edge at (4 + 2) / 2 = 3.
      SetBox(drawn.layout, {(left + ink.left) / density, (top + ink.top) / density,
                            drawn.picture.width / density, drawn.picture.height / density});
      if (whole) return;
    }
  }

  DrawnPart DrawPart(pugi::xml_node part, RsvgHandle& measure) {
    DrawnPart drawn{NameOf(part), part.attribute("data-path").value(), {}, {}};
    PartLayout& layout = drawn.layout;
    layout.line = LineAt(part.offset_debug());
    if (const auto pivot = Numbers<2>(part, "data-pivot"))
      std::tie(layout.pivotX, layout.pivotY) = std::tuple_cat(*pivot);
    if (const auto slice = Numbers<4>(part, "data-slice")) layout.slice = *slice;
    if (const auto density = Numbers<1>(part, "data-density")) layout.density = density->front();
    // Comes before any drawing, since the density is both multiplied and divided by.
    if (layout.density <= 0) Fail(part, "'data-density' must be above 0");

    // A given rectangle is drawn as it stands: empty space within it is kept, and whatever lies
    // outside is cut off.
    if (const auto rect = Numbers<4>(part, "data-rect")) {
      const auto [left, top, width, height] = *rect;
      if (width <= 0 || height <= 0) Fail(part, "'data-rect' needs a width and a height above 0");
      SetBox(layout, {left, top, width, height});
      drawn.picture = Render(part, {left, top, width, height}, layout.density);
    } else {
      DrawTrimmed(part, Measure(part, measure), drawn);
    }

    if (std::max(drawn.picture.width, drawn.picture.height) > kMaxSpriteSide) FailTooLarge(part);
    // Compared after drawing, because a trimmed part has no size until then. The margins are in
    // the drawing's units: 24 and 24 are too much for a width of 40, while 20 and 20 just fit.
    const auto [left, top, right, bottom] = layout.slice;
    if (left + right > layout.width || top + bottom > layout.height) {
      Fail(part, "the margins of 'data-slice' are larger than the sprite");
    }
    return drawn;
  }

  std::string_view source_;
  const std::string& file_;
  pugi::xml_document document_;
  pugi::xml_node root_;
  std::vector<pugi::xml_node> parts_;  // the root itself when it has none
};

}  // namespace

// The first mistake throws, so a file gives all of its parts, in the order they are written, or
// none.
std::vector<DrawnPart> DrawParts(std::string_view svg, const std::string& file) {
  return Drawing(svg, file).Draw();
}

}  // namespace kiru::bake
