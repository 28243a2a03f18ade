/*
 * Decides whether the installed version is above the one quoted in a store record, by turning the
 * dotted parts of each into one number and comparing the two.
 */
#include "framework/boot/store_version.h"

#include "engine/core/error.h"
#include "framework/util/extensions.h"

namespace kiru {
namespace {

// The text between the quotes that follow the key; empty when there is none.
std::string_view PublishedVersion(std::string_view record) {
  // Skips past the key, then past the quote that opens the value: from "version":"1.2" this leaves
  // 1.2 and the closing quote.
  for (const std::string_view mark : {"\"version\"", "\""}) {
    const size_t at = record.find(mark);
    if (at == std::string_view::npos) return {};
    record.remove_prefix(at + mark.size());
  }
  return record.substr(0, record.find('"'));
}

// Parts 1, 2 and 3 build up as 1, 12 and 123. The count must not exceed the number of parts, so
// the caller passes the smaller of its two sizes.
double Weigh(const std::vector<std::string>& parts, size_t count) {
  double sum = 0;
  for (size_t i = 0; i < count; ++i) sum = sum * 10 + Extensions::ParseInt(parts[i]);
  return sum;
}

}  // namespace

bool IsNewerThanStore(std::string_view installedVersion, std::string_view storeRecord) {
  const std::vector<std::string> installed = Extensions::Split(installedVersion, '.');
  const std::vector<std::string> published = Extensions::Split(PublishedVersion(storeRecord), '.');
  const size_t count = std::min(installed.size(), published.size());
  try {
    return Weigh(published, count) < Weigh(installed, count);
  } catch (const Error&) {
    // An Error while the parts are read counts as not newer.
    return false;
  }
}

}  // namespace kiru
