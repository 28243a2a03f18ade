#include "framework/save/save_fields.h"

#include <utility>

#include <nlohmann/json.hpp>

namespace kiru {
namespace {

using Json = nlohmann::ordered_json;

// Far beyond any real save, and well short of what would exhaust the stack.
constexpr int kMaxDepth = 32;

bool IsInt(const Json& value) {
  if (value.is_number_unsigned()) return std::in_range<int>(value.get<uint64_t>());
  return value.is_number_integer() && std::in_range<int>(value.get<int64_t>());
}
bool IsString(const Json& value) { return value.is_string(); }
bool IsArray(const Json& value) { return value.is_array(); }

}  // namespace

std::string SaveFields::Write(const Visit& visit) {
  Json root = Json::object();
  SaveFields fields(root, nullptr);
  visit(fields);
  return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

SaveFields::Outcome SaveFields::Read(std::string_view text, const char* required, const Visit& visit) {
  const auto shallow = [](int depth, Json::parse_event_t, Json&) { return depth <= kMaxDepth; };
  Json root = Json::parse(text, shallow, /*allow_exceptions=*/false);
  Reading reading;
  SaveFields fields(root, &reading);
  if (!fields.Member(required, IsArray)) return Outcome::Unreadable;
  visit(fields);
  if (!reading.damaged) return Outcome::Whole;
  return reading.membersRead > 0 ? Outcome::Partial : Outcome::Unreadable;
}

void SaveFields::operator()(const char* name, int& value) {
  if (IsWriting()) {
    object_[name] = value;
  } else if (const Json* member = Member(name, IsInt)) {
    member->get_to(value);
    ++reading_->membersRead;
  }
}

void SaveFields::operator()(const char* name, std::string& value) {
  if (IsWriting()) {
    object_[name] = value;
  } else if (const Json* member = Member(name, IsString)) {
    member->get_to(value);
    ++reading_->membersRead;
  }
}

void SaveFields::operator()(const char* name, std::vector<int>& values) {
  if (IsWriting()) {
    object_[name] = values;
  } else if (const Json* member = Member(name, IsArray)) {
    values.clear();
    // A bad entry keeps its place, so that those after it keep theirs.
    for (const Json& entry : *member) {
      values.push_back(IsInt(entry) ? entry.get<int>() : 0);
      reading_->damaged |= !IsInt(entry);
    }
    ++reading_->membersRead;
  }
}

const Json* SaveFields::Member(const char* name, bool (*test)(const Json&)) {
  const auto member = object_.find(name);
  if (member == object_.end() || member->is_null()) return nullptr;
  if (test(*member)) return &*member;
  reading_->damaged = true;
  return nullptr;
}

size_t SaveFields::OpenArray(const char* name, size_t lengthToWrite) {
  if (IsWriting()) {
    object_[name] = Json::array_t(lengthToWrite, Json::object());
    return lengthToWrite;
  }
  const Json* member = Member(name, IsArray);
  return member ? member->size() : 0;
}

SaveFields SaveFields::Element(const char* name, size_t index) {
  Json& element = object_[name][index];
  if (!element.is_object()) reading_->damaged = true;
  return SaveFields(element, reading_);
}

}  // namespace kiru
