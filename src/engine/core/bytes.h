#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/error.h"

// Plain values and texts to and from bytes, in the machine's own byte order: a pack is baked where it runs.
namespace kiru {

class ByteWriter {
 public:
  template <class T>
  requires std::is_trivially_copyable_v<T>
  void Write(const T& value) { bytes_.append(reinterpret_cast<const char*>(&value), sizeof value); }
  void WriteText(std::string_view text) {
    Write(static_cast<uint32_t>(text.size()));
    bytes_.append(text);
  }
  std::string Take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

// Throws instead of reading past the end.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

  template <class T>
  requires std::is_trivially_copyable_v<T> T Read() {
    T value;
    std::memcpy(static_cast<void*>(&value), ReadBytes(sizeof value).data(), sizeof value);
    return value;
  }
  std::string_view ReadText() { return ReadBytes(Read<uint32_t>()); }
  std::string_view ReadBytes(size_t count) {
    if (count > rest_.size()) Fail("the data is cut short");
    const std::string_view bytes = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return bytes;
  }
  std::string_view Rest() const { return rest_; }

 private:
  std::string_view rest_;
};

}  // namespace kiru
