#include "engine/audio/synth_buffer.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {

SynthBuffer::SynthBuffer(int sampleRate, int channels, float seconds, bool loops)
    : sampleRate_(std::max(sampleRate, 1)),
      channels_(channels == 2 ? 2 : 1),
      frames_(static_cast<std::size_t>(std::lround(std::max(seconds, 0.0f) * static_cast<float>(sampleRate_)))),
      loops_(loops),
      samples_(frames_ * static_cast<std::size_t>(channels_), 0.0f) {}

std::size_t SynthBuffer::FrameAt(float seconds) const {
  return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0f) * static_cast<float>(sampleRate_)));
}

SynthBuffer::Gains SynthBuffer::PanGains(float pan) {
  constexpr float kQuarterPi = 0.785398163f;
  constexpr float kSqrt2 = 1.41421356f;
  const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * kQuarterPi;
  return Gains{std::cos(angle) * kSqrt2, std::sin(angle) * kSqrt2};
}

void SynthBuffer::AddBlock(std::size_t start, const float* block, std::size_t n, float pan) {
  float* out = samples_.data() + start * static_cast<std::size_t>(channels_);
  if (channels_ == 1) {
    for (std::size_t i = 0; i < n; ++i) out[i] += block[i];
    return;
  }
  const Gains gains = PanGains(pan);
  const float left = gains.left, right = gains.right;
  const auto add = [&](std::size_t i) {
    out[2 * i] += block[i] * left;
    out[2 * i + 1] += block[i] * right;
  };
  // Groups of a fixed size are vectorised even where the compiler only takes the cheapest cases.
  constexpr std::size_t kGroup = 8;
  std::size_t i = 0;
  for (; i + kGroup <= n; i += kGroup) {
    for (std::size_t k = 0; k < kGroup; ++k) add(i + k);
  }
  for (; i < n; ++i) add(i);
}

void SynthBuffer::AddStereoBlock(std::size_t start, const float* left, const float* right, std::size_t n) {
  if (channels_ != 2) return;
  float* out = samples_.data() + 2 * start;
  for (std::size_t i = 0; i < n; ++i) {
    out[2 * i] += left[i];
    out[2 * i + 1] += right[i];
  }
}

void SynthBuffer::Add(const SynthBuffer& other, float gain, std::size_t start) {
  if (other.channels_ != channels_ || frames_ == 0 || other.frames_ == 0) return;
  if (start >= frames_ && !loops_) return;
  // The position in `other` advances by its rate over ours per frame, in 32.32 fixed point; a
  // lower-rate bus is read with linear interpolation, from its last frame back to its first
  // when it loops.
  const auto step =
      static_cast<std::uint64_t>(std::llround(static_cast<double>(other.sampleRate_) / sampleRate_ * 4294967296.0));
  const auto count =
      static_cast<std::size_t>(std::llround(static_cast<double>(other.frames_) * sampleRate_ / other.sampleRate_));
  const auto channels = static_cast<std::size_t>(channels_);
  const float* in = other.samples_.data();
  const std::size_t inFrames = other.frames_;
  float* out = samples_.data();
  std::size_t frame = start % frames_;
  std::uint64_t position = 0;
  for (std::size_t i = 0; i < count; ++i, position += step) {
    const auto from = static_cast<std::size_t>(position >> 32);
    const float fraction = static_cast<float>(position & 0xffffffffu) * (1.0f / 4294967296.0f);
    const float* a = in + from * channels;
    const float* b = from + 1 < inFrames ? a + channels : (other.loops_ ? in : nullptr);
    float* o = out + frame * channels;
    for (std::size_t c = 0; c < channels; ++c) {
      const float next = b ? b[c] : 0.0f;
      o[c] += (a[c] + (next - a[c]) * fraction) * gain;
    }
    if (++frame == frames_) {
      if (!loops_) return;
      frame = 0;
    }
  }
}

void SynthBuffer::Echo(float delaySeconds, float feedback, int taps, bool pingPong) {
  const std::size_t delay = FrameAt(delaySeconds);
  if (delay == 0 || taps <= 0 || frames_ == 0) return;
  const auto channels = static_cast<std::size_t>(channels_);
  const std::size_t reach = delay * static_cast<std::size_t>(taps);
  // The buffer is changed in place from its end backwards, so every earlier frame an echo reads
  // is still dry. Only the start of a loop hears its (already changed) end: keep that dry.
  const std::size_t keep = loops_ ? std::min(reach, frames_) : 0;
  const std::vector<float> tail(samples_.end() - static_cast<std::ptrdiff_t>(keep * channels), samples_.end());
  float* data = samples_.data();
  const auto dryFrame = [&](std::size_t f, std::size_t offset) -> const float* {
    if (f >= offset) return data + (f - offset) * channels;
    if (!loops_) return nullptr;
    const std::size_t wrapped = (f + frames_ * (offset / frames_ + 1) - offset) % frames_;
    return tail.data() + (wrapped - (frames_ - keep)) * channels;
  };
  const auto addTaps = [&](std::size_t f, auto dry) {
    float* out = data + f * channels;
    float level = 1.0f;
    for (int tap = 1; tap <= taps; ++tap) {
      level *= feedback;
      const float* in = dry(f, delay * static_cast<std::size_t>(tap));
      if (!in) return;
      if (channels == 1) {
        out[0] += level * in[0];
      } else if (pingPong && tap % 2 == 1) {
        out[0] += level * in[1];
        out[1] += level * in[0];
      } else {
        out[0] += level * in[0];
        out[1] += level * in[1];
      }
    }
  };
  // From the end down to `reach` every echo comes from within the buffer; below it some come
  // from the previous pass of the loop or from before the sound began.
  const auto inside = [&](std::size_t f, std::size_t offset) { return data + (f - offset) * channels; };
  std::size_t f = frames_;
  for (; f > reach; --f) addTaps(f - 1, inside);
  for (; f > 0; --f) addTaps(f - 1, dryFrame);
}

float SynthBuffer::Peak() const {
  float peak = 0.0f;
  for (float v : samples_) peak = std::max(peak, std::abs(v));
  return peak;
}

void SynthBuffer::Normalize(float peak) {
  const float current = Peak();
  if (current <= 0.0f) return;
  const float scale = peak / current;
  for (float& v : samples_) v *= scale;
}

std::shared_ptr<const AudioClip> SynthBuffer::ToClip(std::string name, SampleFormat format, float gain) const {
  if (format == SampleFormat::Float32) {
    std::vector<float> scaled(samples_.size());
    for (std::size_t i = 0; i < scaled.size(); ++i) scaled[i] = samples_[i] * gain;
    return AudioClip::FromFloat(std::move(name), sampleRate_, channels_, std::move(scaled));
  }
  std::vector<std::int16_t> pcm(samples_.size());
  for (std::size_t i = 0; i < pcm.size(); ++i) pcm[i] = FloatToInt16(samples_[i] * gain);
  return AudioClip::FromInt16(std::move(name), sampleRate_, channels_, std::move(pcm));
}

std::shared_ptr<const AudioClip> SynthBuffer::ToNormalizedClip(std::string name, float peak) const {
  const float current = Peak();
  return ToClip(std::move(name), SampleFormat::Int16, current > 0.0f ? peak / current : 1.0f);
}

}  // namespace engine::synth
