#pragma once

namespace kiru {

// A key with one to four values: the usual payload of an event. Take one apart with
// `const auto& [unit, on] = payload;`.
template <class... Members>
struct DKValue;

template <class K, class V>
struct DKValue<K, V> {
  K key{};
  V value{};
  bool operator==(const DKValue&) const = default;
};

template <class K, class V1, class V2>
struct DKValue<K, V1, V2> {
  K key{};
  V1 value1{};
  V2 value2{};
  bool operator==(const DKValue&) const = default;
};

template <class K, class V1, class V2, class V3>
struct DKValue<K, V1, V2, V3> {
  K key{};
  V1 value1{};
  V2 value2{};
  V3 value3{};
  bool operator==(const DKValue&) const = default;
};

template <class K, class V1, class V2, class V3, class V4>
struct DKValue<K, V1, V2, V3, V4> {
  K key{};
  V1 value1{};
  V2 value2{};
  V3 value3{};
  V4 value4{};
  bool operator==(const DKValue&) const = default;
};

}  // namespace kiru
