// The menu's own sounds: button click, purchase chime and the whoosh of sliding panels.
#include <cmath>

#include "content/sounds/sound_makers.h"
#include "content/sounds/sound_parts.h"

namespace content::sounds {

Clip MakeButtonClick() {
  // A short, soft "pop": a tone dropping an octave in a few milliseconds, with a tick on top.
  SynthBuffer out(kSampleRate, 1, 0.09f, false);
  Thump(out, 0.0f, 1500.0f, 720.0f, 0.008f, 0.014f, 0.8f);
  Ping(out, 0.0f, 2900.0f, 0.004f, 0.2f);
  AddNoiseHit(out, 0.0f, NoiseHit{FilterType::HighPass, 4500.0f, 0.7f, 0.0012f, 0.35f, 0.0f, 11});
  return out.ToNormalizedClip("button_click", 0.6f);
}

Clip MakePurchase() {
  // "Ka-ching": the rattle of a cash drawer, then two coin notes a fourth apart (B5, E6) whose
  // metallic partials die away faster than their fundamentals.
  SynthBuffer out(kSampleRate, 1, 1.1f, false);
  AddNoiseHit(out, 0.0f, NoiseHit{FilterType::BandPass, 3600.0f, 1.4f, 0.018f, 0.45f, 0.0f, 21});
  Ping(out, 0.0f, 1850.0f, 0.02f, 0.15f);
  constexpr Partial kShortCoin[] = {
      {1.0f, 0.07f, 1.0f}, {1.0035f, 0.056f, 0.3f}, {2.0f, 0.032f, 0.3f}, {3.01f, 0.018f, 0.12f}, {4.1f, 0.01f, 0.06f}};
  constexpr Partial kLongCoin[] = {
      {1.0f, 0.16f, 1.0f}, {1.0035f, 0.13f, 0.3f}, {2.0f, 0.072f, 0.3f}, {3.01f, 0.04f, 0.12f}, {4.1f, 0.024f, 0.06f}};
  Strike(out, 0.05f, 987.77f, kShortCoin, 0.5f);
  Strike(out, 0.13f, 1318.51f, kLongCoin, 0.6f);
  return out.ToNormalizedClip("purchase", 0.75f);
}

Clip MakeButtonSlide() {
  // Air rushing past: noise through a band-pass that sweeps up and back down while the sound
  // swells and passes from left to right.
  constexpr float kLength = 0.45f;
  SynthBuffer out(kSampleRate, 2, kLength, false);
  Oscillator noiseLeft(Waveform::Noise, kSampleRate, 31), noiseRight(Waveform::Noise, kSampleRate, 32);
  Biquad left, right;
  constexpr std::size_t kRetuneEvery = 32;
  const std::size_t frames = out.Frames();
  for (std::size_t f = 0; f < frames; ++f) {
    const float p = static_cast<float>(f) / static_cast<float>(frames);
    const float swell = std::sin(3.14159265f * p);
    if (f % kRetuneEvery == 0) {
      const float hz = 350.0f + 2600.0f * swell * swell * (1.0f - 0.35f * p);
      left.Tune(FilterType::BandPass, hz, 1.3f, kSampleRate);
      right.Tune(FilterType::BandPass, hz * 1.06f, 1.3f, kSampleRate);
    }
    const float level = swell * swell * swell;
    const float pan = 0.5f * (1.0f + std::cos(3.14159265f * p));  // 1 at the start, 0 at the end
    out.At(f, 0) += left.Process(noiseLeft.Next()) * level * (0.35f + 0.65f * pan);
    out.At(f, 1) += right.Process(noiseRight.Next()) * level * (1.0f - 0.65f * pan);
  }
  return out.ToNormalizedClip("button_slide", 0.6f);
}

Clip MakeSoldStamp() {
  // A rubber stamp slapped on paper: a dull thump and the paper's short crackle.
  SynthBuffer out(kSampleRate, 1, 0.35f, false);
  Thump(out, 0.0f, 180.0f, 80.0f, 0.015f, 0.04f, 1.0f);
  AddNoiseHit(out, 0.0f, NoiseHit{FilterType::LowPass, 900.0f, 0.7f, 0.02f, 0.9f, 0.0f, 111});
  AddNoiseHit(out, 0.004f, NoiseHit{FilterType::BandPass, 4200.0f, 0.9f, 0.012f, 0.35f, 0.0f, 112});
  return out.ToNormalizedClip("sold_stamp", 0.8f);
}

}  // namespace content::sounds
