/*
 * Holds a tree of authored values, merges such trees, and turns them into bytes and back. The
 * typed accessors check the kind first and throw with the value's own file and line, so callers
 * need not test shapes beforehand. Encode and Decode each start a fresh DataCodec, whose table of
 * file names grows in the same order on both sides. Write and Read must therefore change together,
 * field by field.
 */
#include "engine/core/data.h"

#include <algorithm>
#include <charconv>

#include "engine/core/bytes.h"

namespace kiru {
namespace {

template <class Number>
Number ParseNumber(const Data& data, std::string_view expected) {
  std::string_view text = data.Text();
  // from_chars accepts no leading plus, so one is dropped first. The whole text must then be used
  // up: "+5" gives 5, while "5x", an empty text or a number out of range fails.
  if (text.starts_with('+')) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end != text.data() + text.size()) {
    data.Fail("expected {}, found '{}'", expected, data.Text());
  }
  return number;
}

}  // namespace

Data Data::Null(SourcePlace place) { return {Kind::Null, std::move(place)}; }
Data Data::List(SourcePlace place) { return {Kind::List, std::move(place)}; }
Data Data::Map(SourcePlace place) { return {Kind::Map, std::move(place)}; }

Data Data::Scalar(std::string text, SourcePlace place) {
  Data data(Kind::Scalar, std::move(place));
  data.text_ = std::move(text);
  return data;
}

const std::string& Data::Text() const {
  if (!IsScalar()) Fail("expected a single value");
  return text_;
}

int Data::Int() const { return ParseNumber<int>(*this, "a whole number"); }
float Data::Float() const { return ParseNumber<float>(*this, "a number"); }

bool Data::Bool() const {
  if (Text() != "true" && Text() != "false") Fail("expected true or false, found '{}'", text_);
  return text_ == "true";
}

const std::vector<Data>& Data::Items() const {
  if (!IsList() && !IsNull()) Fail("expected a list");
  return items_;
}

const std::vector<Data::Entry>& Data::Entries() const {
  if (!IsMap() && !IsNull()) Fail("expected a map");
  return entries_;
}

const Data* Data::Find(std::string_view key) const {
  const auto found = std::ranges::find(entries_, key, &Entry::first);
  return found == entries_.end() ? nullptr : &found->second;
}

Data* Data::Find(std::string_view key) { return const_cast<Data*>(std::as_const(*this).Find(key)); }

const Data& Data::At(std::string_view key) const {
  const Data* value = Find(key);
  if (!value) Fail("'{}' is missing", key);
  return *value;
}

// The returned reference holds only until the list grows again, since the vector may then move its
// items.
Data& Data::Append(Data item) {
  if (IsNull()) kind_ = Kind::List;
  if (!IsList()) Fail("expected a list");
  return items_.emplace_back(std::move(item));
}

Data& Data::Set(std::string key, Data value) {
  if (IsNull()) kind_ = Kind::Map;
  if (!IsMap()) Fail("expected a map");
  if (Data* existing = Find(key)) return *existing = std::move(value);
  return entries_.emplace_back(std::move(key), std::move(value)).second;
}

void Data::Remove(std::string_view key) {
  std::erase_if(entries_, [key](const Entry& entry) { return entry.first == key; });
}

void Data::Overlay(const Data& over) {
  // Unless both sides are maps the whole value is replaced, its place included, so later errors
  // name the file of the overlay.
  if (!IsMap() || !over.IsMap()) {
    *this = over;
    return;
  }
  // For example, {a: 1, b: 2} under {b: null, c: 3} becomes {a: 1, c: 3}: known keys keep their
  // position and new ones go to the end.
  for (const auto& [key, value] : over.entries_) {
    if (value.IsNull()) {
      Remove(key);
    } else if (Data* under = Find(key)) {
      under->Overlay(value);
    } else {
      entries_.emplace_back(key, value);
    }
  }
}

std::string_view Data::File() const { return place_.file ? std::string_view(*place_.file) : ""; }

// Each value is its kind, its file, its line and its contents. A file's name follows its first mention only.
class DataCodec {
 public:
  void Write(ByteWriter& out, const Data& data) {
    out.Write(data.kind_);
    WriteFile(out, data.File());
    out.Write(data.place_.line);
    if (data.IsScalar()) out.WriteText(data.text_);
    // At most one of the two vectors is filled, so the sum is the count of whichever is in use.
    if (data.IsList() || data.IsMap())
      out.Write(static_cast<uint32_t>(data.items_.size() + data.entries_.size()));
    for (const Data& item : data.items_) Write(out, item);
    for (const auto& [key, value] : data.entries_) {
      out.WriteText(key);
      Write(out, value);
    }
  }

  Data Read(ByteReader& in) {
    Data data;
    data.kind_ = in.Read<Data::Kind>();
    data.place_.file = ReadFile(in);
    data.place_.line = in.Read<int>();
    if (data.IsScalar()) data.text_ = in.ReadText();
    if (!data.IsList() && !data.IsMap()) return data;
    for (auto count = in.Read<uint32_t>(); count > 0; --count) {
      if (data.IsList()) {
        data.items_.push_back(Read(in));
      } else {
        // The key is read in its own statement because argument evaluation order is unspecified,
        // and its bytes come before the value's.
        std::string key(in.ReadText());
        data.entries_.emplace_back(std::move(key), Read(in));
      }
    }
    return data;
  }

 private:
  // Writes the name's index in the table. A new name gets the index one past the end, which tells
  // the reader that its text follows: files a, a, b are written as 0 "a", 0, 1 "b".
  void WriteFile(ByteWriter& out, std::string_view file) {
    const auto known = std::ranges::find_if(files_, [file](const auto& name) { return *name == file; });
    out.Write(static_cast<uint16_t>(known - files_.begin()));
    if (known != files_.end()) return;
    out.WriteText(file);
    files_.push_back(std::make_shared<std::string>(file));
  }

  std::shared_ptr<const std::string> ReadFile(ByteReader& in) {
    const auto index = in.Read<uint16_t>();
    if (index == files_.size()) files_.push_back(std::make_shared<std::string>(in.ReadText()));
    // Values from one file share a single string; an index beyond the table throws here.
    return files_.at(index);
  }

  std::vector<std::shared_ptr<const std::string>> files_;
};

std::string Data::Encode() const {
  ByteWriter out;
  DataCodec().Write(out, *this);
  return out.Take();
}

// Texts and keys are copied out of the bytes, so these need to last only for the call.
Data Data::Decode(std::string_view bytes) {
  ByteReader in(bytes);
  return DataCodec().Read(in);
}

}  // namespace kiru
