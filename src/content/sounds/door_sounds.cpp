// The garage doors: the latch and the creaking hinge when they open, the swing, thud and latch
// when they close. Both last as long as the doors' 0.8 s turn.
#include <cmath>

#include "content/sounds/sound_makers.h"
#include "content/sounds/sound_parts.h"

namespace content::sounds {

namespace {

constexpr float kLength = 0.8f;

void Latch(SynthBuffer& out, float start, float pitch, float gain, std::uint64_t seed) {
  AddNoiseHit(out, start, NoiseHit{FilterType::BandPass, 2600.0f * pitch, 2.0f, 0.005f, gain, 0.0f, seed});
  Ping(out, start, 1150.0f * pitch, 0.022f, gain * 0.35f);
  Ping(out, start, 3100.0f * pitch, 0.007f, gain * 0.2f);
}

// A hinge creak: stick-slip pulses whose rate wanders, ringing the door panel's resonances.
void Creak(SynthBuffer& out, float start, float length, float gain) {
  struct Mode {
    float hz, q, gain;
  };
  constexpr Mode kModes[] = {{640.0f, 14.0f, 1.0f}, {1270.0f, 12.0f, 0.6f}, {1930.0f, 10.0f, 0.35f}};
  Biquad modes[3];
  for (int i = 0; i < 3; ++i) modes[i].Tune(FilterType::BandPass, kModes[i].hz, kModes[i].q, kSampleRate);
  SynthRandom random(41);
  double phase = 0.0;
  const std::size_t frames = out.FrameAt(length);
  std::size_t f = 0;
  out.Mix(out.FrameAt(start), frames, 0.0f, [&] {
    const float p = static_cast<float>(f++) / static_cast<float>(frames);
    const float rate = 38.0f + 55.0f * std::sin(3.14159265f * std::sqrt(p)) * (0.9f + 0.2f * random.Unit());
    phase += rate / kSampleRate;
    float pulse = 0.0f;
    if (phase >= 1.0) {
      phase -= 1.0;
      // Narrow resonances pass little of a one-sample kick, hence the large pulse.
      pulse = 90.0f * (0.6f + 0.4f * random.Unit());
    }
    float y = 0.0f;
    for (int i = 0; i < 3; ++i) y += modes[i].Process(pulse) * kModes[i].gain;
    const float swell = std::sin(3.14159265f * p);
    return y * swell * gain;
  });
}

// Air moved by the door: low noise swelling over its swing.
void Swing(SynthBuffer& out, float start, float length, float fromHz, float toHz, float gain, std::uint64_t seed) {
  Oscillator noise(Waveform::Noise, kSampleRate, seed);
  Biquad filter;
  const std::size_t frames = out.FrameAt(length);
  std::size_t f = 0;
  out.Mix(out.FrameAt(start), frames, 0.0f, [&] {
    const float p = static_cast<float>(f) / static_cast<float>(frames);
    if (f++ % 64 == 0) filter.Tune(FilterType::LowPass, fromHz + (toHz - fromHz) * p, 0.7f, kSampleRate);
    return filter.Process(noise.Next()) * std::sin(3.14159265f * p) * gain;
  });
}

}  // namespace

Clip MakeDoorOpen() {
  SynthBuffer out(kSampleRate, 1, kLength, false);
  Latch(out, 0.0f, 1.0f, 0.7f, 51);
  Latch(out, 0.035f, 0.8f, 0.35f, 52);
  Creak(out, 0.09f, 0.62f, 0.5f);
  Swing(out, 0.05f, 0.6f, 500.0f, 300.0f, 0.15f, 53);
  return out.ToNormalizedClip("door_open", 0.8f);
}

Clip MakeDoorClose() {
  // The doors are nearly shut 0.28 s into their ease-out turn; that is where they hit.
  constexpr float kHit = 0.28f;
  SynthBuffer out(kSampleRate, 1, kLength, false);
  Swing(out, 0.0f, kHit + 0.02f, 300.0f, 900.0f, 0.3f, 61);
  Thump(out, kHit, 95.0f, 55.0f, 0.04f, 0.075f, 1.0f);
  Ping(out, kHit, 145.0f, 0.045f, 0.35f);
  Ping(out, kHit, 430.0f, 0.06f, 0.08f);
  AddNoiseHit(out, kHit, NoiseHit{FilterType::LowPass, 500.0f, 0.7f, 0.03f, 0.9f, 0.0f, 62});
  Latch(out, kHit + 0.012f, 1.1f, 0.45f, 63);
  Latch(out, kHit + 0.03f, 0.9f, 0.25f, 64);
  return out.ToNormalizedClip("door_close", 0.85f);
}

}  // namespace content::sounds
