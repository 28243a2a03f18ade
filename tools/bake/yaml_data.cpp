/*
 * Turns YAML text into a Data tree in which each value knows its file and line. yaml-cpp parses
 * the text first, then Convert walks the nodes from the root down, and the mistakes of both leave
 * as BakeError.
 */
#include "bake/yaml_data.h"

#include <yaml-cpp/yaml.h>

#include "bake/bake_error.h"

namespace kiru::bake {
namespace {

// The root is depth 0, so 65 levels pass. YAML lets an alias stand inside its own anchor, and
// without this limit such a loop would recurse until the stack ran out.
constexpr int kMaxDepth = 64;

// yaml-cpp counts lines from 0, and people from 1.
SourcePlace PlaceOf(const YAML::Node& node, const SourcePlace& near) {
  return {near.file, node.Mark().line + 1};
}

// A value in a map stands on its key's line: that is where a reader looks for a block that starts below it.
Data Convert(const YAML::Node& node, const SourcePlace& place, int depth) {
  if (depth > kMaxDepth) throw BakeError(*place.file, place.line, "this value contains itself");
  if (node.IsScalar()) return Data::Scalar(node.Scalar(), place);
  if (node.IsSequence()) {
    Data list = Data::List(place);
    for (const YAML::Node& item : node) list.Append(Convert(item, PlaceOf(item, place), depth + 1));
    return list;
  }
  // A key with nothing after it lands here.
  if (!node.IsMap()) return Data::Null(place);

  Data map = Data::Map(place);
  for (const auto& entry : node) {
    const SourcePlace at = PlaceOf(entry.first, place);
    if (!entry.first.IsScalar()) throw BakeError(*at.file, at.line, "a key must be plain text");
    const std::string& key = entry.first.Scalar();
    if (map.Find(key)) throw BakeError(*at.file, at.line, fmt::format("the key '{}' is written twice", key));
    map.Set(key, Convert(entry.second, at, depth + 1));
  }
  return map;
}

}  // namespace

Data ParseYaml(const std::string& text, const std::string& file) {
  try {
    return Convert(YAML::Load(text), {std::make_shared<const std::string>(file), 1}, 0);
  } catch (const YAML::Exception& error) {
    throw BakeError(file, error.mark.line + 1, error.msg);
  }
}

}  // namespace kiru::bake
