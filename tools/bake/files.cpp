/*
 * Reads a whole file into memory, and replaces a file in one step by filling a draft and renaming
 * it over the target.
 */
#include "bake/files.h"

#include <fmt/core.h>

#include <fstream>
#include <random>
#include <stdexcept>

namespace kiru::bake {

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  // Opened at its end, the file gives its size through tellg.
  std::string bytes(in ? static_cast<std::size_t>(in.tellg()) : 0, '\0');
  if (!in.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    throw std::runtime_error("cannot read " + file.string());
  }
  return bytes;
}

void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::random_device random;
  // The draft lies in the target's own folder, since a rename cannot cross filesystems.
  const std::filesystem::path draft = fmt::format("{}.{:x}{:x}.draft", file.string(), random(), random());
  std::ofstream out(draft, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes, so the check below also catches bytes that failed late.
  out.close();
  if (!out) {
    std::filesystem::remove(draft);
    throw std::runtime_error("cannot write " + file.string());
  }
  std::filesystem::rename(draft, file);
}

}  // namespace kiru::bake
