/*
 * Turns sprites, rectangles and free quads into coloured polygons and adds them to a draw list.
 * Begin sets the look, tint and masks for what follows, so it comes before a renderer's drawing.
 * The methods that take an area cut it into parts for DrawArea, which makes one quad of each;
 * DrawQuad gets its corners already placed. Both end in Submit, which clips and colours for water
 * in world space before AddToList moves the corners into view space.
 */
#include "engine/render/painter.h"

#include <algorithm>

#include "engine/assets/sprite.h"
#include "engine/render/clipping.h"

namespace kiru {
namespace {

// At full strength the water would swallow the colours of what is in it.
constexpr float kWaterStrength = 0.6f;
constexpr uint32_t kFullAlpha = 0xFF000000;
// More tiles than this in view can only be a mistake, and would stall the frame.
constexpr float kMostTiles = 20000;

// The piece of `uv` between two shares of its picture, which count from the picture's bottom left.
Rect PartOf(const Rect& uv, Vec2 from, Vec2 to) {
  // Shares count upwards but `uv` runs downwards, hence the swap of y: in a whole picture, shares
  // 0 to 0.25 give v from 0.75 to 1.
  return {uv.min + uv.Size() * Vec2(from.x, 1 - to.y), uv.min + uv.Size() * Vec2(to.x, 1 - from.y)};
}

// The point of a rectangle at shares of it; a share of 0 or 1 gives its edge exactly, so that pieces meet the
// edges of the whole picture where it would have ended.
Vec2 PointAt(const Rect& rect, Vec2 share) { return rect.min * (1.0f - share) + rect.max * share; }

uint32_t UnderWater(uint32_t packed, Color water, float opacity) {
  const Color filter = Lerp(Color{}, water, Clamp01(water.a) * kWaterStrength);
  const auto channel = [packed, opacity](int shift, float factor) {
    // Opacity scales colour and alpha alike: at 0.5, an alpha of 255 becomes 127. The clamp keeps
    // each channel within its own byte.
    return static_cast<uint32_t>(static_cast<float>(packed >> shift & 0xFF) * Clamp01(factor * opacity))
           << shift;
  };
  return channel(0, filter.r) | channel(8, filter.g) | channel(16, filter.b) | channel(24, 1);
}

}  // namespace

// Needs a sprite that has its texture; the drawing methods check that first.
Rect UvOf(const Sprite& sprite) {
  const Vec2 size(sprite.GetTexture()->Width(), sprite.GetTexture()->Height());
  return {sprite.Shape().region.min / size, sprite.Shape().region.max / size};
}

Painter::ClipScope::ClipScope(Painter& painter, const Rect& worldRect)
    : painter_(painter), outer_(painter.clip_) {
  // An inner scope can narrow the outer one but not widen it.
  painter.clip_ = outer_ ? outer_->Intersection(worldRect) : worldRect;
}

// View space runs from -1 to 1 both ways, so that square taken back to the world is what the
// camera sees. For a turned camera the upright box is larger than that.
Painter::Painter(DrawList& list, const Affine& worldToView)
    : list_(list), worldToView_(worldToView), view_(worldToView.Inverse().Bounds({{-1, -1}, {1, 1}})) {}

void Painter::Begin(const Material::Look& look, Color tint, int maskSet) {
  look_ = look;
  // Works on the painter's copy, so the shared material keeps its colour. With the tint folded in
  // here, DrawArea and DrawQuad multiply by one colour.
  look_.color = look.color * tint;
  maskSet_ = maskSet;
}

void Painter::DrawSprite(const Sprite& sprite, const Affine& toWorld, Color color) {
  DrawStretched(sprite, sprite.Bounds(), toWorld, color);
}

void Painter::DrawStretched(const Sprite& sprite, const Rect& area, const Affine& toWorld, Color color) {
  const Texture* texture = sprite.GetTexture().Get();
  if (!texture) return;
  // An offset picture wraps, which takes tiles the size of the whole area: shifted by 0.25, the
  // first tile ends at 0.75 of the width and the next begins there.
  if (look_.textureOffset != Vec2(0)) return DrawTiles(sprite, area, area.Size(), toWorld, color);
  if (sprite.Pieces().empty()) return DrawArea(texture, UvOf(sprite), area, toWorld, color);
  // Each piece takes the positions and texture coordinates that the whole would have had there.
  const Rect uv = UvOf(sprite);
  const Vec2 pixels = sprite.Shape().region.Size();
  for (const Rect& piece : sprite.Pieces()) {
    const Vec2 from = piece.min / pixels;
    const Vec2 to = piece.max / pixels;
    const Rect part{PointAt(uv, from), PointAt(uv, to)};
    // Pieces count from the top and the area from the bottom: the top quarter, 0 to 0.25, lands at
    // 0.75 to 1.
    const Rect place{PointAt(area, {from.x, 1 - to.y}), PointAt(area, {to.x, 1 - from.y})};
    DrawArea(texture, part, place, toWorld, color);
  }
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& area, const Affine& toWorld, Color color,
                         float scale) {
  const Texture* texture = sprite.GetTexture().Get();
  if (!texture || area.IsEmpty()) return;
  const Vec4 slice = sprite.Shape().slice;
  const Vec2 low(slice.x, slice.w);
  const Vec2 high(slice.z, slice.y);
  // Each axis shrinks on its own. With margins of 1 and 1 at scale 100, a width of 400 gives 100 *
  // 400 / 400 = 100 units for each; a width of 150 gives 100 * 150 / 200 = 75, which leaves no
  // middle.
  const Vec2 fit = scale * area.Size() / glm::max((low + high) * scale, area.Size());
  const std::array<Vec2, 4> lines{area.min, area.min + low * fit, area.max - high * fit, area.max};
  const std::array<Vec2, 4> shares{Vec2(0), low / sprite.Size(), 1.0f - high / sprite.Size(), Vec2(1)};

  const Rect uv = UvOf(sprite);
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      const Rect cell{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
      if (cell.IsEmpty()) continue;
      const Rect part =
          PartOf(uv, {shares[column].x, shares[row].y}, {shares[column + 1].x, shares[row + 1].y});
      DrawArea(texture, part, cell, toWorld, color);
    }
  }
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& area, const Affine& toWorld, Color color,
                        float scale) {
  if (sprite.GetTexture()) DrawTiles(sprite, area, sprite.Size() * scale, toWorld, color);
}

void Painter::DrawTiles(const Sprite& sprite, const Rect& area, Vec2 tileSize, const Affine& toWorld,
                        Color color) {
  const Rect visible = area.Intersection(toWorld.Inverse().Bounds(view_));
  if (visible.IsEmpty() || tileSize.x <= 0 || tileSize.y <= 0) return;
  // Because fract brings any offset into 0 to 1, the first tile starts at the area's edge or less
  // than a tile before it.
  const Vec2 origin = area.min - glm::fract(look_.textureOffset) * tileSize;
  // Counts only tiles in view: for tiles 2 wide from 0 and a view from 5 to 9, first is floor(2.5)
  // = 2 and count is ceil(4.5) - 2 = 3.
  const Vec2 first = glm::floor((visible.min - origin) / tileSize);
  const Vec2 count = glm::ceil((visible.max - origin) / tileSize) - first;
  // Written as a negation so that a count that is not a number fails too, before the casts to int.
  if (!(count.x * count.y <= kMostTiles)) Fail("'{}' is too small to tile so large an area", sprite.Path());

  const Texture& texture = *sprite.GetTexture();
  const Rect uv = UvOf(sprite);
  for (int row = 0; row < static_cast<int>(count.y); ++row) {
    for (int column = 0; column < static_cast<int>(count.x); ++column) {
      const Vec2 index = first + Vec2(column, row);
      const Rect tile{origin + index * tileSize, origin + (index + 1.0f) * tileSize};
      const Rect shown = tile.Intersection(area);
      // A tile at the edge is cut to the area and its picture by the same share, so that it is
      // cropped rather than squeezed.
      const Rect part = PartOf(uv, (shown.min - tile.min) / tileSize, (shown.max - tile.min) / tileSize);
      if (!shown.IsEmpty()) DrawArea(&texture, part, shown, toWorld, color);
    }
  }
}

void Painter::DrawRect(const Rect& area, const Affine& toWorld, Color color) {
  DrawArea(nullptr, {}, area, toWorld, color);
}

void Painter::DrawTexture(const Texture& texture, const Rect& uv, const Rect& area, const Affine& toWorld,
                          Color color) {
  if (texture.Width() > 0 && texture.Height() > 0) DrawArea(&texture, uv, area, toWorld, color);
}

void Painter::DrawArea(const Texture* texture, const Rect& uv, const Rect& area, const Affine& toWorld,
                       Color color) {
  const uint32_t packed = PackColor(color * look_.color);
  // Anticlockwise from the bottom left; v runs down the picture, so the bottom corners take
  // uv.max.y.
  Quad quad{{{toWorld * area.min, {uv.min.x, uv.max.y}, packed},
             {toWorld * Vec2(area.max.x, area.min.y), uv.max, packed},
             {toWorld * area.max, {uv.max.x, uv.min.y}, packed},
             {toWorld * Vec2(area.min.x, area.max.y), uv.min, packed}}};
  Submit(texture, quad);
}

void Painter::DrawQuad(const Texture* texture, const std::array<Corner, 4>& corners) {
  Quad quad;
  std::ranges::transform(corners, quad.begin(), [this](const Corner& corner) {
    return Vertex{corner.position, corner.uv, PackColor(corner.color * look_.color)};
  });
  Submit(texture, quad);
}

void Painter::Submit(const Texture* texture, Quad& quad) {
  if ((quad[0].color | quad[1].color | quad[2].color | quad[3].color) == 0) return;
  // Alpha is the top byte, so the AND reaches kFullAlpha only if all four alphas are 255.
  const bool solid = (quad[0].color & quad[1].color & quad[2].color & quad[3].color) >= kFullAlpha &&
                     look_.waterOpacity >= 1;
  // Only plain colour counts as opaque, and so may hide what lies under it: a texture can be clear anywhere,
  // and a mask has a soft edge.
  const DrawState state{texture, maskSet_, solid && !texture && maskSet_ == DrawState::kUnmasked};
  const bool waterInView = look_.waterLevel > view_.min.y;
  if (!clip_ && !waterInView) return AddToList(state, quad);

  ClippedPolygon dry(quad);
  if (clip_) dry.KeepInside(*clip_);
  if (waterInView) {
    // Copied after the clip and before `dry` loses its lower part: with the level at 4, a quad
    // from 0 to 10 gives wet 0 to 4 and dry 4 to 10.
    ClippedPolygon wet = dry;
    wet.KeepBelow(ClippedPolygon::Y, look_.waterLevel);
    for (Vertex& corner : wet.Corners())
      corner.color = UnderWater(corner.color, look_.waterColor, look_.waterOpacity);
    AddToList(state, wet.Corners());
    dry.KeepAbove(ClippedPolygon::Y, look_.waterLevel);
  }
  AddToList(state, dry.Corners());
}

void Painter::AddToList(const DrawState& state, std::span<Vertex> worldCorners) {
  // Overwrites the corners in place, and comes last because the clip and the water level are in
  // world units.
  for (Vertex& corner : worldCorners) corner.position = worldToView_ * corner.position;
  list_.AddPolygon(state, worldCorners);
}

}  // namespace kiru
