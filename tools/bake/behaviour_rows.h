#pragma once

#include <span>
#include <string_view>

#include "bake/tables.h"

namespace kiru::bake {

constexpr int kPointArea = 0;
constexpr int kPolygonArea = 2;

// Whether a key of `unit:` is a behaviour: "holder", "custom~2".
bool IsBehaviourKey(std::string_view key);

// The category's share of a behaviour id: 20000 for "holder". Fails at `key` for any other word.
int CategoryBase(const Data& key);

// The value of the enumeration member that `name` spells, in any case; never that of `Invalid`.
int KindValue(const Data& name, std::span<const std::string_view> names);

// `point` or `polygon`, or the number itself.
int HoldAreaId(const Data& area);

// A behaviour's hold areas in order of preference, defaults included.
std::vector<int> HoldAreasOf(std::string_view key, const Data& behaviour);

// Turns a behaviour as `unit:` has it into its row, and a holder's `area` into its trigger area. Gives the
// behaviour's id.
int AddBehaviour(Tables& tables, std::string_view key, Data behaviour);

}  // namespace kiru::bake
