#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace kiru {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class MouseButton { Left, Right };

// One finger in one frame. Positions are pixels of the logical screen, from the bottom left.
struct Touch {
  int id = 0;  // The lowest number that was free when it began: the first finger, or the mouse, is 0.
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{};
  Vec2 delta{};  // Since the last frame; zero unless the phase is Moved.
  Vec2 startPosition{};
  bool beganOnUi = false;

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// Fingers and the mouse, as the frame sees them: `Global<Input>()`. Whatever is fed in shows from the next
// frame on, one phase a frame, so even the quickest flick is a Began, a Moved and an Ended.
class Input {
 public:
  // Real fingers only, oldest first.
  std::span<const Touch> Touches() const { return touches_; }
  // Fingers and the held left mouse button alike, oldest first: what the UI and the gestures follow.
  std::span<const Touch> Pointers() const { return pointers_; }

  // Pointer 0, be it a finger or the mouse. Between touches its position is where it was last seen.
  Vec2 PointerPosition() const { return pointerPosition_; }
  bool PointerWentDown() const;
  bool PointerWentUp() const;
  bool PointerHeld() const;

  // The mouse alone: a finger never shows here.
  Vec2 MousePosition() const { return mousePosition_; }
  bool MouseWentDown(MouseButton button) const;
  bool MouseWentUp(MouseButton button) const;
  bool MouseHeld(MouseButton button) const;

  // For the UI, which runs before the gestures: this pointer came down on one of its targets.
  void MarkBeganOnUi(int pointerId);

  // The feed, for the window and the driver. `key` is any number that tells the fingers on the glass apart.
  // Moves and releases of a finger that is not down are ignored.
  void FingerDown(std::int64_t key, Vec2 position);
  void FingerMove(std::int64_t key, Vec2 position);
  void FingerUp(std::int64_t key);
  void MouseMove(Vec2 position);
  void MouseDown(MouseButton button);
  void MouseUp(MouseButton button);
  // Ends everything that is down with the phase Canceled, as when the app loses the focus.
  void CancelAll();

  // The first step of a frame.
  void BeginFrame();

 private:
  struct Source {
    bool isMouse;
    std::int64_t key;
    bool operator==(const Source&) const = default;
  };

  // A finger or a mouse button from the moment it is fed in until the frame after it has ended.
  struct Press {
    Source source;
    Touch touch;
    Vec2 latest;
    bool begun = false;
    bool released = false;
    bool canceled = false;

    bool IsPointer() const;
    void Advance();
  };

  static Source SourceOf(MouseButton button) { return {true, static_cast<std::int64_t>(button)}; }
  void Down(Source source, Vec2 position);
  void Up(Source source);
  Press* FindDown(Source source);
  const Touch* FindBegun(Source source) const;
  const Touch* PrimaryPointer() const;
  int LowestFreeId() const;
  void Publish();

  std::vector<Press> presses_;
  std::vector<Touch> touches_;
  std::vector<Touch> pointers_;
  Vec2 latestMousePosition_{};
  Vec2 mousePosition_{};
  Vec2 pointerPosition_{};
};

}  // namespace kiru
