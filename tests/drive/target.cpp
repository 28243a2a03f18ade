/*
 * Finds nodes by the end of their path and works out where on the screen a finger should touch
 * them. Target::Aim leads from a path end through FindActive to a node, and through AimAt to a
 * pixel. AimAt picks the shape to aim for, and AimWithin tries points in it through the camera
 * that CameraFor chooses. Screen points count y from the bottom and pixels from the top, so Pixel
 * converts between the two.
 */
#include "drive/target.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/error.h"
#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_rect.h"

namespace kiru {
namespace {

// A concave collider may not hold its own middle, so points on a grid of this many a side are tried.
constexpr int kAimGrid = 15;

// A unit's root is named after its row, "500104 hen", and answers to "hen" as well.
bool NameFits(std::string_view name, std::string_view wanted) {
  // For "500104 hen" the part before the first space is all digits, so the rest, "hen", is
  // compared. "big hen" does not answer to "hen", as "big" is no number.
  if (name == wanted) return true;
  const size_t space = name.find(' ');
  const std::string_view row = name.substr(0, space);
  return space != name.npos && !row.empty() &&
         std::ranges::all_of(row, [](char c) { return c >= '0' && c <= '9'; }) &&
         name.substr(space + 1) == wanted;
}

// Compares from the last name upwards, a parent for each slash. For "buttons/postpone" the node
// must fit "postpone" and its parent "buttons"; what lies above does not matter.
bool PathEndsWith(Ref<Node> node, std::string_view pathEnd) {
  for (; node; node = node->Parent()) {
    const size_t slash = pathEnd.rfind('/');
    if (!NameFits(node->Name(), pathEnd.substr(slash + 1))) return false;
    if (slash == pathEnd.npos) return true;
    pathEnd = pathEnd.substr(0, slash);
  }
  // The walk went past the root. Only a path with a leading slash has nothing left here, so
  // "/game" finds "game" only as a root.
  return pathEnd.empty();
}

// The point of `bounds` nearest to its middle that is in view, in the collider if one is given, and that
// `reaches` accepts if it is given.
std::optional<Pixel> AimWithin(const Rect& bounds, const Node& node, const Reaches& reaches,
                               const Collider* collider = nullptr) {
  const Ref<Camera> camera = CameraFor(node, bounds.Center());
  if (!camera || !camera->WorldView().Overlaps(bounds)) return std::nullopt;
  // With its middle out of view, the shape is cut to the part that shows, and that part's middle
  // is aimed for. If it spans x from 0 to 10 and the view starts at 8, the aim is near 9 and not
  // 5.
  const Rect area =
      camera->WorldView().Contains(bounds.Center()) ? bounds : bounds.Intersection(camera->WorldView());

  std::vector<Vec2> points;
  for (int i = 0; i < kAimGrid * kAimGrid; ++i) {
    // Points lie in the middle of their cells. As the grid is odd, one falls on the exact centre:
    // i = 112 gives column 7 and row 7, and 7.5 / 15 is 0.5. An area without size puts all the
    // points on one spot.
    const Vec2 point = area.min + area.Size() * (Vec2(i % kAimGrid, i / kAimGrid) + 0.5f) / float{kAimGrid};
    if (camera->WorldView().Contains(point) && (!collider || collider->Contains(point)))
      points.push_back(point);
  }
  // Stable, so that of points as near as each other the first on the grid wins.
  std::ranges::stable_sort(points, {}, [&](Vec2 point) { return Distance(point, area.Center()); });
  // Points are tried from the middle outwards, and `reaches` is asked only until it accepts one.
  // It is given screen points, not pixels.
  const auto best = std::ranges::find_if(
      points, [&](Vec2 point) { return !reaches || reaches(camera->WorldToScreen(point)); });
  if (best == points.end()) return std::nullopt;
  return Pixel::FromScreen(camera->WorldToScreen(*best));
}

// A unit is dragged by its child "collider", whatever other colliders it has.
Ref<Collider> ColliderToAimAt(const Node& node) {
  // Disabled colliders are dropped first. If neither the node nor a direct child "collider" holds
  // one, any collider further down will do.
  std::vector<Ref<Collider>> colliders = node.GetAllInChildren<Collider>();
  std::erase_if(colliders, [](const Ref<Collider>& collider) { return !collider->IsActiveAndEnabled(); });
  const auto isItsOwn = [&](const Ref<Collider>& collider) {
    const Node& holder = collider->GetNode();
    return &holder == &node || (holder.Name() == "collider" && holder.Parent() == &node);
  };
  const auto own = std::ranges::find_if(colliders, isItsOwn);
  if (own != colliders.end()) return *own;
  return colliders.empty() ? nullptr : colliders.front();
}

Rect PointAt(const Node& node) { return {node.Position(), node.Position()}; }

// Only what the node itself holds counts here, not its children, unlike in PictureBounds.
Rect OwnWorldBounds(const Node& node) {
  if (const Ref<UiRect> rect = node.Get<UiRect>()) return rect->WorldRect();
  const Ref<Renderer> renderer = node.Get<Renderer>();
  if (renderer && !renderer->WorldBounds().IsEmpty()) return renderer->WorldBounds();
  const Ref<Collider> collider = node.Get<Collider>();
  return collider ? collider->WorldBounds() : PointAt(node);
}

}  // namespace

// Of the cameras that draw the node's layer, one that has the point in view beats one that does
// not, whatever their depths; after that the greater depth wins, and on a tie the later in the
// list. The result may still not show the point, so callers that care must check. It is null if no
// camera draws the layer.
Ref<Camera> CameraFor(const Node& node, Vec2 world) {
  const auto rank = [&](const Camera& camera) {
    return std::pair(camera.WorldView().Contains(world), camera.Depth());
  };
  Ref<Camera> best;
  for (const Ref<Camera>& camera : Camera::All()) {
    if (!camera || !camera->IsActiveAndEnabled() || camera->IsOffscreen()) continue;
    if (camera->Layers().Contains(node.GetLayer()) && (!best || rank(*camera) >= rank(*best))) best = camera;
  }
  return best;
}

// On a screen 1000 high, a point at y 100 becomes pixel y 900.
Pixel Pixel::FromScreen(Vec2 point) { return {point.x, Screen().Size().y - point.y}; }

Vec2 Pixel::ToScreen() const { return {x, Screen().Size().y - y}; }

Target Target::Parse(const std::string& text) {
  Pixel pixel;
  char extra = 0;
  // Exactly two fields must be read. The extra character catches anything after the second number,
  // so "10,20" is a pixel but "10,20px" is taken as the end of a path.
  if (std::sscanf(text.c_str(), "%f,%f%c", &pixel.x, &pixel.y, &extra) != 2) return text;
  // The scan accepts "inf" and "nan" as numbers. The sum is not finite if either of them is not.
  if (!std::isfinite(pixel.x + pixel.y)) Fail("'{}' is no pixel", text);
  return pixel;
}

// A pixel is returned as it is, even one outside the screen. A path is looked up anew on each
// call, so it finds the node that is active now. Nothing checks whether something else covers the
// node.
Pixel Target::Aim() const {
  if (const auto* pixel = std::get_if<Pixel>(&what_)) return *pixel;
  const auto* pathEnd = std::get_if<std::string>(&what_);
  const Ref<Node> node = pathEnd ? RequireActive(*pathEnd) : std::get<Ref<Node>>(what_);
  if (!node->IsActiveInHierarchy()) Fail("'{}' is not active", node->Path());
  const std::optional<Pixel> pixel = AimAt(*node);
  if (!pixel) Fail("'{}' is off the screen", node->Path());
  return *pixel;
}

void ForEachActiveNode(const std::function<void(Node&)>& visit) {
  for (const Ref<Node>& root : Scenes().AllRoots()) {
    if (root->IsActive()) root->ForEachInSubtree(Include::Active, visit);
  }
}

// Several nodes may fit, so the first that can be aimed at is preferred. If none is in view, the
// first match is still returned, and a caller must not take the result as visible.
Ref<Node> FindActive(std::string_view pathEnd) {
  std::vector<Ref<Node>> matches;
  ForEachActiveNode([&](Node& node) {
    if (PathEndsWith(node, pathEnd)) matches.emplace_back(node);
  });
  const auto inView =
      std::ranges::find_if(matches, [](const Ref<Node>& node) { return AimAt(*node).has_value(); });
  if (inView != matches.end()) return *inView;
  return matches.empty() ? nullptr : matches.front();
}

Ref<Node> RequireActive(std::string_view pathEnd) {
  const Ref<Node> node = FindActive(pathEnd);
  if (!node) Fail("no active node's path ends in '{}'", pathEnd);
  return node;
}

std::optional<Pixel> AimAt(Node& node, const Reaches& reaches) {
  if (const Ref<UiRect> rect = node.Get<UiRect>()) return AimWithin(rect->WorldRect(), node, reaches);
  if (const Ref<Collider> collider = ColliderToAimAt(node)) {
    // The collider's own node is passed on, because its layer, which may differ from that of
    // `node`, decides the camera.
    return AimWithin(collider->WorldBounds(), collider->GetNode(), reaches, collider.Get());
  }
  const Rect picture = PictureBounds(node);
  return AimWithin(picture.IsEmpty() ? PointAt(node) : picture, node, reaches);
}

// The camera is chosen by where `seenLike` is, not by `world`, so the point may come out beyond
// the edge of the screen.
Pixel PixelOf(Vec2 world, const Node& seenLike) {
  const Ref<Camera> camera = CameraFor(seenLike, seenLike.Position());
  if (!camera) Fail("no camera shows '{}'", seenLike.Path());
  return Pixel::FromScreen(camera->WorldToScreen(world));
}

std::optional<Rect> PixelBounds(const Node& node) {
  const Rect world = OwnWorldBounds(node);
  const Ref<Camera> camera = CameraFor(node, world.Center());
  if (!camera) return std::nullopt;
  const Pixel a = Pixel::FromScreen(camera->WorldToScreen(world.min));
  const Pixel b = Pixel::FromScreen(camera->WorldToScreen(world.max));
  // Turning y over swaps top and bottom: the world's lower corner gets the larger pixel y. So the
  // corners are sorted again. The result is not cut to the screen.
  return Rect{glm::min(Vec2(a.x, a.y), Vec2(b.x, b.y)), glm::max(Vec2(a.x, a.y), Vec2(b.x, b.y))};
}

// Disabled renderers are left out. With none enabled the rectangle stays as it was made, which
// AimAt tests for before it falls back to the node's position.
Rect PictureBounds(Node& root) {
  Rect bounds;
  for (const Ref<Renderer>& renderer : root.GetAllInChildren<Renderer>()) {
    if (renderer->IsEnabled()) bounds = bounds.Union(renderer->WorldBounds());
  }
  return bounds;
}

}  // namespace kiru
