#pragma once

#include <map>

#include "engine/core/signal.h"
#include "interact/model/kiru_gesture.h"

namespace kiru {

struct Gesture;

// Turns gestures into touches, clicks and drags for the behaviours: `Touches()`. Every listener hears every
// one and decides for itself whether it is meant. A drag that found no unit pans the camera instead.
class TouchRouter : public Object {
 public:
  using GestureEvent = Signal<KiruGesture&>;

  GestureEvent TouchStartEvent;
  // The finger lifted over any collider, after a drag too. The record still tells what the touch began on.
  GestureEvent ClickEvent;
  GestureEvent DragStartEvent, DraggingEvent, DragEndEvent;

  void AddTouchEvent();
  // While off, nothing is delivered, not even the rest of a touch that began meanwhile.
  void SetEnabled(bool enabled);
  // Lets go for every finger, so that nothing is left hanging when the venue goes out of sight.
  void EndRunningDrags();

  // The selectable units of the current scene under a pixel, front first.
  static UnitHits PickUnits(Vec2 pixel);
  // The finger's record.
  KiruGesture& GestureOf(int finger);

  // What the last click was made on, the picked node under the finger.
  Ref<Node> CurPickedObject() const { return curPickedObject_; }
  // The node of the collider that the last touch start found first; empty after a click, and after a touch
  // that found nothing to select.
  Ref<Node> CurDraggingObject() const { return curDraggingObject_; }
  // Where the last swipe began, or the last drag that found no unit.
  Vec2 SwipeStartPos() const { return swipeStartPos_; }

 private:
  struct Finger {
    Owned<KiruGesture> gesture = Create<KiruGesture>();
    bool handled = false;
    bool dragging = false;
  };

  void OnTouchStart(const Gesture& report);
  void OnTouchUp(const Gesture& report);
  void OnDragStart(const Gesture& report);
  void OnDragging(const Gesture& report);
  void OnDragEnd(const Gesture& report);
  void OnSwipeStart(const Gesture& report);
  void OnSwipping(const Gesture& report);
  void OnSwipeEnd(const Gesture& report);
  // True when the drag is one that found no unit.
  bool DeliverDrag(const Gesture& report, const GestureEvent& event);

  bool curSceneShowState = true;
  std::map<int, Finger> GestureDict;
  Ref<Node> curPickedObject_;
  Ref<Node> curDraggingObject_;
  Vec2 swipeStartPos_{0};
};

TouchRouter& Touches();

}  // namespace kiru
