#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

enum class SampleFormat { Int16, Float32 };

// A sound held in memory: interleaved PCM frames, mono or stereo, 16-bit or float, at one sample
// rate. Clips are immutable once made and shared between the sources that play them.
class AudioClip {
 public:
  // Both return null (and log an error) when the channel count is not 1 or 2, the sample rate is
  // not positive, or the sample count is not a whole number of frames.
  static std::shared_ptr<const AudioClip> FromFloat(std::string name, int sampleRate, int channels,
                                                    std::vector<float> samples);
  static std::shared_ptr<const AudioClip> FromInt16(std::string name, int sampleRate, int channels,
                                                    std::vector<std::int16_t> samples);

  const std::string& Name() const { return name_; }
  int SampleRate() const { return sampleRate_; }
  int Channels() const { return channels_; }
  SampleFormat Format() const { return format_; }
  std::size_t Frames() const;
  // Length in seconds.
  float Length() const;

  // The stored samples; the span of the other format is empty.
  std::span<const float> FloatSamples() const { return floatSamples_; }
  std::span<const std::int16_t> Int16Samples() const { return int16Samples_; }

  // One sample scaled to -1..1, whatever the stored format; 0 outside the clip.
  float Sample(std::size_t frame, int channel) const;
  // All samples as 16-bit, float values clamped to -1..1 first.
  std::vector<std::int16_t> ToInt16() const;

 private:
  AudioClip() = default;
  template <class T>
  static std::shared_ptr<const AudioClip> Make(std::string name, int sampleRate, int channels, std::vector<T> samples);

  std::string name_;
  int sampleRate_ = 0;
  int channels_ = 0;
  SampleFormat format_ = SampleFormat::Int16;
  std::vector<float> floatSamples_;
  std::vector<std::int16_t> int16Samples_;
};

// Converts one float sample (clamped to -1..1) to 16-bit, rounding half away from zero.
inline std::int16_t FloatToInt16(float value) {
  const float clamped = value < -1.0f ? -1.0f : value > 1.0f ? 1.0f : value;
  const float scaled = clamped * 32767.0f;
  return static_cast<std::int16_t>(scaled + (scaled < 0.0f ? -0.5f : 0.5f));
}

}  // namespace engine
