/*
 * Small helpers that take values out of document maps, fill in defaults and treat single values as
 * lists.
 */
#include "bake/data_edit.h"

namespace kiru::bake {

Data Take(Data& map, std::string_view key) {
  Data* found = map.Find(key);
  // Even a missing value carries the map's place, so an error about it has a line to name.
  if (!found) return Data::Null(map.Place());
  Data value = std::move(*found);
  map.Remove(key);
  return value;
}

void SetDefault(Data& map, std::string key, Data value) {
  if (!map.Find(key)) map.Set(std::move(key), std::move(value));
}

std::vector<Data> ItemsOf(const Data& list) { return list.IsScalar() ? std::vector{list} : list.Items(); }

Data MapItems(const Data& list, const std::function<Data(const Data&)>& change) {
  Data changed = ListAt(list);
  for (const Data& item : ItemsOf(list)) changed.Append(change(item));
  return changed;
}

// A single value comes back unchanged, and an empty list gives an empty text.
std::string JoinedText(const Data& list) {
  std::string text;
  for (const Data& item : ItemsOf(list)) text += item.Text() + ';';
  if (!text.empty()) text.pop_back();
  return text;
}

std::string Where(const Data& data) { return fmt::format("{}:{}", data.File(), data.Place().line); }

}  // namespace kiru::bake
