#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/node.h"

// Small helpers that every subsystem uses.
namespace kiru::Extensions {

// --- Sequences that may be absent, which is not the same as empty.

template <class Sequence>
bool isNullOrDefault(const std::optional<Sequence>& sequence) {
  return !sequence;
}
template <class Sequence>
bool isEmpty(const std::optional<Sequence>& sequence) {
  return !sequence || std::empty(*sequence);
}
// Despite its name, false for an absent sequence.
template <class Sequence>
bool isNullOrEmpty(const std::optional<Sequence>& sequence) {
  return sequence && std::empty(*sequence);
}

// --- Disposal

// Calls Dispose on every element that is there, in order, and empties the container.
template <class Handle>
void ContainerClear(std::vector<Handle>& list) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i]) list[i]->Dispose();
  }
  list.clear();
}
template <class Key, class Handle>
void ContainerClear(OrderedMap<Key, Handle>& map) {
  for (const Key& key : map.Keys()) {
    if (const Handle* value = map.Find(key); value && *value) (*value)->Dispose();
  }
  map.Clear();
}

// Does nothing for an empty handle.
template <class T>
void DestroyObj(const Ref<T>& object) {
  if (object) object->Destroy();
}

// --- Node walks

using NodeAction = std::function<void(Node&)>;
using NodePredicate = std::function<bool(const Node&)>;

inline bool DefaultTraverseCondition(const Node&) { return false; }

// Walks a subtree depth first, inactive nodes too. The start node is visited once (if `ifparent`), a node for
// which `cut` is true once and without its descendants, and EVERY OTHER NODE TWICE in a row: R, A, A, B, B.
// All sorting orders are numbered by this walk, so the repeat must stay.
void TraverseChildrenToDo(Ref<Node> node, const NodeAction& callback, const NodePredicate& cut = {},
                          bool ifparent = true);

// Appends the descendants that pass `validate`, depth first.
void FindChildren_Internal(const Node& node, const NodePredicate& validate, std::vector<Ref<Node>>& found);
// Searches first and calls back afterwards, so the callback may change the tree.
void FindChildToDo(const Node& node, const NodePredicate& validate, const NodeAction& callback,
                   bool ifOnlyFirst = false);

// --- The text of tables and saves: "x;y", "x;y;z", "r;g;b;a", always with "." for the decimal point.

// Empty parts count, so an empty text has one part.
std::vector<std::string> Split(std::string_view text, char separator);
// These throw on anything but a number, which may have blanks round it.
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);

// An empty text is all zero. Too few parts throw; further parts are ignored.
Vec2 String2Vec2(std::string_view text);
Vec3 String2Vec3(std::string_view text);
Color String2Color(std::string_view text);

std::string Vector2ConfigVal(Vec2 vector, int decimals);
std::string Vector2ConfigVal(Vec3 vector, int decimals);

// --- Others

// The ends count, and may come in either order.
constexpr bool Between(float x, float a, float b) { return std::min(a, b) <= x && x <= std::max(a, b); }

}  // namespace kiru::Extensions
