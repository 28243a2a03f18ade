#pragma once

#include <cstddef>
#include <functional>

namespace kiru {

// Who an object of the town map is for the length of a run. A default index stands for none, and tests false.
struct MapIndex {
  int Index = 0;

  // The next index of this run, from 1.
  static MapIndex CreateNew();

  explicit operator bool() const { return Index != 0; }
  bool operator==(const MapIndex&) const = default;
};

}  // namespace kiru

template <>
struct std::hash<kiru::MapIndex> {
  std::size_t operator()(kiru::MapIndex index) const { return std::hash<int>{}(index.Index); }
};
