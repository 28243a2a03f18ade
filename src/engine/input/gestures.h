#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"

namespace kiru {

class Camera;
class Node;
struct Touch;

// One report about one finger. Positions are pixels of the logical screen, from the bottom left.
struct Gesture {
  int finger = 0;
  Vec2 position{0};
  // The movement since this finger's last drag or swipe report; zero in all but `dragged` and `swiped`.
  Vec2 delta{0};
  // The node of the nearest collider under the finger. Filled in `touchStarted` and `touchEnded` only.
  Ref<Node> picked;
};

// Turns fingers and the mouse into gestures: `Global<Gestures>()`. A touch reports, in this order,
//
//   touchStarted, [dragStarted, dragged..., dragEnded], touchEnded    if it began on a collider
//   touchStarted, [swipeStarted, swiped..., swipeEnded], touchEnded   if it began on nothing
//   touchStarted, touchEnded, picking nothing                         if it began on the UI
//
// with the middle part only once it has strayed from where it began. A resting finger reports nothing. A
// cancelled touch ends like any other, but picks nothing.
class Gestures {
 public:
  using Report = Signal<const Gesture&>;

  Report touchStarted, touchEnded;
  Report dragStarted, dragged, dragEnded;
  Report swipeStarted, swiped, swipeEnded;

  // Picking looks through these cameras, at the layers that they see, the first one added first.
  void AddCamera(Ref<Camera> camera);

  // For the engine, once a frame, after the UI has had its look at the pointers.
  void Update();

 private:
  struct Track {
    bool onCollider = false;
    bool moving = false;
    Vec2 reported{0};
  };

  void Begin(const Touch& touch, Track& track);
  void Move(const Touch& touch, Track& track);
  void End(const Touch& touch, const Track& track);
  Ref<Node> Pick(const Touch& touch) const;

  std::vector<Ref<Camera>> cameras_;
  std::vector<Track> tracks_;  // by finger
};

}  // namespace kiru
