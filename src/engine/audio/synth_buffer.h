#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine::synth {

// Where generated sound is mixed before it becomes a clip: float frames, mono or stereo.
// A looping buffer is circular: sound mixed past its end continues at its start, and filters
// and echoes run as if the loop repeated forever, so the clip plays round without a seam.
class SynthBuffer {
 public:
  // Length is rounded to whole frames; channels is 1 or 2.
  SynthBuffer(int sampleRate, int channels, float seconds, bool loops);

  int SampleRate() const { return sampleRate_; }
  int Channels() const { return channels_; }
  std::size_t Frames() const { return frames_; }
  bool Loops() const { return loops_; }
  // The frame at a time in seconds, rounded.
  std::size_t FrameAt(float seconds) const;

  float& At(std::size_t frame, int channel) { return samples_[frame * channels_ + channel]; }
  float At(std::size_t frame, int channel) const { return samples_[frame * channels_ + channel]; }

  // Adds count samples of generate() from frame start on, placed by pan (-1 left, 0 centre,
  // 1 right; constant power, so a centred sound keeps its level on both sides). Past the end a
  // looping buffer wraps, another drops the rest.
  template <class Generator>
  void Mix(std::size_t start, std::size_t count, float pan, Generator&& generate) {
    MixBlocks(start, count, pan, [&](float* block, std::size_t n) {
      for (std::size_t i = 0; i < n; ++i) block[i] = generate();
    });
  }

  // As Mix, for generators that fill whole blocks at a time: render(float* block, n) writes n
  // samples. Filling a block in one loop lets the generator keep its state in registers.
  static constexpr std::size_t kBlock = 256;
  template <class Renderer>
  void MixBlocks(std::size_t start, std::size_t count, float pan, Renderer&& render) {
    float block[kBlock];
    ForEachBlock(start, count, [&](std::size_t at, std::size_t n) {
      render(block, n);
      AddBlock(at, block, n, pan);
    });
  }

  // As MixBlocks for a stereo buffer, with the two sides made apart: render(left, right, n).
  template <class Renderer>
  void MixStereoBlocks(std::size_t start, std::size_t count, Renderer&& render) {
    if (channels_ != 2) return;
    float left[kBlock], right[kBlock];
    ForEachBlock(start, count, [&](std::size_t at, std::size_t n) {
      render(left, right, n);
      AddStereoBlock(at, left, right, n);
    });
  }

  // Adds n samples at frame start (which must leave room for them), placed by pan.
  void AddBlock(std::size_t start, const float* block, std::size_t n, float pan);
  // Adds n frames of separate left and right samples to a stereo buffer.
  void AddStereoBlock(std::size_t start, const float* left, const float* right, std::size_t n);

  // Runs a filter (anything with float Process(float)) over one channel in place. In a looping
  // buffer it first runs over the last warmupFrames, so its state entering frame 0 is the state
  // the loop's end leaves; the warm-up should be long enough for the filter to settle.
  template <class Filter>
  void Process(int channel, Filter filter, std::size_t warmupFrames) {
    if (loops_) {
      const std::size_t warm = warmupFrames < frames_ ? warmupFrames : frames_;
      for (std::size_t f = frames_ - warm; f < frames_; ++f) filter.Process(At(f, channel));
    }
    for (std::size_t f = 0; f < frames_; ++f) At(f, channel) = filter.Process(At(f, channel));
  }

  // Adds `other` (same channel count) scaled by gain, from frame start on. A bus at another
  // rate is resampled, so parts without high frequencies can be made at a lower, cheaper rate.
  void Add(const SynthBuffer& other, float gain, std::size_t start = 0);
  // Adds taps echoes, each delaySeconds after the last and feedback times as loud; in stereo
  // with pingPong the echoes alternate sides.
  void Echo(float delaySeconds, float feedback, int taps, bool pingPong);
  // Scales so the loudest sample is peak (silence stays silence).
  void Normalize(float peak);
  float Peak() const;

  // The buffer as a clip, scaled by gain on the way.
  std::shared_ptr<const AudioClip> ToClip(std::string name, SampleFormat format = SampleFormat::Int16,
                                          float gain = 1.0f) const;
  // The buffer as a 16-bit clip scaled so its loudest sample is peak, without changing the
  // buffer (as Normalize then ToClip, minus one pass over the samples).
  std::shared_ptr<const AudioClip> ToNormalizedClip(std::string name, float peak) const;

 private:
  // Calls visit(frame, n) for consecutive pieces of at most kBlock frames that together cover
  // count frames from start: wrapping round a loop, stopping at the end of another buffer.
  template <class Visit>
  void ForEachBlock(std::size_t start, std::size_t count, Visit&& visit) {
    if (frames_ == 0) return;
    if (start >= frames_) {
      if (!loops_) return;
      start %= frames_;
    }
    while (count > 0) {
      std::size_t n = count < kBlock ? count : kBlock;
      if (n > frames_ - start) n = frames_ - start;
      visit(start, n);
      count -= n;
      start += n;
      if (start == frames_) {
        if (!loops_) return;
        start = 0;
      }
    }
  }

  struct Gains {
    float left;
    float right;
  };
  static Gains PanGains(float pan);

  int sampleRate_;
  int channels_;
  std::size_t frames_;
  bool loops_;
  std::vector<float> samples_;
};

}  // namespace engine::synth
