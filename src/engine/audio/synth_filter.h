#pragma once

namespace engine::synth {

// First-order filter: a gentle 6 dB per octave slope, no resonance.
class OnePole {
 public:
  static OnePole LowPass(float cutoffHz, float sampleRate);
  static OnePole HighPass(float cutoffHz, float sampleRate);

  float Process(float x) {
    low_ += coefficient_ * (x - low_);
    return highPass_ ? x - low_ : low_;
  }
  void Reset() { low_ = 0.0f; }

 private:
  OnePole(float coefficient, bool highPass) : coefficient_(coefficient), highPass_(highPass) {}
  float coefficient_;
  bool highPass_;
  float low_ = 0.0f;
};

enum class FilterType { LowPass, HighPass, BandPass };

// Second-order resonant filter (the usual audio "biquad"); q 0.707 is flat, higher rings.
// Tune may be called while running to sweep the filter; the state carries over.
class Biquad {
 public:
  Biquad() = default;
  Biquad(FilterType type, float cutoffHz, float q, float sampleRate) { Tune(type, cutoffHz, q, sampleRate); }

  void Tune(FilterType type, float cutoffHz, float q, float sampleRate);

  float Process(float x) {
    const float y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
  }
  void Reset() { z1_ = z2_ = 0.0f; }

 private:
  float b0_ = 1.0f, b1_ = 0.0f, b2_ = 0.0f, a1_ = 0.0f, a2_ = 0.0f;
  float z1_ = 0.0f, z2_ = 0.0f;
};

}  // namespace engine::synth
