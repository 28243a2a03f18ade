#pragma once

#include <cstddef>
#include <functional>

namespace kiru {

// Who a unit is for the length of a run. A default index stands for no unit, and tests false.
struct KiruIndex {
  int InstanceID = 0;

  // The next index of this run, from 1.
  static KiruIndex CreateNew();

  explicit operator bool() const { return InstanceID != 0; }
  bool operator==(const KiruIndex&) const = default;
};

}  // namespace kiru

template <>
struct std::hash<kiru::KiruIndex> {
  std::size_t operator()(kiru::KiruIndex index) const { return std::hash<int>{}(index.InstanceID); }
};
