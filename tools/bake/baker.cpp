/*
 * Turns the sources into a finished pack. Documents are read and linked first, since everything
 * after that looks things up in them. They go into the pack without the keys that are baked, while
 * their sounds and rows are gathered in tables, which are written once both have been added.
 * Sprites and fonts follow.
 */
#include "bake/baker.h"

#include <set>

#include "bake/data_edit.h"
#include "bake/documents.h"
#include "bake/files.h"
#include "bake/parallel.h"
#include "bake/rows.h"
#include "bake/sound/sounds.h"
#include "bake/sprites.h"
#include "bake/yaml_data.h"

namespace kiru::bake {
namespace {

constexpr std::pair<const char*, const char*> kFonts[] = {{"fonts/latin", KIRU_LATIN_FONT},
                                                          {"fonts/chinese", KIRU_CHINESE_FONT}};

// What the baker turns into something else; any other key is for the game to read.
constexpr std::string_view kBakedKeys[] = {"unit", "venue", "place", "rows", "sounds"};

// Parsing runs in parallel, each task writing to its own slot of a vector that is already full
// size. Adding stays in the order of the files, so a clash of paths is reported the same way on
// every bake. Linking needs all the files to be there.
void ReadDocuments(const std::vector<Source>& files, Documents& documents) {
  std::vector<Data> data(files.size());
  ParallelFor(files.size(),
              [&](std::size_t i) { data[i] = ParseYaml(ReadFile(files[i].file), files[i].name); });
  for (std::size_t i = 0; i < files.size(); ++i) documents.AddFile(files[i].Path(), std::move(data[i]));
  documents.Link();
}

void AddDocuments(const Documents& documents, const std::vector<Source>& drawings, PackWriter& pack) {
  std::set<std::string> drawingPaths;
  // Normalized like the keys of Documents::All, so that the lookup by `path` below can match.
  for (const Source& drawing : drawings) drawingPaths.insert(NormalizePath(drawing.Path()));

  for (const auto& [path, document] : documents.All()) {
    // A copy, because sounds and rows are still to be read from the keys removed here.
    Data data = document.data;
    for (const std::string_view key : kBakedKeys) data.Remove(key);
    const Data aliases = Take(data, "path");
    // A document that had nothing but baked keys and `path` gets no entry of its own.
    if (data.Entries().empty()) continue;

    // A template takes its name and its drawing from its file, which an entry of `things:` does not have.
    if (Data* node = data.Find("node"); node && document.inThings) {
      SetDefault(*node, "name", TextAt(document.Name(), *node));
      if (drawingPaths.contains(path)) SetDefault(*node, "art", TextAt(document.Name(), *node));
    }
    // The same bytes are stored under each alias and under the document's own path, which comes
    // last. A path that is already taken is reported at the line that asked for it.
    std::vector<Data> homes = ItemsOf(aliases);
    homes.push_back(TextAt(path, data));
    const std::string bytes = data.Encode();
    for (const Data& home : homes) {
      if (!pack.Add(PackKind::Document, home.Text(), bytes)) home.Fail("the path '{}' is taken", home.Text());
    }
  }
}

void AddTables(const Tables& tables, PackWriter& pack) {
  for (const auto& [name, rows] : tables.Finish()) {
    const std::string path = "binconfigdata/" + name;
    if (!pack.Add(PackKind::Document, path, rows.Encode()))
      Fail("a file has taken the table's path '{}'", path);
  }
}

}  // namespace

PackWriter Bake(const Sources& sources, const Cache& cache) {
  Documents documents;
  ReadDocuments(sources.documents, documents);

  PackWriter pack;
  Tables tables;
  AddDocuments(documents, sources.drawings, pack);
  // Sounds come before rows because rows need the ids given out here; both write to `tables`, so
  // AddTables must wait for them.
  const SoundIds sounds = AddSounds(documents, sources.tunes, cache, tables, pack);
  AddRows(documents, sounds, tables);
  AddTables(tables, pack);
  AddSprites(sources.drawings, cache, pack);
  for (const auto& [path, file] : kFonts) pack.Add(PackKind::Font, path, ReadFile(file));
  return pack;
}

}  // namespace kiru::bake
