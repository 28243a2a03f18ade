/*
 * Lets libvorbisfile decode from a string view by giving it read, seek and tell callbacks over a
 * cursor. The constructor opens the stream, each Read carries on from where the last one stopped,
 * and Rewind goes back to the start. The destructor closes the stream before giving back the pack
 * memory beneath it.
 */
#include "engine/audio/ogg_decoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>

#include "engine/assets/pack.h"
#include "engine/core/error.h"

namespace kiru {
namespace {

// The file operations that libvorbisfile asks for, on bytes in memory.
struct Cursor {
  std::string_view bytes;
  size_t position = 0;

  // Works like fread: the copy stops at the end of the bytes, and the result counts whole items. A
  // position past the end would make the copy throw, but Seek never allows one.
  static size_t Read(void* out, size_t size, size_t count, void* self) {
    Cursor& cursor = *static_cast<Cursor*>(self);
    const size_t copied = cursor.bytes.copy(static_cast<char*>(out), size * count, cursor.position);
    cursor.position += copied;
    return copied / size;
  }

  static int Seek(void* self, ogg_int64_t offset, int from) {
    Cursor& cursor = *static_cast<Cursor*>(self);
    const size_t origin = from == SEEK_SET ? 0 : from == SEEK_CUR ? cursor.position : cursor.bytes.size();
    const ogg_int64_t target = static_cast<ogg_int64_t>(origin) + offset;
    // The end itself is a valid target, as libvorbisfile seeks there to learn the length; a
    // refused seek leaves the position alone.
    if (target < 0 || target > std::ssize(cursor.bytes)) return -1;
    cursor.position = static_cast<size_t>(target);
    return 0;
  }

  static long Tell(void* self) { return static_cast<long>(static_cast<Cursor*>(self)->position); }
};

}  // namespace

// Lives on the heap because libvorbisfile keeps the cursor's address from opening to ov_clear.
struct OggDecoder::File {
  Cursor cursor;
  OggVorbis_File vorbis{};
};

OggDecoder::OggDecoder(std::string_view ogg) : file_(std::make_unique<File>()) {
  file_->cursor.bytes = ogg;
  const ov_callbacks callbacks{Cursor::Read, Cursor::Seek, nullptr, Cursor::Tell};
  if (ov_open_callbacks(&file_->cursor, &file_->vorbis, nullptr, 0, callbacks) != 0) {
    Fail("a sound is no Ogg Vorbis file");
  }
}

OggDecoder::~OggDecoder() {
  ov_clear(&file_->vorbis);
  // What was read of a sound in a mapped pack stays in memory until it is given back; the file still has it.
  ForgetPackBytes(file_->cursor.bytes);
}

int OggDecoder::Channels() const { return ov_info(&file_->vorbis, -1)->channels; }

int OggDecoder::SampleRate() const { return static_cast<int>(ov_info(&file_->vorbis, -1)->rate); }

float OggDecoder::Seconds() const { return static_cast<float>(ov_time_total(&file_->vorbis, -1)); }

std::span<int16_t> OggDecoder::Read(std::span<int16_t> buffer) {
  constexpr bool kBigEndian = std::endian::native == std::endian::big;
  constexpr bool kSigned = true;
  size_t filled = 0;
  // One ov_read may return far less than asked, so it is repeated until the buffer is full; 4096
  // bytes count as 2048 samples.
  while (filled < buffer.size()) {
    const std::span rest = buffer.subspan(filled);
    const long bytes =
        ov_read(&file_->vorbis, reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()),
                kBigEndian, sizeof(int16_t), kSigned, nullptr);
    // 0 is the end and a negative result an error; either way, what came before is kept.
    if (bytes <= 0) break;
    filled += static_cast<size_t>(bytes) / sizeof(int16_t);
  }
  return buffer.first(filled);
}

std::vector<int16_t> OggDecoder::ReadAll() {
  // The total counts samples per channel: one second of stereo at 44100 makes 88200. The resize
  // then trims to what was really read.
  std::vector<int16_t> samples(static_cast<size_t>(ov_pcm_total(&file_->vorbis, -1) * Channels()));
  samples.resize(Read(samples).size());
  return samples;
}

void OggDecoder::Rewind() { ov_pcm_seek(&file_->vorbis, 0); }

}  // namespace kiru
