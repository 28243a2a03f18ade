#include "bake/cache.h"

#include <fmt/core.h>
#include <xxhash.h>

#include "bake/files.h"

namespace kiru::bake {
namespace {
constexpr std::size_t kFingerprintLength = 32;
}  // namespace

std::string Fingerprint(std::string_view bytes) {
  const XXH128_hash_t hash = XXH3_128bits(bytes.data(), bytes.size());
  return fmt::format("{:016x}{:016x}", hash.high64, hash.low64);
}

// An entry ends with its own fingerprint, so one cut short by a power failure is made again instead of being
// packed.
std::string Cache::Get(std::string_view inputs, const std::function<std::string()>& make) const {
  const std::string key = Fingerprint(inputs);
  const std::filesystem::path file = folder_ / key.substr(0, 2) / key.substr(2);
  if (std::filesystem::exists(file)) {
    std::string entry = ReadFile(file);
    const std::size_t size = entry.size() - std::min(entry.size(), kFingerprintLength);
    if (entry.substr(size) == Fingerprint(std::string_view(entry).substr(0, size))) {
      entry.resize(size);
      return entry;
    }
  }
  std::string result = make();
  WriteFileAtomically(file, result + Fingerprint(result));
  return result;
}

}  // namespace kiru::bake
