/*
 * Writes the child nodes' positions as one run of Vec2 literals.
 */
#include "framework/util/export_routine.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace kiru {
namespace {

// The # keeps the decimal point in whole numbers, since 3f is no C++ literal.
constexpr std::string_view POS_FORMAT = "Vec2({:#}f, {:#}f),";

}  // namespace

std::string ExportRoutine::Export() const {
  std::string text;
  for (const Ref<Node>& child : GetNode().Children()) {
    text += fmt::format(POS_FORMAT, child->Position().x, child->Position().y);
  }
  Log("{}", text);
  return text;
}

}  // namespace kiru
