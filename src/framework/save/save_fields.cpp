/*
 * Stores a record as JSON and reads it back through one visit function, which names each member
 * once. Every call on the fields object either writes the member or looks it up, depending on
 * whether it was built around a JSON object to fill or a parsed one. Damage and the number of
 * members read gather in a single tally that nested elements share with the root, and the outcome
 * of a read is judged from it after the visit.
 */
#include "framework/save/save_fields.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/outside_json.h"

namespace kiru {
namespace {

using ReadJson = nlohmann::json;

// Unsigned numbers are tested first as 64 unsigned bits: taken as signed, 18446744073709551615
// would turn into -1 and pass.
bool IsInt(const ReadJson& value) {
  if (value.is_number_unsigned()) return std::in_range<int>(value.get<uint64_t>());
  return value.is_number_integer() && std::in_range<int>(value.get<int64_t>());
}
bool IsString(const ReadJson& value) { return value.is_string(); }
bool IsArray(const ReadJson& value) { return value.is_array(); }

// Static, because Element hands out a reference that must outlive the call.
const ReadJson& Null() {
  static const ReadJson null;
  return null;
}

}  // namespace

std::string SaveFields::Write(const Visit& visit) {
  Json root = Json::object();
  SaveFields fields(root);
  visit(fields);
  // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
  return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

SaveFields::Outcome SaveFields::Read(std::string_view text, const char* required, const Visit& visit,
                                     std::string* why) {
  const OutsideJson parsed = ParseOutsideJson(text);
  Reading reading;
  SaveFields fields(parsed.value, reading);
  if (!fields.Member(required, IsArray)) {
    if (why) *why = parsed.Refused() ? parsed.refusal : fmt::format("it has no \"{}\" list", required);
    return Outcome::Unreadable;
  }
  visit(fields);
  if (!reading.damaged) return Outcome::Whole;
  return reading.membersRead > 0 ? Outcome::Partial : Outcome::Unreadable;
}

void SaveFields::operator()(const char* name, int& value) {
  if (IsWriting()) {
    (*written_)[name] = value;
  } else if (const ReadJson* member = Member(name, IsInt)) {
    member->get_to(value);
    ++reading_->membersRead;
  }
}

void SaveFields::operator()(const char* name, int& value, Within range) {
  operator()(name, value);
  // Bounds the value even when the member was absent, so a default outside the range is moved and
  // counts as damage too.
  if (!IsWriting()) value = Bounded(value, range);
}

void SaveFields::operator()(const char* name, std::string& value) {
  if (IsWriting()) {
    (*written_)[name] = value;
  } else if (const ReadJson* member = Member(name, IsString)) {
    member->get_to(value);
    ++reading_->membersRead;
  }
}

void SaveFields::operator()(const char* name, std::vector<int>& values) {
  if (IsWriting()) {
    (*written_)[name] = values;
  } else if (const ReadJson* member = Member(name, IsArray)) {
    values.clear();
    values.reserve(member->size());
    // A bad entry keeps its place, so that those after it keep theirs.
    for (const ReadJson& entry : *member) {
      // [1, "x", 3] is read as 1, 0, 3 and marks damage.
      values.push_back(IsInt(entry) ? entry.get<int>() : 0);
      reading_->damaged |= !IsInt(entry);
    }
    ++reading_->membersRead;
  }
}

void SaveFields::operator()(const char* name, std::vector<int>& values, Within range) {
  operator()(name, values);
  if (IsWriting()) return;
  for (int& value : values) value = Bounded(value, range);
}

int SaveFields::Bounded(int value, Within range) {
  const int bounded = std::clamp(value, range.least, range.most);
  reading_->damaged |= bounded != value;
  return bounded;
}

const SaveFields::ReadJson* SaveFields::Member(const char* name, bool (*test)(const ReadJson&)) {
  if (!read_->is_object()) return nullptr;
  const auto member = read_->find(name);
  // Absent and null are no damage, so a record that lacks a member can still be Whole.
  if (member == read_->end() || member->is_null()) return nullptr;
  if (test(*member)) return &*member;
  reading_->damaged = true;
  return nullptr;
}

// Writing lays out all the empty objects first, so that Element can point into an array that no
// longer grows. Reading gives 0 for an absent list, which empties the caller's records.
size_t SaveFields::OpenArray(const char* name, size_t lengthToWrite) {
  if (IsWriting()) {
    (*written_)[name] = Json::array_t(lengthToWrite, Json::object());
    return lengthToWrite;
  }
  const ReadJson* member = Member(name, IsArray);
  return member ? member->size() : 0;
}

SaveFields SaveFields::Element(const char* name, size_t index) {
  if (IsWriting()) return SaveFields((*written_)[name][index]);
  const ReadJson* array = Member(name, IsArray);
  const ReadJson& element = array && index < array->size() ? (*array)[index] : Null();
  // The record for such an entry keeps its place and its defaults, since Member finds nothing in a
  // non-object.
  if (!element.is_object()) reading_->damaged = true;
  return SaveFields(element, *reading_);
}

}  // namespace kiru
