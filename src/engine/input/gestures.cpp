#include "engine/input/gestures.h"

#include "engine/input/input.h"
#include "engine/physics/query.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace kiru {
namespace {

// How far a finger may wobble and still be a tap.
constexpr float kTapSlackPixels = 12;

// Each listener is guarded alone: one that fails must not leave the others with a drag that never ends.
void Raise(const Gestures::Report& report, const Gesture& gesture) {
  report.ForEach([&](const auto& listener) { Guarded("gesture", [&] { listener(gesture); }); });
}

}  // namespace

void Gestures::AddCamera(Ref<Camera> camera) {
  std::erase_if(cameras_, [](const Ref<Camera>& known) { return !known; });
  if (std::ranges::find(cameras_, camera) == cameras_.end()) cameras_.push_back(camera);
}

void Gestures::Update() {
  for (const Touch& touch : Global<Input>().Pointers()) {
    const auto finger = static_cast<size_t>(touch.id);
    if (finger >= tracks_.size()) tracks_.resize(finger + 1);
    Track& track = tracks_[finger];
    if (touch.phase == TouchPhase::Began) Begin(touch, track);
    if (touch.phase == TouchPhase::Moved && !touch.beganOnUi) Move(touch, track);
    if (touch.IsOver()) End(touch, track);
  }
}

void Gestures::Begin(const Touch& touch, Track& track) {
  const Ref<Node> picked = Pick(touch);
  track = {.onCollider = static_cast<bool>(picked), .reported = touch.position};
  Raise(touchStarted, {.finger = touch.id, .position = touch.position, .picked = picked});
}

void Gestures::Move(const Touch& touch, Track& track) {
  if (!track.moving) {
    if (Distance(touch.position, touch.startPosition) <= kTapSlackPixels) return;
    track.moving = true;
    // From where the finger came down, so that a thing stays held by the spot at which it was taken.
    Raise(track.onCollider ? dragStarted : swipeStarted,
          {.finger = touch.id, .position = touch.startPosition});
  }
  const Vec2 delta = touch.position - std::exchange(track.reported, touch.position);
  Raise(track.onCollider ? dragged : swiped,
        {.finger = touch.id, .position = touch.position, .delta = delta});
}

void Gestures::End(const Touch& touch, const Track& track) {
  Gesture gesture{.finger = touch.id, .position = touch.position};
  if (track.moving) Raise(track.onCollider ? dragEnded : swipeEnded, gesture);
  gesture.picked = Pick(touch);
  Raise(touchEnded, gesture);
}

Ref<Node> Gestures::Pick(const Touch& touch) const {
  if (touch.beganOnUi || touch.phase == TouchPhase::Canceled) return {};
  for (const Ref<Camera>& camera : cameras_) {
    if (!camera) continue;
    const RayHit hit = HitAt(camera->ScreenToWorld(touch.position), {.layers = camera->Layers()});
    if (hit) return hit.collider->GetNode();
  }
  return {};
}

}  // namespace kiru
