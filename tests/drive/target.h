#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/scene/node.h"

// Where things are on the screen. Everything in the driver counts pixels as a screenshot does: from the top
// left.
namespace kiru {

class Camera;

struct Pixel {
  float x = 0;
  float y = 0;

  // The engine counts from the bottom left.
  static Pixel FromScreen(Vec2 point);
  Vec2 ToScreen() const;
};

// Something to put a finger on: a pixel, a node, or the end of an active node's path.
class Target {
 public:
  Target(float x, float y) : what_(Pixel{x, y}) {}
  Target(Pixel pixel) : what_(pixel) {}
  Target(Ref<Node> node) : what_(node) {}
  Target(std::string pathEnd) : what_(std::move(pathEnd)) {}
  Target(const char* pathEnd) : what_(pathEnd) {}
  // "X,Y", or else the end of a path.
  static Target Parse(const std::string& text);

  // Throws when there is no such node or it is off the screen.
  Pixel Aim() const;

 private:
  std::variant<Pixel, Ref<Node>, std::string> what_;
};

// Visits every active node, the scene loaded last first.
void ForEachActiveNode(const std::function<void(Node&)>& visit);

// An active node whose path ends in these whole names; of several, the first that is on the screen. Empty
// when there is none.
Ref<Node> FindActive(std::string_view pathEnd);
// The same, but throws.
Ref<Node> RequireActive(std::string_view pathEnd);

// Whether a finger at a point of the screen, counted from the bottom left as the engine counts, would find
// what it is after.
using Reaches = std::function<bool(Vec2 screenPoint)>;

// A pixel on the node's UI rectangle, else in a collider on or below it, else on its picture, else at its
// position: the one nearest to the middle that is on the screen and, if `reaches` is given, at which that
// holds. Empty when there is none.
std::optional<Pixel> AimAt(Node& node, const Reaches& reaches = {});

// Of the cameras that draw the node's layer onto the screen: the last to draw that has `world` in view, or
// failing that the last to draw. Empty when none draws it.
Ref<Camera> CameraFor(const Node& node, Vec2 world);

// Where a point of the world shows, through the camera that shows the node.
Pixel PixelOf(Vec2 world, const Node& seenLike);

// The pixels of the node's own UI rectangle, picture or collider; a point if it has none of these. Empty when
// no camera draws its layer.
std::optional<Rect> PixelBounds(const Node& node);

// The box in the world round the pictures on and below the node.
Rect PictureBounds(Node& root);

}  // namespace kiru
