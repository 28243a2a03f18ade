#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/global.h"
#include "framework/save/save_fields.h"
#include "framework/save/save_file.h"

namespace kiru {

// The root of every save file: {"Datas": [record, ...]}. A record lists its members in Persist(SaveFields&).
template <class Record>
struct SaveDataBase {
  std::vector<Record> Datas;

  void SetDatas(std::vector<Record> records) { Datas = std::move(records); }
  void Persist(SaveFields& fields) { fields("Datas", Datas); }
};

// Reads and writes one file of the data folder, whole. `Impl` is the deriving class, which names the file.
// An empty path means that file.
template <class Impl, class Root>
class AbsSaveDataHandler {
 public:
  static const Impl& Instance() { return Global<Impl>(); }

  // Nothing for a file that is missing or unreadable: start from new data either way.
  std::optional<Root> LoadDataFromFile(const std::string& path = "") const {
    Root root;
    if (!SaveFile::Load(Resolve(path), [&](SaveFields& fields) { root.Persist(fields); }))
      return std::nullopt;
    return root;
  }

  // Whether the file is there, readable or not.
  bool IfFileExists() const {
    std::error_code error;
    return std::filesystem::exists(SAVEDATA_FILEPATH, error);
  }

  // False when nothing was written. A failure has been reported by then, and play goes on.
  bool SaveToFile(std::optional<Root> root, const std::string& path = "") const {
    return root && SaveFile::Save(Resolve(path), [&](SaveFields& fields) { root->Persist(fields); });
  }

  const std::string SAVEDATA_FILEPATH;

 protected:
  explicit AbsSaveDataHandler(std::string_view fileName) : SAVEDATA_FILEPATH(SaveFile::PathOf(fileName)) {}

 private:
  const std::string& Resolve(const std::string& path) const {
    return path.empty() ? SAVEDATA_FILEPATH : path;
  }
};

}  // namespace kiru
