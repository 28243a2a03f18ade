#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/sorting.h"

namespace kiru {

class Camera;
class Node;
class Renderer;
class SpriteMask;

// The active renderers from back to front, with their sorting groups and sprite masks worked out.
class DrawOrder {
 public:
  // Looks at the scenes anew. What it finds is good until they next change.
  void Update();
  // Adds a pass with all that the camera sees.
  void Paint(const Camera& camera, DrawList& list) const;

 private:
  static constexpr int kNoGroup = -1;

  // A renderer, or a whole group, among the other members of `group`.
  struct Item {
    int group;
    SortKey key;
    Renderer* renderer;
    int ownGroup;
  };
  struct Group {
    const Node* node;
    SortKey key;
    int outer;
  };
  struct Mask {
    const SpriteMask* mask;
    int group;
  };

  int GroupAt(const Node* node) const;
  void AppendMembers(int group);
  bool Reaches(const Mask& mask, const Item& item) const;
  MaskSet MasksOver(const Item& item, const Affine& worldToView, const Rect& view) const;

  std::vector<Group> groups_;  // By node.
  std::vector<Mask> masks_;
  std::vector<Item> items_;  // By group, then by key.
  std::vector<const Item*> backToFront_;
};

}  // namespace kiru
