#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data.h"

namespace kiru::bake {

// A YAML file, or one entry of its `things:`.
struct Document {
  std::string path;  // of its resource: "gym/stool"
  Data data;
  bool inThings = false;

  std::string Name() const { return path.substr(path.rfind('/') + 1); }
};

// All the documents of a bake, and the rule by which one names another.
class Documents {
 public:
  // `path` is the file's resource path.
  void AddFile(const std::string& path, Data data);

  // Hands each top-level `use:` down to `node:` and `unit:`. Call once, after the last file.
  void Link();

  // In the order of their paths.
  const std::map<std::string, Document>& All() const { return byPath_; }

  // The document with a `key` that `name` means where `at` is written: from that file's folder, from the
  // root, or else the only one whose path ends that way. Find gives null and Get fails when there is none.
  const Document* Find(std::string_view name, std::string_view key, const Data& at) const;
  const Document& Get(std::string_view name, std::string_view key, const Data& at) const;

 private:
  void Add(const Document& document);
  void Link(Document& document);

  std::map<std::string, Document> byPath_;  // by lower-case path
  std::multimap<std::string, const Document*> byName_;
};

}  // namespace kiru::bake
