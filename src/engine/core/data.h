#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/error.h"

namespace kiru {

// Where a value was written. The file is a path under the content folder, with its ending.
struct SourcePlace {
  std::shared_ptr<const std::string> file;
  int line = 0;
};

// A value of an authored document: nothing, a text, a list, or a map in the order written. Numbers are texts
// until they are read. Asking for the wrong shape throws with the file and line.
class Data {
 public:
  enum class Kind : uint8_t { Null, Scalar, List, Map };
  using Entry = std::pair<std::string, Data>;

  Data() = default;
  static Data Null(SourcePlace place = {});
  static Data Scalar(std::string text, SourcePlace place = {});
  static Data List(SourcePlace place = {});
  static Data Map(SourcePlace place = {});

  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsScalar() const { return kind_ == Kind::Scalar; }
  bool IsList() const { return kind_ == Kind::List; }
  bool IsMap() const { return kind_ == Kind::Map; }

  const std::string& Text() const;
  int Int() const;
  float Float() const;
  bool Bool() const;
  // Null counts as an empty list or map.
  const std::vector<Data>& Items() const;
  const std::vector<Entry>& Entries() const;
  // Null when the key is missing or this is no map.
  const Data* Find(std::string_view key) const;
  Data* Find(std::string_view key);
  // Throws when the key is missing.
  const Data& At(std::string_view key) const;

  // Both turn Null into the shape they need. Set replaces a key's value where it stands.
  Data& Append(Data item);
  Data& Set(std::string key, Data value);
  void Remove(std::string_view key);
  // Lays `over` on this value: maps merge key by key, null removes a key, anything else replaces.
  void Overlay(const Data& over);

  const SourcePlace& Place() const { return place_; }
  // Empty for a value made by code.
  std::string_view File() const;

  // Throws "file:line: reason".
  template <class... Args>
  [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
    kiru::Fail("{}:{}: {}", File(), place_.line, fmt::format(format, std::forward<Args>(args)...));
  }

  // The form kept in the pack. Decode throws on bytes that Encode did not write.
  std::string Encode() const;
  static Data Decode(std::string_view bytes);

 private:
  friend class DataCodec;
  Data(Kind kind, SourcePlace place) : kind_(kind), place_(std::move(place)) {}

  Kind kind_ = Kind::Null;
  SourcePlace place_;
  std::string text_;
  std::vector<Data> items_;
  std::vector<Entry> entries_;
};

}  // namespace kiru
