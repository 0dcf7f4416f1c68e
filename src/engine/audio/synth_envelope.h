#pragma once

#include <cstddef>

namespace engine::synth {

// Attack, decay, sustain, release: the loudness of a note over time. The attack rises linearly;
// decay and release fall along a squared curve, which sounds closer to a natural fade than a
// straight line. Times are in seconds, sustain is a level 0..1.
struct Adsr {
  float attack = 0.01f;
  float decay = 0.1f;
  float sustain = 0.7f;
  float release = 0.2f;

  // Level at time t after the note began, for a note held for gate seconds. A note released
  // before its attack and decay finished falls from the level it had reached.
  float Level(float t, float gate) const {
    if (t < 0.0f) return 0.0f;
    if (t < gate) return HeldLevel(t);
    const float sinceRelease = t - gate;
    if (sinceRelease >= release) return 0.0f;
    return HeldLevel(gate) * Fall(sinceRelease / release);
  }
  // How long the note sounds in all, release included.
  float Length(float gate) const { return gate + release; }

 private:
  // Falls from 1 to 0 as progress goes from 0 to 1, steep at first.
  static float Fall(float progress) {
    const float rest = 1.0f - (progress < 0.0f ? 0.0f : progress > 1.0f ? 1.0f : progress);
    return rest * rest;
  }
  float HeldLevel(float t) const {
    if (t < attack) return t / attack;
    const float sinceAttack = t - attack;
    if (sinceAttack < decay) return sustain + (1.0f - sustain) * Fall(sinceAttack / decay);
    return sustain;
  }
};

// An Adsr followed through a note block by block, scaling the blocks' samples. It changes
// slowly, so it is evaluated every 16 samples and interpolated between.
class EnvelopeFollower {
 public:
  EnvelopeFollower(const Adsr& envelope, float gate, float gain, int sampleRate)
      : envelope_(envelope), gate_(gate), gain_(gain), dt_(1.0f / static_cast<float>(sampleRate)) {}

  // Multiplies the next n samples of each given block (the sides of a stereo note, say) by the
  // envelope times gain.
  template <class... Blocks>
  void Apply(std::size_t n, Blocks*... blocks) {
    constexpr std::size_t kStride = 16;
    for (std::size_t i = 0; i < n; i += kStride) {
      const std::size_t m = n - i < kStride ? n - i : kStride;
      t_ += dt_ * static_cast<float>(m);
      const float next = envelope_.Level(t_, gate_) * gain_;
      const float slope = (next - level_) / static_cast<float>(m);
      for (std::size_t j = 0; j < m; ++j) {
        const float level = level_ + slope * static_cast<float>(j);
        ((blocks[i + j] *= level), ...);
      }
      level_ = next;
    }
  }

 private:
  Adsr envelope_;
  float gate_, gain_, dt_;
  float t_ = 0.0f, level_ = 0.0f;
};

// A level that falls by a constant factor per sample: e^(-t / timeConstant). The natural decay
// of struck and plucked sounds, one multiplication per sample.
class Decay {
 public:
  Decay(float timeConstant, float sampleRate, float start = 1.0f);
  float Next() {
    const float v = level_;
    level_ *= factor_;
    return v;
  }

 private:
  float level_;
  float factor_;
};

}  // namespace engine::synth
