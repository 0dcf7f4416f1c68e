#include "engine/audio/synth_oscillator.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {

float NoteFrequency(float midiNote) { return 440.0f * std::exp2((midiNote - 69.0f) / 12.0f); }

Oscillator::Oscillator(Waveform wave, float sampleRate, std::uint64_t seed)
    : wave_(wave), sampleRate_(sampleRate), random_(seed) {}

void Oscillator::SetFrequency(float hz) {
  increment_ = std::clamp(static_cast<double>(hz) / sampleRate_, 0.0, 0.49);
  step_ = static_cast<float>(increment_);
  inverseStep_ = step_ > 0.0f ? 1.0f / step_ : 0.0f;
}

void Oscillator::SetPhase(double cycles) { phase_ = cycles - std::floor(cycles); }

void Oscillator::SetPulseWidth(float width) { pulseWidth_ = std::clamp(width, 0.05f, 0.95f); }

// Runs one waveform over a block. Each sample's phase is worked out from the block's start
// rather than from the sample before, so the samples do not wait on one another; within the
// block float precision is plenty, and the phase carried to the next block stays exact.
template <Waveform W>
void Oscillator::AddShape(float* out, std::size_t n, float gain) {
  const auto start = static_cast<float>(phase_);
  const float step = step_, inverseStep = inverseStep_, pulseWidth = pulseWidth_;
  const auto sample = [&](int i) {
    float p = start + step * static_cast<float>(i);
    p -= static_cast<float>(static_cast<int>(p));
    out[i] += Shape<W>(p, inverseStep, pulseWidth) * gain;
  };
  // Groups of a fixed size are vectorised even where the compiler only takes the cheapest cases.
  constexpr int kGroup = 8;
  const auto count = static_cast<int>(n);
  int i = 0;
  for (; i + kGroup <= count; i += kGroup) {
    for (int k = 0; k < kGroup; ++k) sample(i + k);
  }
  for (; i < count; ++i) sample(i);
  const double end = phase_ + increment_ * static_cast<double>(n);
  phase_ = end - static_cast<double>(static_cast<long long>(end));
}

void Oscillator::Render(float* out, std::size_t n) {
  std::fill(out, out + n, 0.0f);
  AddTo(out, n, 1.0f);
}

void Oscillator::AddTo(float* out, std::size_t n, float gain) {
  if (wave_ == Waveform::Noise) {
    for (std::size_t i = 0; i < n; ++i) out[i] += random_.Bipolar() * gain;
    return;
  }
  WithShape([&](auto w) { AddShape<decltype(w)::value>(out, n, gain); });
}

DampedSine::DampedSine(float hz, float timeConstant, float sampleRate, float amplitude, double phaseCycles) {
  const double perSample =
      timeConstant > 0.0f ? std::exp(-1.0 / (static_cast<double>(timeConstant) * sampleRate)) : 0.0;
  const double cycles = static_cast<double>(hz) / sampleRate;
  double level = amplitude;
  for (std::size_t k = 0; k < kLanes; ++k) {
    const double at = phaseCycles + cycles * static_cast<double>(k);
    re_[k] = static_cast<float>(level) * SineOfCycles(at + 0.25);
    im_[k] = static_cast<float>(level) * SineOfCycles(at);
    level *= perSample;
  }
  const double stride = std::pow(perSample, static_cast<double>(kLanes));
  stepRe_ = static_cast<float>(stride) * SineOfCycles(cycles * kLanes + 0.25);
  stepIm_ = static_cast<float>(stride) * SineOfCycles(cycles * kLanes);
}

void DampedSine::Step() {
  for (std::size_t k = 0; k < kLanes; ++k) {
    const float re = re_[k] * stepRe_ - im_[k] * stepIm_;
    im_[k] = re_[k] * stepIm_ + im_[k] * stepRe_;
    re_[k] = re;
  }
}

void DampedSine::AddTo(float* out, std::size_t n) {
  std::size_t i = 0;
  while (i < n && used_ < kLanes) out[i++] += group_[used_++];
  // Whole groups straight from the lanes, held in locals so the stores to out cannot be
  // taken to change them.
  float re[kLanes], im[kLanes];
  for (std::size_t k = 0; k < kLanes; ++k) {
    re[k] = re_[k];
    im[k] = im_[k];
  }
  const float c = stepRe_, s = stepIm_;
  for (; i + kLanes <= n; i += kLanes) {
    for (std::size_t k = 0; k < kLanes; ++k) {
      out[i + k] += im[k];
      const float r = re[k] * c - im[k] * s;
      im[k] = re[k] * s + im[k] * c;
      re[k] = r;
    }
  }
  for (std::size_t k = 0; k < kLanes; ++k) {
    re_[k] = re[k];
    im_[k] = im[k];
  }
  if (i < n) {
    for (std::size_t k = 0; k < kLanes; ++k) group_[k] = im_[k];
    Step();
    used_ = 0;
    while (i < n) out[i++] += group_[used_++];
  }
}

}  // namespace engine::synth
