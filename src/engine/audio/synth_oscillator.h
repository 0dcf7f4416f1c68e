#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/audio/synth_random.h"

namespace engine::synth {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };

// sin(2*pi*x) for x in [0, 1), good to about 1e-5 and much faster than std::sin. Branch-free,
// so it costs the same whatever the phase does.
inline float SineOfFraction(float x) {
  // sin(2 pi x) = -sin(2 pi y) for y = x - 1/2, and sin(2 pi |y|) = sin(2 pi (1/2 - |y|)): fold
  // onto a quarter period, where the odd series converges fast.
  // min(|y|, 1/2 - |y|) = 1/4 - ||y| - 1/4|: arithmetic rather than a choice, so loops over it
  // can become vector code.
  const float y = x - 0.5f;
  const float z = 6.28318531f * (0.25f - std::fabs(std::fabs(y) - 0.25f));
  const float z2 = z * z;
  const float s = z * (1.0f + z2 * (-1.0f / 6 + z2 * (1.0f / 120 + z2 * (-1.0f / 5040 + z2 * (1.0f / 362880)))));
  return std::copysign(s, -y);
}

// sin(2*pi*cycles) for any number of cycles.
inline float SineOfCycles(double cycles) {
  // Truncation is one instruction where std::floor is a library call on the baseline x86-64.
  float x = static_cast<float>(cycles - static_cast<double>(static_cast<long long>(cycles)));
  if (x < 0.0f) x += 1.0f;
  return SineOfFraction(x < 1.0f ? x : 0.0f);
}

// Frequency in Hz of a MIDI note number (69 = A4 = 440 Hz); fractions detune.
float NoteFrequency(float midiNote);

// One periodic or noise waveform at a settable frequency. Square and saw are band-limited
// (polyBLEP), so bright notes do not alias; noise is white and depends only on the seed.
// The phase is kept in double precision: a loop made of whole cycles ends where it began.
class Oscillator {
 public:
  Oscillator(Waveform wave, float sampleRate, std::uint64_t seed = 1);

  void SetFrequency(float hz);
  // Phase in cycles (0..1 is one period).
  void SetPhase(double cycles);
  double Phase() const { return phase_; }
  // Share of the period a square wave is high, 0.05..0.95 (0.5 by default).
  void SetPulseWidth(float width);

  // Fills out with the next n samples; AddTo adds them scaled by gain. Faster than calling
  // Next n times.
  void Render(float* out, std::size_t n);
  void AddTo(float* out, std::size_t n, float gain);

  // The next sample, -1..1.
  float Next() {
    const auto p = static_cast<float>(phase_);
    phase_ += increment_;
    if (phase_ >= 1.0) phase_ -= 1.0;
    return wave_ == Waveform::Noise ? random_.Bipolar() : Wave(p);
  }

 private:
  // The periodic waveforms at phase p in [0, 1), given the inverse of the phase step per sample. Written without
  // choices (max(0, x) is (x + |x|) / 2), so loops over them vectorise.
  template <Waveform W>
  static float Shape(float p, float inverseStep, float pulseWidth) {
    if constexpr (W == Waveform::Sine) {
      return SineOfFraction(p);
    } else if constexpr (W == Waveform::Saw) {
      return 2.0f * p - 1.0f - Blep(p, inverseStep);
    } else if constexpr (W == Waveform::Square) {
      float falling = p - pulseWidth + 1.0f;
      falling -= static_cast<float>(static_cast<int>(falling));
      const float naive = -std::copysign(1.0f, p - pulseWidth);  // -1 from the falling edge on
      return naive + Blep(p, inverseStep) - Blep(falling, inverseStep);
    } else {
      return 1.0f - 4.0f * std::fabs(p - 0.5f);
    }
  }

  // Calls visit with the periodic waveform as a compile-time constant, so the choice of
  // waveform is made once rather than per sample.
  template <class Visit>
  decltype(auto) WithShape(Visit&& visit) const {
    switch (wave_) {
      case Waveform::Square:
        return visit(std::integral_constant<Waveform, Waveform::Square>{});
      case Waveform::Saw:
        return visit(std::integral_constant<Waveform, Waveform::Saw>{});
      case Waveform::Triangle:
        return visit(std::integral_constant<Waveform, Waveform::Triangle>{});
      case Waveform::Sine:
      case Waveform::Noise:
        break;
    }
    return visit(std::integral_constant<Waveform, Waveform::Sine>{});
  }

  float Wave(float p) const {
    return WithShape([&](auto w) { return Shape<decltype(w)::value>(p, inverseStep_, pulseWidth_); });
  }

  // polyBLEP: the correction for a step of +2 at phase 0 of a naive waveform, spread over one
  // sample either side of the step: -(1 - p / step)^2 just after it, (1 - (1 - p) / step)^2
  // just before, 0 elsewhere.
  static float Blep(float p, float inverseStep) {
    const float after = 1.0f - p * inverseStep;
    const float before = 1.0f - (1.0f - p) * inverseStep;
    const float a = 0.5f * (after + std::fabs(after));
    const float b = 0.5f * (before + std::fabs(before));
    return b * b - a * a;
  }

  template <Waveform W>
  void AddShape(float* out, std::size_t n, float gain);

  Waveform wave_;
  float sampleRate_;
  double phase_ = 0.0;
  double increment_ = 0.0;  // exact, so long runs of whole cycles end where they began
  float step_ = 0.0f;       // the increment in float, for the waveform shapes
  float inverseStep_ = 0.0f;
  float pulseWidth_ = 0.5f;
  SynthRandom random_;
};

// A sine dying away by a constant factor per sample, e^(-t / timeConstant): one partial of a
// struck sound. It is one complex multiplication per sample, and four interleaved lanes (each
// stepping four samples) keep the processor's pipelines full, so thousands of partials are cheap.
class DampedSine {
 public:
  DampedSine(float hz, float timeConstant, float sampleRate, float amplitude, double phaseCycles = 0.0);

  // Adds the next n samples into out.
  void AddTo(float* out, std::size_t n);

 private:
  static constexpr std::size_t kLanes = 4;
  void Step();

  float re_[kLanes], im_[kLanes];
  float stepRe_, stepIm_;
  float group_[kLanes];        // the current group of four samples
  std::size_t used_ = kLanes;  // how many of them were handed out
};

}  // namespace engine::synth
