#pragma once

#include <array>
#include <optional>

#include "engine/core/math.h"
#include "engine/render/affine.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"

namespace kiru {

class Sprite;
class Texture;

// The sprite's place on its texture, from the top left, with 1 for the texture's width and height.
Rect UvOf(const Sprite& sprite);

// What a renderer paints with, for one camera. Each `area` is in a space of the caller's choice, with y up,
// which `toWorld` places; a node's WorldMatrix will do. The renderer's tint, material and masks apply to
// everything, and what is out of view or wholly transparent costs next to nothing.
class Painter {
 public:
  struct Corner {
    Vec2 position;  // In the world.
    Vec2 uv;
    Color color;
  };

  // Nothing is painted outside `worldRect` while this lives. Scopes nest.
  class [[nodiscard]] ClipScope {
   public:
    ClipScope(Painter& painter, const Rect& worldRect);
    ClipScope(const ClipScope&) = delete;
    ~ClipScope() { painter_.clip_ = outer_; }

   private:
    Painter& painter_;
    std::optional<Rect> outer_;
  };

  Painter(DrawList& list, const Affine& worldToView);

  // The box round what the camera sees, in the world.
  const Rect& View() const { return view_; }

  // At its own size, with its pivot at the origin.
  void DrawSprite(const Sprite& sprite, const Affine& toWorld, Color color = {});
  void DrawStretched(const Sprite& sprite, const Rect& area, const Affine& toWorld, Color color = {});
  // `scale` is how many of the area's units one world unit of the sprite takes: 100 in a canvas.
  // Margins that do not fit the area shrink.
  void DrawSliced(const Sprite& sprite, const Rect& area, const Affine& toWorld, Color color = {},
                  float scale = 1);
  // Repeats from the area's bottom left.
  void DrawTiled(const Sprite& sprite, const Rect& area, const Affine& toWorld, Color color = {},
                 float scale = 1);
  // Plain colour.
  void DrawRect(const Rect& area, const Affine& toWorld, Color color);
  void DrawTexture(const Texture& texture, const Rect& uv, const Rect& area, const Affine& toWorld,
                   Color color = {});
  // Any convex quad, its corners in order round it. With no texture it is plain colour.
  void DrawQuad(const Texture* texture, const std::array<Corner, 4>& corners);

  // For the engine, before each renderer.
  void Begin(const Material::Look& look, Color tint, int maskSet);

 private:
  using Quad = std::array<Vertex, 4>;

  void DrawArea(const Texture* texture, const Rect& uv, const Rect& area, const Affine& toWorld, Color color);
  void DrawTiles(const Sprite& sprite, const Rect& area, Vec2 tileSize, const Affine& toWorld, Color color);
  void Submit(const Texture* texture, Quad& quad);
  void AddToList(const DrawState& state, std::span<Vertex> worldCorners);

  DrawList& list_;
  Affine worldToView_;
  Rect view_;
  std::optional<Rect> clip_;
  Material::Look look_;
  int maskSet_ = DrawState::kUnmasked;
};

}  // namespace kiru
