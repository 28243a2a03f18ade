#include <algorithm>

#include "check/checks.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"

namespace kiru::check {
namespace {

template <class T>
void LoadAs(std::string_view path) {
  Assets().Require<T>(path);
}

struct DocumentKey {
  std::string_view name;
  void (*load)(std::string_view path);
};

// The keys that a file may have besides those that the baker takes out, each with the asset that reads it.
constexpr DocumentKey kKeys[] = {
    {"node", LoadAs<Template>},
    {"material", LoadAs<Material>},
    // Read through the templates that draw on them.
    {"sortingLayers", LoadAs<Document>},
    {"motions", LoadAs<Document>},
};

void CheckDocument(const std::string& path) {
  const Data& root = Assets().Require<Document>(path)->Root();
  const Data* abstract = root.Find("abstract");
  for (const auto& [key, value] : root.Entries()) {
    if (&value == abstract) continue;
    const auto known = std::ranges::find(kKeys, key, &DocumentKey::name);
    if (known == std::end(kKeys)) value.Fail("unknown key '{}' at the top of a file", key);
    if (!abstract || !abstract->Bool()) known->load(path);
  }
}

}  // namespace

void CheckDocuments(Findings& findings) {
  for (const std::string& path : Assets().GetPack().List(PackKind::Document)) {
    if (!path.starts_with("binconfigdata/")) findings.Try([&] { CheckDocument(path); });
  }
}

}  // namespace kiru::check
