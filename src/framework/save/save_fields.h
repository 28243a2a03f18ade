#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace kiru {

// How a record of a save file lists its members, in file order, for writing and reading alike:
//
//   void Persist(SaveFields& fields) { fields("golden", golden); fields("Medals", Medals); }
//
// When reading, a member that is absent or of the wrong type keeps the value it has.
class SaveFields {
 public:
  using Visit = std::function<void(SaveFields&)>;

  // Compact JSON.
  static std::string Write(const Visit& visit);

  enum class Outcome { Whole, Partial, Unreadable };
  // Unreadable unless the text is a JSON object whose member `required` is an array (and then nothing is
  // visited), or when something in it is damaged and nothing at all could be read.
  static Outcome Read(std::string_view text, const char* required, const Visit& visit);

  void operator()(const char* name, int& value);
  void operator()(const char* name, std::string& value);
  void operator()(const char* name, std::vector<int>& values);

  template <class Record>
  void operator()(const char* name, std::vector<Record>& records) {
    records.resize(OpenArray(name, records.size()));
    for (size_t i = 0; i < records.size(); ++i) {
      SaveFields element = Element(name, i);
      records[i].Persist(element);
    }
  }

 private:
  using Json = nlohmann::ordered_json;

  struct Reading {
    bool damaged = false;
    int membersRead = 0;
  };

  // `reading` is null while writing.
  SaveFields(Json& object, Reading* reading) : object_(object), reading_(reading) {}
  bool IsWriting() const { return reading_ == nullptr; }
  // Null when the member is absent or fails the test; the latter counts as damage.
  const Json* Member(const char* name, bool (*test)(const Json&));
  // Gives the array's length.
  size_t OpenArray(const char* name, size_t lengthToWrite);
  SaveFields Element(const char* name, size_t index);

  Json& object_;
  Reading* reading_;
};

}  // namespace kiru
