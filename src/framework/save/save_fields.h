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
  // Unreadable, and nothing is visited, unless the text is a JSON object whose member `required` is an array.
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

  // `damaged` is null while writing.
  SaveFields(Json& object, bool* damaged) : object_(object), damaged_(damaged) {}
  bool IsWriting() const { return damaged_ == nullptr; }
  // Null when the member is absent or fails the test; the latter counts as damage.
  const Json* Member(const char* name, bool (*test)(const Json&));
  // Gives the array's length.
  size_t OpenArray(const char* name, size_t lengthToWrite);
  SaveFields Element(const char* name, size_t index);

  Json& object_;
  bool* damaged_;
};

}  // namespace kiru
