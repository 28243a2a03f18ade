#pragma once

#include <array>
#include <optional>
#include <string_view>

// To let content name an enumeration's members, declare beside the enumeration:
//
//   constexpr auto EnumNames(Fit) { return std::to_array<EnumName<Fit>>({{Fit::Tiled, "tiled"}, ...}); }
namespace kiru {

template <class Enum>
struct EnumName {
  Enum value;
  std::string_view name;
};

template <class Enum>
concept NamedEnum = requires(Enum value) {
  EnumNames(value);
};

template <NamedEnum Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name) {
  for (const auto& member : EnumNames(Enum{})) {
    if (member.name == name) return member.value;
  }
  return std::nullopt;
}

// Empty for a value that has no name.
template <NamedEnum Enum>
constexpr std::string_view NameOf(Enum value) {
  for (const auto& member : EnumNames(Enum{})) {
    if (member.value == value) return member.name;
  }
  return {};
}

}  // namespace kiru
