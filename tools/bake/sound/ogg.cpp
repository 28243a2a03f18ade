/*
 * Compresses channels of samples into an Ogg Vorbis file held in memory. EncodeOgg feeds an
 * Encoder block by block; libvorbis turns the samples into packets, libogg gathers these into
 * pages, and the pages' bytes are appended to one string. The headers go out on construction,
 * before any sound, and nothing may be written after Finish.
 */
#include "bake/sound/ogg.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace kiru::bake {
namespace {

constexpr float kQuality = 0.4f;
constexpr int kStreamSerial = 1;  // Customarily random; fixed, so that equal sounds give equal files.
constexpr std::size_t kBlockSamples = 4096;

class Encoder {
 public:
  explicit Encoder(std::size_t channels) {
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, static_cast<long>(channels), kSampleRate, kQuality) != 0) {
      throw std::runtime_error("cannot set up the Vorbis encoder");
    }
    vorbis_analysis_init(&state_, &info_);
    vorbis_block_init(&state_, &block_);
    ogg_stream_init(&stream_, kStreamSerial);
    WriteHeaders();
  }

  // Goes backwards through the setup, since the block refers to the state and the state to the
  // info.
  ~Encoder() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&state_);
    vorbis_info_clear(&info_);
  }

  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  void Write(std::span<const Samples> channels, std::size_t offset, std::size_t count) {
    // The library lends one buffer for each channel, with room for `count` samples.
    float** buffers = vorbis_analysis_buffer(&state_, static_cast<int>(count));
    for (const Samples& channel : channels) std::copy_n(channel.data() + offset, count, *buffers++);
    Encode(static_cast<int>(count));
  }

  std::string Finish() {
    // A count of zero tells libvorbis that the input has ended, so it releases what it still holds
    // and marks the last packet.
    Encode(0);
    WritePages(ogg_stream_flush);
    return std::move(file_);
  }

 private:
  void WriteHeaders() {
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&state_, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
    vorbis_comment_clear(&comment);
    // Vorbis wants the sound to begin on a fresh page, so the headers are not left waiting for
    // theirs to fill.
    WritePages(ogg_stream_flush);
  }

  void Encode(int count) {
    vorbis_analysis_wrote(&state_, count);
    // Blocks overlap and vary in size, so one write may yield none or several.
    while (vorbis_analysis_blockout(&state_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&state_, &packet) == 1) ogg_stream_packetin(&stream_, &packet);
      WritePages(ogg_stream_pageout);
    }
  }

  // `nextPage` decides how eager to be: ogg_stream_pageout waits for a page to fill,
  // ogg_stream_flush also gives out a partly filled one.
  void WritePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
    ogg_page page;
    while (nextPage(&stream_, &page) != 0) {
      file_.append(page.header, page.header + page.header_len);
      file_.append(page.body, page.body + page.body_len);
    }
  }

  vorbis_info info_;
  vorbis_dsp_state state_;
  vorbis_block block_;
  ogg_stream_state stream_;
  std::string file_;
};

}  // namespace

std::string EncodeOgg(std::span<const Samples> channels) {
  // There must be at least one channel, as the first one sets the length.
  Encoder encoder(channels.size());
  const std::size_t length = channels.front().size();
  for (std::size_t offset = 0; offset < length; offset += kBlockSamples) {
    // The last block may be short: 10000 samples go in as 4096, 4096 and 1808.
    encoder.Write(channels, offset, std::min(kBlockSamples, length - offset));
  }
  return encoder.Finish();
}

}  // namespace kiru::bake
