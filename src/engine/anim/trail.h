#pragma once

#include <vector>

#include "engine/core/active_list.h"
#include "engine/render/renderer.h"

namespace kiru {

// A ribbon along the way that its node has lately come, measured in world units whatever the node's scale.
// Disabling it clears it.
class Trail final : public Renderer {
 public:
  void Clear() { points_.clear(); }
  // Along the ribbon, in world units.
  float RibbonLength() const;

  void Draw(Painter& painter) override;
  void Describe(Fields& fields) override;

  // For the engine, once a frame.
  static void UpdateAll();

 private:
  struct Point {
    Vec2 position;
    float age;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Update(float delta);

  float seconds_ = 0.5f;
  // Both from the head to the tail.
  std::vector<float> widths_{0.2f, 0};
  std::vector<Color> colors_;

  std::vector<Point> points_;  // oldest first
  ListSlot updateSlot_;
};

}  // namespace kiru
