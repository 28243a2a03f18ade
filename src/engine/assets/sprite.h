#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset_library.h"
#include "engine/assets/texture.h"
#include "engine/core/math.h"

namespace kiru {

struct SpriteShape {
  // The picture's place on its texture, in pixels from the top left.
  Rect region;
  // The picture round its pivot, in world units with y up.
  Rect bounds;
  // Where the pivot lies in its drawing, in world units with y up.
  Vec2 pivotInDrawing;
  // The left, top, right and bottom margins that slicing leaves unstretched, in world units.
  Vec4 slice;
};

// A sprite as the baker writes it.
struct SpriteRecord {
  std::string texture;
  // The path of the SVG file it was cut from, without the ending.
  std::string drawing;
  SpriteShape shape;
  // The rectangles of the picture that have ink, in pixels from the top left of its region, when drawing
  // only them spares much clear area. Empty: the whole region is drawn.
  std::vector<Rect> pieces;

  std::string Encode() const;
};

// A picture with a pivot.
class Sprite : public Asset {
 public:
  static constexpr PackKind kPackKind = PackKind::Sprite;
  static Owned<Sprite> Load(std::string_view path, std::string_view bytes);
  // A sprite of a whole bitmap at 100 pixels a unit, its pivot in the middle. It lasts until its Destroy.
  static Ref<Sprite> FromBitmap(Bitmap bitmap);

  Sprite(Ref<Texture> texture, SpriteShape shape) : texture_(texture), shape_(shape) {}

  Ref<Texture> GetTexture() const { return texture_; }
  const SpriteShape& Shape() const { return shape_; }
  const Rect& Bounds() const { return shape_.bounds; }
  Vec2 Size() const { return shape_.bounds.Size(); }
  const std::string& Drawing() const { return drawing_; }
  // See SpriteRecord::pieces. Only a simple drawing uses them; bounds and hit tests take the whole picture.
  const std::vector<Rect>& Pieces() const { return pieces_; }

 private:
  Ref<Texture> texture_;
  Owned<Texture> ownTexture_;
  SpriteShape shape_;
  std::string drawing_;
  std::vector<Rect> pieces_;
};

}  // namespace kiru
