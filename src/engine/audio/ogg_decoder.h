#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace kiru {

// Turns an Ogg Vorbis file in memory into 16-bit samples, the channels interleaved.
class OggDecoder {
 public:
  // `ogg` must outlive the decoder. Throws when it is no Ogg Vorbis file.
  explicit OggDecoder(std::string_view ogg);
  ~OggDecoder();

  int Channels() const;
  int SampleRate() const;
  float Seconds() const;

  // Returns the part of `buffer` that was filled: all of it, unless the end is reached.
  std::span<int16_t> Read(std::span<int16_t> buffer);
  std::vector<int16_t> ReadAll();
  void Rewind();

 private:
  struct File;
  std::unique_ptr<File> file_;
};

}  // namespace kiru
