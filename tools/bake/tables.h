#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/data.h"

namespace kiru::bake {

// The game's configuration tables while they are being gathered.
class Tables {
 public:
  Tables();

  // Fails at the row when the table does not exist or the id is taken. Fills in the `id` column, and turns
  // lists into "x;y;z" in the columns that hold such text.
  void Add(std::string_view table, int id, Data row);

  // The id of an equal row that was added this way with the same ids, or else adds the row under the first of
  // idOf(0), idOf(1)... that is free.
  int AddShared(std::string_view table, Data row, const std::function<int(int)>& idOf);

  // Each table by name, as a map from id to row in the order of the ids. The empty ones are there too.
  std::map<std::string, Data> Finish() const;

 private:
  struct Table {
    std::map<int, Data> rows;
    std::map<std::string, int> sharedIds;  // by the row's content
  };

  Table& TableNamed(std::string_view name, const Data& at);

  std::map<std::string, Table, std::less<>> tables_;
};

}  // namespace kiru::bake
