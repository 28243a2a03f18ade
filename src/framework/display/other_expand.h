#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace kiru {

class Sprite;
class SpriteRenderer;
class Texture;

namespace OtherExpand {

// The middles of a box's edges.
inline Vec3 Down(const Rect& box) { return {box.Center().x, box.min.y, 0}; }
inline Vec3 Up(const Rect& box) { return {box.Center().x, box.max.y, 0}; }
inline Vec3 Left(const Rect& box) { return {box.min.x, box.Center().y, 0}; }
inline Vec3 Right(const Rect& box) { return {box.max.x, box.Center().y, 0}; }

void SetSprite(SpriteRenderer& renderer, Ref<Sprite> sprite, const Action& then = {});

// Adds ".png" unless the path ends so, and replaces the file. Throws when it cannot be written.
void SaveTextureToLocal(const Texture& texture, std::string path);

}  // namespace OtherExpand
}  // namespace kiru
