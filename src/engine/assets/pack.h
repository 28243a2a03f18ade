#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kiru {

// Each kind of entry has paths of its own, so a drawing and its template can share one.
enum class PackKind : uint8_t {
  Document,  // Data::Encode of a whole YAML file (a template is its "node"), or of a table
  Sprite,    // SpriteRecord::Encode
  Texture,   // Texture::Encode
  Sound,
  Font,
};

// Lower case: resource paths ignore case.
std::string NormalizePath(std::string_view path);

// Lets the system take back the memory that holds bytes of a mapped pack, which are read from the file again
// if they are needed again. Bytes that lie in no mapped pack, or in part of a memory page, are left alone.
void ForgetPackBytes(std::string_view bytes);

// The baked content: one file, mapped into memory.
class Pack {
 public:
  // An empty pack.
  Pack() = default;
  // Throws, with a reason fit for the user, when the file is missing, cut short or no pack.
  explicit Pack(const std::string& file);
  Pack(Pack&& other) noexcept { *this = std::move(other); }
  Pack& operator=(Pack&& other) noexcept;
  ~Pack();

  // The bytes last as long as the pack.
  std::optional<std::string_view> Find(PackKind kind, std::string_view path) const;
  // The normalised paths that begin with the prefix, in the order in which they were baked.
  std::vector<std::string> List(PackKind kind, std::string_view prefix = "") const;

 private:
  struct Entry {
    PackKind kind;
    std::string_view path;
    uint32_t order;
    std::string_view bytes;
  };
  void ReadIndex();
  std::vector<Entry>::const_iterator LowerBound(PackKind kind, std::string_view path) const;

  std::string_view mapping_;
  std::vector<Entry> entries_;  // by kind, then path
};

class PackWriter {
 public:
  // False, and nothing changes, when the path is taken.
  bool Add(PackKind kind, std::string_view path, std::string bytes);
  // Replaces the file in one step, so a running game keeps its old pack.
  void Write(const std::string& file) const;

 private:
  struct Entry {
    uint32_t order;
    std::string bytes;
  };
  std::map<std::pair<PackKind, std::string>, Entry> entries_;
};

}  // namespace kiru
