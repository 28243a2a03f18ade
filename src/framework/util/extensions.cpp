/*
 * Implements the node walks and the conversions between text and numbers, vectors or colours. The
 * vector and colour parsers share ParseComponents, which splits the text and sends each part
 * through ParseFloat, so bad input fails in one way throughout.
 */
#include "framework/util/extensions.h"

#include <array>
#include <charconv>

#include "engine/core/error.h"

namespace kiru::Extensions {
namespace {

template <class Number>
Number ParseNumber(std::string_view text) {
  // std::from_chars accepts neither leading blanks nor a plus sign, so they are trimmed from a
  // copy; the message still quotes the whole text.
  std::string_view digits = text;
  while (digits.starts_with(' ') || digits.starts_with('+')) digits.remove_prefix(1);
  while (digits.ends_with(' ')) digits.remove_suffix(1);
  Number number{};
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, number);
  // Testing stop rejects leftovers: "12px" would otherwise parse as 12, and "1.5" as the int 1.
  if (error != std::errc() || stop != end) Fail("'{}' is not a number", text);
  return number;
}

template <size_t Count>
std::array<float, Count> ParseComponents(std::string_view text) {
  std::array<float, Count> components{};
  // Split gives one empty part for an empty text, which would fail the count below. "1;2;3" read
  // as a Vec2 gives 1 and 2.
  if (text.empty()) return components;
  const std::vector<std::string> parts = Split(text, ';');
  if (parts.size() < Count) Fail("'{}' needs {} numbers separated by ';'", text, Count);
  for (size_t i = 0; i < Count; ++i) components[i] = ParseFloat(parts[i]);
  return components;
}

}  // namespace

void TraverseChildrenToDo(Ref<Node> node, const NodeAction& callback, const NodePredicate& cut,
                          bool ifparent) {
  if (node && callback && ifparent) callback(*node);
  for (int i = 0; node && i < node->ChildCount(); ++i) {
    const Ref<Node> child = node->Child(i);
    if (callback) callback(*child);
    // The call leaves ifparent true, so it visits the child again before going deeper. A cut child
    // is not entered and keeps its single visit.
    if (child && !(cut && cut(*child))) TraverseChildrenToDo(child, callback, cut);
  }
}

void FindChildren_Internal(const Node& node, const NodePredicate& validate, std::vector<Ref<Node>>& found) {
  if (!validate) return;
  for (const Ref<Node>& child : node.Children()) {
    if (validate(*child)) found.push_back(child);
    FindChildren_Internal(*child, validate, found);
  }
}

void FindChildToDo(const Node& node, const NodePredicate& validate, const NodeAction& callback,
                   bool ifOnlyFirst) {
  std::vector<Ref<Node>> found;
  FindChildren_Internal(node, validate, found);
  if (ifOnlyFirst && !found.empty()) found.resize(1);
  for (const Ref<Node>& match : found) {
    // An earlier callback may have destroyed this node, which leaves the handle empty.
    if (match && callback) callback(*match);
  }
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts(1);
  for (const char character : text) {
    if (character == separator) {
      parts.emplace_back();
    } else {
      parts.back() += character;
    }
  }
  return parts;
}

int ParseInt(std::string_view text) { return ParseNumber<int>(text); }

float ParseFloat(std::string_view text) { return ParseNumber<float>(text); }

Vec2 String2Vec2(std::string_view text) {
  const auto [x, y] = ParseComponents<2>(text);
  return {x, y};
}

Vec3 String2Vec3(std::string_view text) {
  const auto [x, y, z] = ParseComponents<3>(text);
  return {x, y, z};
}

Color String2Color(std::string_view text) {
  const auto [r, g, b, a] = ParseComponents<4>(text);
  return {r, g, b, a};
}

std::string Vector2ConfigVal(Vec2 vector, int decimals) {
  // Argument 0 is the precision of the others: (1, 2.5) with 2 decimals gives "1.00;2.50".
  return fmt::format("{1:.{0}f};{2:.{0}f}", decimals, vector.x, vector.y);
}

std::string Vector2ConfigVal(Vec3 vector, int decimals) {
  return fmt::format("{1:.{0}f};{2:.{0}f};{3:.{0}f}", decimals, vector.x, vector.y, vector.z);
}

}  // namespace kiru::Extensions
