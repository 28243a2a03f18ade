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
  // visited), or when something in it is damaged and nothing at all could be read. `why` says what made a
  // text unreadable as a whole.
  static Outcome Read(std::string_view text, const char* required, const Visit& visit,
                      std::string* why = nullptr);

  // What a number may be. A stored number outside it was never written by the game: it is read as the
  // nearest number inside, and counts as damage.
  struct Within {
    int least;
    int most;
  };

  void operator()(const char* name, int& value);
  void operator()(const char* name, int& value, Within range);
  void operator()(const char* name, std::string& value);
  void operator()(const char* name, std::vector<int>& values);
  void operator()(const char* name, std::vector<int>& values, Within range);

  template <class Record>
  void operator()(const char* name, std::vector<Record>& records) {
    records.resize(OpenArray(name, records.size()));
    for (size_t i = 0; i < records.size(); ++i) {
      SaveFields element = Element(name, i);
      records[i].Persist(element);
    }
  }

 private:
  // Written in the records' own order; read into a plain map, which takes a wide object in n log n.
  using Json = nlohmann::ordered_json;
  using ReadJson = nlohmann::json;

  struct Reading {
    bool damaged = false;
    int membersRead = 0;
  };

  explicit SaveFields(Json& object) : written_(&object) {}
  SaveFields(const ReadJson& object, Reading& reading) : read_(&object), reading_(&reading) {}
  bool IsWriting() const { return written_ != nullptr; }
  // Null when the member is absent or fails the test; the latter counts as damage.
  const ReadJson* Member(const char* name, bool (*test)(const ReadJson&));
  // Gives the array's length.
  size_t OpenArray(const char* name, size_t lengthToWrite);
  SaveFields Element(const char* name, size_t index);
  int Bounded(int value, Within range);

  Json* written_ = nullptr;
  const ReadJson* read_ = nullptr;
  Reading* reading_ = nullptr;
};

}  // namespace kiru
