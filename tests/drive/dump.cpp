/*
 * Writes the state as text by hand around pieces that the JSON library has dumped, which keeps
 * each node on a line of its own. Nothing is stepped or changed here; it reads the active nodes,
 * the current place and the started sounds as they are.
 */
#include "drive/dump.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "drive/places.h"
#include "drive/target.h"
#include "engine/audio/audio_system.h"
#include "engine/core/global.h"
#include "engine/render/sorting.h"

namespace kiru {
namespace {

using Json = nlohmann::ordered_json;

template <class T>
std::string OrNull(const std::optional<T>& value) {
  return (value ? Json(*value) : Json()).dump();
}

Json Describe(const Node& node) {
  // Both start as null so that each node has the same keys in the same order. The first push_back
  // turns the null rect into an array.
  Json entry{{"path", node.Path()}, {"rect", nullptr}, {"order", nullptr}};
  if (const std::optional<Rect> rect = PixelBounds(node)) {
    for (const float value : {rect->min.x, rect->min.y, rect->Size().x, rect->Size().y}) {
      entry["rect"].push_back(std::lround(value));
    }
  }
  if (const Ref<Sorted> sorted = node.Get<Sorted>()) entry["order"] = sorted->SortingOrder();
  return entry;
}

}  // namespace

std::string DumpState() {
  // One node a line, for grep and diff.
  std::vector<std::string> nodes;
  ForEachActiveNode([&](Node& node) { nodes.push_back(Describe(node).dump()); });
  const Whereabouts place = CurrentWhereabouts();
  // Doubled braces are how fmt writes a single one.
  return fmt::format(
      "{{\n\"panel\": {},\n\"venue\": {},\n\"game\": {},\n\"sounds\": {},\n\"nodes\": [\n{}\n]\n}}\n",
      OrNull(place.panel), OrNull(place.venue), OrNull(place.game),
      Json(Global<AudioSystem>().StartedClips()).dump(), fmt::join(nodes, ",\n"));
}

}  // namespace kiru
