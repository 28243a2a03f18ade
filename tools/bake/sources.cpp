/*
 * Walks the content folders once and sorts the files into lists by extension, next to a flat list
 * of the paths themselves.
 */
#include "bake/sources.h"

#include <algorithm>

namespace kiru::bake {

Sources::Sources(const std::vector<std::filesystem::path>& roots) {
  for (const std::filesystem::path& root : roots) {
    everything.push_back(root);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      const std::filesystem::path& file = entry.path();
      if (file.filename().string().starts_with('.')) continue;  // an editor's lock or swap file
      everything.push_back(file);
      const Source source{file, file.lexically_relative(root).generic_string()};
      if (file.extension() == ".svg") drawings.push_back(source);
      if (file.extension() == ".yaml") documents.push_back(source);
      if (file.extension() == ".abc") tunes.push_back(source);
    }
  }
  // The walk's order is unspecified, so sorting makes the lists repeatable; equal names from two
  // roots stay in the order of the roots.
  std::ranges::stable_sort(drawings, {}, &Source::name);
  std::ranges::stable_sort(documents, {}, &Source::name);
  std::ranges::stable_sort(tunes, {}, &Source::name);
}

}  // namespace kiru::bake
