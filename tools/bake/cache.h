#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace kiru::bake {

// 128 bits of the bytes' hash, in hexadecimal.
std::string Fingerprint(std::string_view bytes);

// Remembers slow results on disk under the hash of what they were made from. Any number of threads and of
// bakers may share a folder, and it can be deleted between bakes.
class Cache {
 public:
  explicit Cache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The result stored for `inputs`, or else what `make` returns. `inputs` must hold everything the result
  // depends on, including a version that is raised whenever the code behind `make` changes its output.
  std::string Get(std::string_view inputs, const std::function<std::string()>& make) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace kiru::bake
