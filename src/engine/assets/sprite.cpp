/*
 * Converts sprites to and from their baked bytes, and makes sprites from bitmaps while the game
 * runs. The bytes carry no field names, so Encode and Load must handle the same values in the same
 * order. Load takes its texture from the asset library, while FromBitmap gives the sprite a
 * texture of its own.
 */
#include "engine/assets/sprite.h"

#include "engine/core/bytes.h"

namespace kiru {

std::string SpriteRecord::Encode() const {
  ByteWriter out;
  out.WriteText(texture);
  out.WriteText(drawing);
  for (const Vec2& point : {shape.region.min, shape.region.max, shape.bounds.min, shape.bounds.max,
                            shape.pivotInDrawing, Vec2(shape.slice), Vec2(shape.slice.z, shape.slice.w)}) {
    out.Write(point.x);
    out.Write(point.y);
  }
  out.Write(static_cast<uint32_t>(pieces.size()));
  for (const Rect& piece : pieces) {
    for (const float edge : {piece.min.x, piece.min.y, piece.max.x, piece.max.y}) out.Write(edge);
  }
  return out.Take();
}

Owned<Sprite> Sprite::Load(std::string_view, std::string_view bytes) {
  ByteReader in(bytes);
  const Ref<Texture> texture = Assets().Require<Texture>(in.ReadText());
  const std::string_view drawing = in.ReadText();
  // Braces fix the order of the reads, here and in the shape below; function arguments would not.
  const auto point = [&in] { return Vec2{in.Read<float>(), in.Read<float>()}; };
  const SpriteShape shape{{point(), point()}, {point(), point()}, point(), Vec4{point(), point()}};
  Owned<Sprite> sprite = Create<Sprite>(texture, shape);
  sprite->drawing_ = drawing;
  const uint32_t pieces = in.Read<uint32_t>();
  // Checked before the resize, so that a damaged count cannot ask for a huge allocation.
  if (pieces > in.Rest().size() / sizeof(Rect)) Fail("the data is cut short");
  sprite->pieces_.resize(pieces);
  const Rect whole{{0, 0}, shape.region.Size()};
  for (Rect& piece : sprite->pieces_) {
    piece = {point(), point()};
    // The test is written as a negated whole because comparisons with NaN are false, so a NaN edge
    // fails too.
    if (!(piece.min.x >= 0 && piece.min.y >= 0 && piece.min.x < piece.max.x && piece.min.y < piece.max.y &&
          piece.max.x <= whole.max.x && piece.max.y <= whole.max.y))
      Fail("a piece of the picture lies outside it");
  }
  return sprite;
}

Ref<Sprite> Sprite::FromBitmap(Bitmap bitmap) {
  const Vec2 size(bitmap.width, bitmap.height);
  Owned<Texture> texture = Create<Texture>(std::move(bitmap));
  // At 100 pixels a unit, a bitmap of 200 by 100 gets bounds from (-1, -0.5) to (1, 0.5).
  Owned<Sprite> sprite =
      Create<Sprite>(texture, SpriteShape{{{}, size}, Rect::FromCenter({}, size / kPixelsPerUnit), {}, {}});
  sprite->ownTexture_ = std::move(texture);
  return Assets().Adopt(std::move(sprite));
}

}  // namespace kiru
