#include "content/sounds/sound_parts.h"

#include <algorithm>
#include <vector>

namespace content::sounds {

namespace {

constexpr float kFadeIn = 0.001f;

std::size_t RingFrames(const SynthBuffer& out, float timeConstant) { return out.FrameAt(6.0f * timeConstant); }

// A 1 ms fade-in over the blocks of a sound, so that sounds starting at full level do not
// click. `done` counts the frames already faded.
class FadeIn {
 public:
  explicit FadeIn(const SynthBuffer& out) : frames_(std::max<std::size_t>(1, out.FrameAt(kFadeIn))) {}
  void Apply(float* block, std::size_t n) {
    for (std::size_t i = 0; i < n && done_ < frames_; ++i, ++done_) {
      block[i] *= static_cast<float>(done_) / static_cast<float>(frames_);
    }
  }

 private:
  std::size_t frames_;
  std::size_t done_ = 0;
};

}  // namespace

void Ping(SynthBuffer& out, float start, float hz, float timeConstant, float gain, float pan) {
  const Partial single[] = {{1.0f, timeConstant, 1.0f}};
  Strike(out, start, hz, single, gain, pan);
}

void Strike(SynthBuffer& out, float start, float hz, std::span<const Partial> partials, float gain, float pan) {
  const auto rate = static_cast<float>(out.SampleRate());
  struct Ringing {
    DampedSine tone;
    std::size_t remaining;  // each partial stops after six of its own time constants
  };
  std::vector<Ringing> ringing;
  std::size_t longest = 0;
  for (const Partial& p : partials) {
    ringing.push_back({DampedSine(hz * p.ratio, p.timeConstant, rate, gain * p.gain), RingFrames(out, p.timeConstant)});
    longest = std::max(longest, ringing.back().remaining);
  }
  FadeIn fade(out);
  out.MixBlocks(out.FrameAt(start), longest, pan, [&](float* block, std::size_t n) {
    std::fill(block, block + n, 0.0f);
    for (Ringing& r : ringing) {
      const std::size_t count = std::min(n, r.remaining);
      r.tone.AddTo(block, count);
      r.remaining -= count;
    }
    fade.Apply(block, n);
  });
}

void AddNoiseHit(SynthBuffer& out, float start, const NoiseHit& hit) {
  const auto rate = static_cast<float>(out.SampleRate());
  Oscillator noise(Waveform::Noise, rate, hit.seed);
  Biquad filter(hit.filter, hit.hz, hit.q, rate);
  Decay decay(hit.timeConstant, rate, hit.gain);
  FadeIn fade(out);
  out.MixBlocks(out.FrameAt(start), RingFrames(out, hit.timeConstant), hit.pan, [&](float* block, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) block[i] = filter.Process(noise.Next()) * decay.Next();
    fade.Apply(block, n);
  });
}

void Thump(SynthBuffer& out, float start, float fromHz, float toHz, float sweepTime, float timeConstant, float gain) {
  const auto rate = static_cast<float>(out.SampleRate());
  Oscillator tone(Waveform::Sine, rate);
  Decay sweep(sweepTime, rate, fromHz - toHz);
  Decay decay(timeConstant, rate, gain);
  out.Mix(out.FrameAt(start), RingFrames(out, timeConstant), 0.0f, [&] {
    tone.SetFrequency(toHz + sweep.Next());
    return tone.Next() * decay.Next();
  });
}

}  // namespace content::sounds
