#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <type_traits>

#include "engine/core/log.h"

namespace engine {
namespace {

bool ValidLayout(const std::string& name, int sampleRate, int channels, std::size_t samples) {
  if (channels != 1 && channels != 2) {
    Log::Error("audio clip '{}': {} channels, only mono and stereo are supported", name, channels);
    return false;
  }
  if (sampleRate <= 0) {
    Log::Error("audio clip '{}': sample rate {} is not positive", name, sampleRate);
    return false;
  }
  if (samples % static_cast<std::size_t>(channels) != 0) {
    Log::Error("audio clip '{}': {} samples are not whole {}-channel frames", name, samples, channels);
    return false;
  }
  return true;
}

}  // namespace

template <class T>
std::shared_ptr<const AudioClip> AudioClip::Make(std::string name, int sampleRate, int channels,
                                                 std::vector<T> samples) {
  if (!ValidLayout(name, sampleRate, channels, samples.size())) return nullptr;
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->name_ = std::move(name);
  clip->sampleRate_ = sampleRate;
  clip->channels_ = channels;
  if constexpr (std::is_same_v<T, float>) {
    clip->format_ = SampleFormat::Float32;
    clip->floatSamples_ = std::move(samples);
  } else {
    clip->format_ = SampleFormat::Int16;
    clip->int16Samples_ = std::move(samples);
  }
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::FromFloat(std::string name, int sampleRate, int channels,
                                                      std::vector<float> samples) {
  return Make(std::move(name), sampleRate, channels, std::move(samples));
}

std::shared_ptr<const AudioClip> AudioClip::FromInt16(std::string name, int sampleRate, int channels,
                                                      std::vector<std::int16_t> samples) {
  return Make(std::move(name), sampleRate, channels, std::move(samples));
}

std::size_t AudioClip::Frames() const {
  const std::size_t count = format_ == SampleFormat::Float32 ? floatSamples_.size() : int16Samples_.size();
  return count / static_cast<std::size_t>(channels_);
}

float AudioClip::Length() const { return static_cast<float>(static_cast<double>(Frames()) / sampleRate_); }

float AudioClip::Sample(std::size_t frame, int channel) const {
  if (frame >= Frames() || channel < 0 || channel >= channels_) return 0.0f;
  const std::size_t index = frame * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(channel);
  if (format_ == SampleFormat::Float32) return floatSamples_[index];
  return std::max(-1.0f, static_cast<float>(int16Samples_[index]) / 32767.0f);
}

std::vector<std::int16_t> AudioClip::ToInt16() const {
  if (format_ == SampleFormat::Int16) return int16Samples_;
  std::vector<std::int16_t> out(floatSamples_.size());
  std::transform(floatSamples_.begin(), floatSamples_.end(), out.begin(), FloatToInt16);
  return out;
}

}  // namespace engine
