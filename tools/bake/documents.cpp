/*
 * Collects documents under their normalized paths and settles which one a name refers to. AddFile
 * splits a file into its things and what is left, and Link then passes top-level `use:` on to
 * `node:` and `unit:`. Find tries exact paths first and path endings last.
 */
#include "bake/documents.h"

#include <filesystem>
#include <ranges>

#include "bake/data_edit.h"
#include "engine/assets/pack.h"

namespace kiru::bake {
namespace {

// "gym/stool" gives "gym/"; a path without a slash gives an empty text, the root.
std::string FolderOf(std::string_view path) { return std::string(path.substr(0, path.rfind('/') + 1)); }

std::string Normal(const std::string& path) {
  return NormalizePath(std::filesystem::path(path).lexically_normal().generic_string());
}

bool Offers(const Document& document, std::string_view key) { return key.empty() || document.data.Find(key); }

}  // namespace

void Documents::AddFile(const std::string& path, Data data) {
  if (data.IsNull()) return;
  if (!data.IsMap()) data.Fail("a file is a map, with keys such as node:, unit: and rows:");
  const Data things = Take(data, "things");
  for (const auto& [name, thing] : things.Entries()) {
    if (!thing.IsMap()) thing.Fail("a thing is a map, as a file of its own would be");
    if (const Data* sounds = thing.Find("sounds")) sounds->Fail("sounds: belongs at the top of the file");
    // A thing lives beside its file: `stool` in "gym/props" becomes "gym/stool".
    Add({FolderOf(path) + name, thing, true});
  }
  if (!data.Entries().empty()) Add({path, std::move(data), false});
}

void Documents::Add(const Document& document) {
  const auto [entry, added] = byPath_.try_emplace(NormalizePath(document.path), document);
  if (!added) document.data.Fail("'{}' is already defined at {}", document.path, Where(entry->second.data));
  // The pointer stays valid, as a map never moves its entries when others are added.
  byName_.emplace(NormalizePath(entry->second.Name()), &entry->second);
}

void Documents::Link() {
  for (auto& [path, document] : byPath_) Link(document);
}

void Documents::Link(Document& document) {
  // Taking `use` out first means that a document is linked once, and that a ring of uses ends:
  // coming back to a document finds nothing left to do.
  const Data use = Take(document.data, "use");
  if (use.IsNull()) return;

  Document& base = byPath_.at(NormalizePath(Get(use.Text(), "", use).path));
  // The base goes first, so that a node or unit it inherits itself can be passed on.
  Link(base);
  if (!Offers(base, "node") && !Offers(base, "unit")) {
    use.Fail("'{}' has no node: or unit: to use, or uses this file in turn", base.path);
  }
  for (const char* key : {"node", "unit"}) {
    if (!Offers(base, key)) continue;
    Data own = Take(document.data, key);
    if (own.IsNull()) own = MapAt(use);
    // A `use` written inside the document's own node or unit wins over the one from the top.
    SetDefault(own, "use", TextAt(base.path, use));
    document.data.Set(key, std::move(own));
  }
}

const Document* Documents::Find(std::string_view name, std::string_view key, const Data& at) const {
  const std::string folder = FolderOf(at.File());
  for (const std::string& path : {folder + std::string(name), std::string(name)}) {
    const auto found = byPath_.find(Normal(path));
    if (found != byPath_.end() && Offers(found->second, key)) return &found->second;
  }

  // The leading slash makes whole segments match: "gym/stool" finds "city/gym/stool" but not
  // "mygym/stool". The index by last segment narrows the search to documents called "stool".
  const std::string ending = "/" + NormalizePath(name);
  const Document* only = nullptr;
  const auto [first, last] = byName_.equal_range(ending.substr(ending.rfind('/') + 1));
  for (const auto& [unused, document] : std::ranges::subrange(first, last)) {
    if (!NormalizePath(document->path).ends_with(ending) || !Offers(*document, key)) continue;
    // Two matches are an error instead of a silent choice.
    if (only) at.Fail("'{}' could be {} or {}", name, only->path, document->path);
    only = document;
  }
  return only;
}

const Document& Documents::Get(std::string_view name, std::string_view key, const Data& at) const {
  const Document* found = Find(name, key, at);
  if (!found) at.Fail("there is no file '{}'{}", name, key.empty() ? "" : fmt::format(" with a {}:", key));
  return *found;
}

}  // namespace kiru::bake
