#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace kiru::bake {

// A mistake in a source. It reads "file:line: reason", which editors can jump to.
class BakeError : public std::runtime_error {
 public:
  BakeError(std::string_view file, int line, std::string_view reason)
      : std::runtime_error(std::string(file) + ":" + std::to_string(line) + ": " + std::string(reason)) {}
};

}  // namespace kiru::bake
