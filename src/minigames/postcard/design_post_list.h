#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/script.h"

namespace kiru {

class Camera;
class Image;
struct PointerEvent;

// One strip of stickers in the postcard designer. A strip inside a clipping mask scrolls sideways and coasts
// after a fling; a sticker is taken from it by pulling it upwards, or by holding it still for two seconds.
// A strip with no mask hands out a sticker as soon as it is pressed.
class DesignPostList final : public Script {
 public:
  // Where a wrapped sticker goes, beside the last one at the other end.
  static constexpr float HGAP = 160;

  // A sticker was chosen: its image, the world point of the finger, and the pointer's id.
  using Selection = Signal<Ref<Image>, Vec2, int>;
  static Selection& OnElementSelected();

  void Describe(Fields& fields) override;

  // For a test: the speed in local units a second, and the stickers from left to right.
  float Speed() const { return speed; }
  const std::vector<Ref<Node>>& Childs() const { return childs; }

 private:
  struct TouchData {
    int TouchPointerId = 0;
    Vec2 lastPosition{};  // In the strip's own space.
    Ref<Node> relativeObj;
    float stamp = 0;
    float delta = 0;
  };
  struct CurrentTouch {
    int id;
    Vec2 localPosition;
  };

  void OnStart() override;
  void OnUpdate() override;
  void OnContainerDown(const PointerEvent& event);
  // Follows one finger that came down on a sticker, and tells whether it took the sticker off the strip.
  bool PickIfPulled(TouchData& record, Vec2 at);
  void MoveStrip(float dx);
  std::vector<CurrentTouch> CurrentTouches() const;
  Vec2 ToLocal(Vec2 screenPoint) const;
  Vec2 ToWorld(Vec2 localPoint) const;

  Ref<Camera> ca;
  std::vector<Ref<Node>> childs;
  std::vector<TouchData> touchList;
  bool slideEnabled = false;
  float left = 0;
  float right = 0;
  float speed = 0;
};

// The pointer that a press counts as: a finger's own id, or else 0 for the left mouse button and 1 for the
// right one.
int DesignPointerId(const PointerEvent& event);

}  // namespace kiru
