#pragma once

#include <string_view>

#include "check/findings.h"
#include "engine/core/data.h"
#include "engine/scene/node.h"
#include "framework/data/data_manager.h"

// What checks of table rows are written with. Each Expect throws, pointing at `at`.
namespace kiru::check {

// A row as it was written, for its file and line.
class WrittenRow {
 public:
  explicit WrittenRow(const Data& row) : row_(row) {}

  // Where a column was written, or else where the row was.
  const Data& operator[](std::string_view column) const {
    const Data* value = row_.Find(column);
    return value ? *value : row_;
  }

 private:
  const Data& row_;
};

const Data& WrittenTable(std::string_view name);

// Calls check(row, written) for each row; a failure ends only that row's check.
template <class Row, class Check>
void ForEachRow(const Table<Row>& table, Findings& findings, Check check) {
  for (const auto& [id, written] : WrittenTable(table.name).Entries()) {
    findings.Try([&] { check(*table.Dict.Find(std::stoi(id)), WrittenRow(written)); });
  }
}

template <class Row>
const Row& ExpectRow(const Table<Row>& table, int id, const Data& at) {
  const Row* row = table.Dict.Find(id);
  if (!row) at.Fail("{} has no row {}", table.name, id);
  return *row;
}

// 0 and below stand for none.
template <class Row>
void ExpectRowOrNone(const Table<Row>& table, int id, const Data& at) {
  if (id > 0) ExpectRow(table, id, at);
}

// Gives its root.
const Node& ExpectTemplate(std::string_view path, const Data& at);

// An empty text passes.
void ExpectVec2(std::string_view text, const Data& at);
void ExpectVec3(std::string_view text, const Data& at);

}  // namespace kiru::check
