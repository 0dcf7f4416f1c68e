#include "engine/audio/synth_filter.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {
namespace {

constexpr float kPi = 3.14159265358979f;

// Keeps a cutoff inside the band the sample rate can represent.
float SafeCutoff(float cutoffHz, float sampleRate) { return std::clamp(cutoffHz, 1.0f, sampleRate * 0.45f); }

}  // namespace

OnePole OnePole::LowPass(float cutoffHz, float sampleRate) {
  return OnePole(1.0f - std::exp(-2.0f * kPi * SafeCutoff(cutoffHz, sampleRate) / sampleRate), false);
}

OnePole OnePole::HighPass(float cutoffHz, float sampleRate) {
  return OnePole(1.0f - std::exp(-2.0f * kPi * SafeCutoff(cutoffHz, sampleRate) / sampleRate), true);
}

void Biquad::Tune(FilterType type, float cutoffHz, float q, float sampleRate) {
  const float w = 2.0f * kPi * SafeCutoff(cutoffHz, sampleRate) / sampleRate;
  const float cosW = std::cos(w);
  const float alpha = std::sin(w) / (2.0f * std::max(q, 0.05f));
  const float a0 = 1.0f + alpha;
  float b0 = 0.0f, b1 = 0.0f, b2 = 0.0f;
  switch (type) {
    case FilterType::LowPass:
      b0 = b2 = (1.0f - cosW) * 0.5f;
      b1 = 1.0f - cosW;
      break;
    case FilterType::HighPass:
      b0 = b2 = (1.0f + cosW) * 0.5f;
      b1 = -(1.0f + cosW);
      break;
    case FilterType::BandPass:  // 0 dB at the centre
      b0 = alpha;
      b1 = 0.0f;
      b2 = -alpha;
      break;
  }
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = -2.0f * cosW / a0;
  a2_ = (1.0f - alpha) / a0;
}

}  // namespace engine::synth
