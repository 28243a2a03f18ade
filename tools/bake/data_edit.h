#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data.h"

// Reshaping documents. Whatever is made takes the file and line of the value it is made from, so that the
// game's loaders can still point an author at the source of a generated row.
namespace kiru::bake {

inline Data MapAt(const Data& at) { return Data::Map(at.Place()); }
inline Data ListAt(const Data& at) { return Data::List(at.Place()); }
inline Data TextAt(std::string text, const Data& at) { return Data::Scalar(std::move(text), at.Place()); }
inline Data IntAt(int number, const Data& at) { return TextAt(std::to_string(number), at); }

// Removes a key and gives its value; null if there was none.
Data Take(Data& map, std::string_view key);
void SetDefault(Data& map, std::string key, Data value);

// A list's items. A single value counts as a list of one.
std::vector<Data> ItemsOf(const Data& list);
Data MapItems(const Data& list, const std::function<Data(const Data&)>& change);
// "a;b;c"
std::string JoinedText(const Data& list);

// "file:line"
std::string Where(const Data& data);

}  // namespace kiru::bake
