/*
 * Turns finger and mouse events, which arrive in any number between frames, into touches that
 * change once a frame. The feed calls note on each press where it is now and whether it was let go
 * or canceled. BeginFrame then drops finished presses, takes the others one phase further, starts
 * waiting ones and publishes the result, so it has to run before anything in the frame reads the
 * input.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace kiru {
namespace {

bool WentDown(const Touch* touch) { return touch && touch->phase == TouchPhase::Began; }
bool WentUp(const Touch* touch) { return touch && touch->IsOver(); }
bool Held(const Touch* touch) { return touch && !touch->IsOver(); }

}  // namespace

bool Input::PointerWentDown() const { return WentDown(PrimaryPointer()); }
bool Input::PointerWentUp() const { return WentUp(PrimaryPointer()); }
bool Input::PointerHeld() const { return Held(PrimaryPointer()); }

bool Input::MouseWentDown(MouseButton button) const { return WentDown(FindBegun(SourceOf(button))); }
bool Input::MouseWentUp(MouseButton button) const { return WentUp(FindBegun(SourceOf(button))); }
bool Input::MouseHeld(MouseButton button) const { return Held(FindBegun(SourceOf(button))); }

void Input::MarkBeganOnUi(int pointerId) {
  for (Press& press : presses_) {
    // Publish copies the presses anew each frame, so a mark on the published lists alone would
    // soon be gone. IsPointer keeps out the right button, which can carry the same id as a finger.
    if (press.begun && press.IsPointer() && press.touch.id == pointerId) press.touch.beganOnUi = true;
  }
  // In place, because the caller is walking one of these lists.
  for (std::vector<Touch>* list : {&touches_, &pointers_}) {
    const auto touch = std::ranges::find(*list, pointerId, &Touch::id);
    if (touch != list->end()) touch->beganOnUi = true;
  }
}

void Input::FingerDown(std::int64_t key, Vec2 position) { Down({false, key}, position); }

void Input::FingerMove(std::int64_t key, Vec2 position) {
  if (Press* press = FindDown({false, key})) press->latest = position;
}

void Input::FingerUp(std::int64_t key) { Up({false, key}); }

void Input::MouseMove(Vec2 position) {
  latestMousePosition_ = position;
  for (Press& press : presses_) {
    if (press.source.isMouse && !press.released) press.latest = position;
  }
}

void Input::MouseDown(MouseButton button) { Down(SourceOf(button), latestMousePosition_); }

void Input::MouseUp(MouseButton button) { Up(SourceOf(button)); }

void Input::CancelAll() {
  // A press that has not begun was never published, so nobody needs to hear of its end.
  std::erase_if(presses_, [](const Press& press) { return !press.begun; });
  for (Press& press : presses_) {
    if (!press.released) press.released = press.canceled = true;
  }
}

void Input::BeginFrame() {
  // Two taps fed in together: frame 1 shows the first as Began, frame 2 as Ended, and frame 3
  // drops it here, which lets the second begin in that same frame.
  std::erase_if(presses_, [](const Press& press) { return press.begun && press.touch.IsOver(); });
  for (Press& press : presses_) {
    if (press.begun) {
      press.Advance();
    } else if (!FindBegun(press.source)) {  // The second tap of a very quick pair waits for the first to end.
      // Before `begun` is set, or the press would count its own default id 0 as taken.
      press.touch.id = LowestFreeId();
      press.begun = true;
    }
  }
  Publish();
}

bool Input::Press::IsPointer() const { return source != SourceOf(MouseButton::Right); }

void Input::Press::Advance() {
  // A canceled press skips its last movement and goes straight to its final phase; one let go
  // while moving is Moved first and Ended a frame later.
  touch.delta = canceled ? Vec2{} : latest - touch.position;
  if (touch.delta != Vec2{}) {
    touch.position = latest;
    touch.phase = TouchPhase::Moved;
  } else if (released) {
    touch.phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
  } else {
    touch.phase = TouchPhase::Stationary;
  }
}

// Leaves at most one unreleased press per source, so FindDown can take the first match.
void Input::Down(Source source, Vec2 position) {
  Up(source);  // In case the platform lost the release.
  presses_.push_back({source, {.position = position, .startPosition = position}, position});
}

void Input::Up(Source source) {
  if (Press* press = FindDown(source)) press->released = true;
}

Input::Press* Input::FindDown(Source source) {
  const auto found = std::ranges::find_if(
      presses_, [&](const Press& press) { return press.source == source && !press.released; });
  return found != presses_.end() ? &*found : nullptr;
}

const Touch* Input::FindBegun(Source source) const {
  const auto found = std::ranges::find_if(
      presses_, [&](const Press& press) { return press.source == source && press.begun; });
  return found != presses_.end() ? &found->touch : nullptr;
}

const Touch* Input::PrimaryPointer() const {
  const auto found = std::ranges::find(pointers_, 0, &Touch::id);
  return found != pointers_.end() ? &*found : nullptr;
}

int Input::LowestFreeId() const {
  int id = 0;
  // Takes `id` by reference, so each round tests the raised number: with 0 and 2 held, the answer
  // is 1.
  const auto holdsId = [&](const Press& press) {
    return press.begun && press.IsPointer() && press.touch.id == id;
  };
  while (std::ranges::any_of(presses_, holdsId)) ++id;
  return id;
}

void Input::Publish() {
  touches_.clear();
  pointers_.clear();
  for (const Press& press : presses_) {
    if (!press.begun) continue;
    if (!press.source.isMouse) touches_.push_back(press.touch);
    if (press.IsPointer()) pointers_.push_back(press.touch);
  }

  // A held button reports where the press is, which may trail the cursor by a frame.
  const Touch* left = FindBegun(SourceOf(MouseButton::Left));
  const Vec2 mouse = left ? left->position : latestMousePosition_;
  if (const Touch* primary = PrimaryPointer()) {
    pointerPosition_ = primary->position;
  } else if (mouse != mousePosition_) {
    pointerPosition_ = mouse;
  }
  // Last, because the comparison above needs the mouse of the frame before: a mouse at rest must
  // not pull the pointer away from where a finger left it.
  mousePosition_ = mouse;
}

}  // namespace kiru
