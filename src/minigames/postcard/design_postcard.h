#pragma once

#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/routine.h"
#include "engine/scene/script.h"
#include "framework/touch/c_touch_manager.h"

namespace kiru {

class Camera;
class Image;
struct PointerEvent;

// The postcard itself: stickers taken from the strips follow their fingers, up to eleven at once, and stay
// where they are let go on the card ("postCard/content"); anywhere else they vanish. Done takes a picture of
// the card ("postCard/bg") through "postCardCam" and sends it back to the venue.
class DesignPostcard final : public Script {
 public:
  // Bound to the scene's buttons.
  void OnDone();
  void DoBack();

  // For a test: the card's area in the world, and who drags what.
  const Rect& Zone() const { return zone; }
  const OrderedMap<int, Ref<Node>>& DragDict() const { return dragDict; }

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnImagePicked(Ref<Image> image, Vec2 position, int pointerID);
  void OnElementPicked(Ref<Node> sticker, const PointerEvent& event);
  // Gives the sticker to the pointer, from whichever had it, and lets go of what the pointer had before.
  void Hold(int pointerID, Ref<Node> sticker);
  void Release(Ref<Node> sticker);
  void PollTouches();
  Routine CaptureRoutine();

  std::vector<VTouch> VTouches;
  Ref<Camera> ca;
  Ref<Node> selectedItem;
  OrderedMap<int, Ref<Node>> dragDict;
  bool hasMouseTouch = false;
  MouseTouch leftMouse{MouseButton::Left};
  MouseTouch rightMouse{MouseButton::Right};
  Ref<Node> content;
  Vec2 fingerOffset{0, 1};
  Rect zone{};
  RoutineHandle capture;
};

}  // namespace kiru
