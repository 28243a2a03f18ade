/*
 * Wraps OpenAL sources as voices, over either one shared buffer or a queue of small ones refilled
 * from a decoder. Apply sets gain and pitch and starts, pauses or resumes the source; Update,
 * called once a frame, reports whether sound is left and for a stream also refills the queue.
 */
#include "engine/audio/openal/openal_voice.h"

namespace kiru {

void FillBuffer(ALuint buffer, const OggDecoder& format, std::span<const int16_t> samples) {
  alBufferData(buffer, format.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size_bytes()), format.SampleRate());
}

OpenAlVoice::~OpenAlVoice() { alDeleteSources(1, &source_); }

void OpenAlVoice::Apply(const VoiceSettings& settings) {
  alSourcef(source_, AL_GAIN, settings.gain);
  alSourcef(source_, AL_PITCH, settings.pitch);
  // Playing a source that already plays would restart it, and a stopped one has ended or run dry,
  // so a mere volume change starts neither.
  const ALint state = Query(AL_SOURCE_STATE);
  if (settings.paused) {
    alSourcePause(source_);
  } else if (state == AL_INITIAL || state == AL_PAUSED) {
    alSourcePlay(source_);
  }
}

ALint OpenAlVoice::Query(ALenum property) const {
  ALint value = 0;
  alGetSourcei(source_, property, &value);
  return value;
}

BufferedVoice::BufferedVoice(ALuint source, ALuint buffer) : OpenAlVoice(source) {
  alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
}

void BufferedVoice::Apply(const VoiceSettings& settings) {
  alSourcei(source_, AL_LOOPING, settings.loop);
  OpenAlVoice::Apply(settings);
}

bool BufferedVoice::Update() { return Query(AL_SOURCE_STATE) != AL_STOPPED; }

StreamedVoice::StreamedVoice(ALuint source, std::string_view ogg, bool loop)
    : OpenAlVoice(source), decoder_(ogg), loop_(loop) {
  alGenBuffers(kBufferCount, buffers_.data());
  // Each buffer holds 8192 samples, or 4096 per channel in stereo: about 93 ms at 44100.
  for (const ALuint buffer : buffers_) Queue(buffer);
}

StreamedVoice::~StreamedVoice() {
  // Buffers cannot be deleted while they are queued.
  alSourceStop(source_);
  // Detaches the whole queue, which OpenAL refuses while the source plays.
  alSourcei(source_, AL_BUFFER, AL_NONE);
  alDeleteBuffers(kBufferCount, buffers_.data());
}

void StreamedVoice::Apply(const VoiceSettings& settings) {
  loop_ = settings.loop;
  OpenAlVoice::Apply(settings);
}

bool StreamedVoice::Update() {
  // Asked first: were the source to run dry after the refill, starting it again would repeat played buffers.
  const bool ranDry = Query(AL_SOURCE_STATE) == AL_STOPPED;
  for (ALint played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    // Past the end nothing is queued again, so the queue shrinks until the check below finds it
    // empty.
    Queue(buffer);
  }
  if (Query(AL_BUFFERS_QUEUED) == 0) return false;
  if (ranDry) alSourcePlay(source_);
  return true;
}

void StreamedVoice::Queue(ALuint buffer) {
  std::array<int16_t, kBufferSamples> samples;
  size_t filled = decoder_.Read(samples).size();
  // With 3000 samples left in a loop, the other 5192 come from the start, so the seam has no gap.
  if (filled < samples.size() && loop_) {
    decoder_.Rewind();
    filled += decoder_.Read(std::span(samples).subspan(filled)).size();
  }
  if (filled == 0) return;
  FillBuffer(buffer, decoder_, std::span(samples).first(filled));
  alSourceQueueBuffers(source_, 1, &buffer);
}

}  // namespace kiru
