// The car: engine and tyre loops, horn, indicator relay and gear lever.
#include <cstddef>
#include <cstdint>

#include "content/sounds/sound_makers.h"
#include "content/sounds/sound_parts.h"

namespace content::sounds {

namespace {

// A firing of one cylinder: the exhaust's damped ring, a lower thump and a short rasp.
void Firing(SynthBuffer& out, float start, float body, float gain, std::uint64_t seed) {
  Ping(out, start, 175.0f * body, 0.0055f, gain);
  Ping(out, start, 92.0f * body, 0.009f, gain * 0.6f);
  AddNoiseHit(out, start, NoiseHit{FilterType::LowPass, 1400.0f, 0.7f, 0.0025f, gain * 0.5f, 0.0f, seed});
}

}  // namespace

Clip MakeEngineLoop() {
  // A four-cylinder four-stroke fires twice per turn. The loop holds whole engine cycles (two
  // turns, one firing of each cylinder), so it repeats without a seam.
  constexpr float kFiringHz = kEngineLoopRpm / 60.0f * 2.0f;
  constexpr int kFirings = 100;
  constexpr float kLength = kFirings / kFiringHz;  // 1.5 s at 2000 rpm
  constexpr float kCylinderGain[4] = {1.0f, 0.82f, 0.95f, 0.78f};
  constexpr float kCylinderBody[4] = {1.0f, 1.07f, 0.95f, 1.03f};
  SynthBuffer out(kSampleRate, 1, kLength, true);
  SynthRandom random(71);
  for (int k = 0; k < kFirings; ++k) {
    const int cylinder = k % 4;
    const float jitter = random.Range(-0.03f, 0.03f) / kFiringHz;
    Firing(out, (k + 0.5f) / kFiringHz + jitter, kCylinderBody[cylinder],
           kCylinderGain[cylinder] * random.Range(0.88f, 1.0f), 100 + static_cast<std::uint64_t>(k));
  }
  // The steady hum of the firing rate and of the engine cycle, whole cycles in the loop.
  Oscillator firing(Waveform::Sine, kSampleRate), cycle(Waveform::Sine, kSampleRate);
  firing.SetFrequency(kFiringHz);
  cycle.SetFrequency(kFiringHz / 2.0f);
  out.Mix(0, out.Frames(), 0.0f, [&] { return 0.22f * firing.Next() + 0.16f * cycle.Next(); });

  const auto warmup = out.FrameAt(0.2f);
  out.Process(0, Biquad(FilterType::LowPass, 2400.0f, 0.7f, kSampleRate), warmup);
  out.Process(0, OnePole::HighPass(35.0f, kSampleRate), warmup);
  return out.ToNormalizedClip("engine_loop", 0.8f);
}

Clip MakeTyreSqueal() {
  // Rubber slipping on asphalt sings: two tones a fifth apart whose pitch wobbles, over a hiss.
  // Every wobble and level change completes whole cycles in the loop, and the tones do too
  // (their mean frequency times the length is whole), so the loop has no seam.
  constexpr float kLength = 2.0f;
  SynthBuffer out(kSampleRate, 1, kLength, true);
  struct Tone {
    float hz;         // mean frequency; hz * kLength is whole
    float wobble[2];  // depth in Hz of the two pitch wobbles
    int wobbleCycles[2];
    float gain;
  };
  constexpr Tone kTones[] = {{1050.0f, {32.0f, 11.0f}, {5, 13}, 1.0f}, {1575.0f, {45.0f, 16.0f}, {5, 17}, 0.4f}};
  // Pitch and level move slowly, so they are set once per control step of kStep samples; the
  // loop is a whole number of steps, and the steps sample each wobble evenly over its cycles,
  // so the wobbles add nothing to a tone's phase over the loop.
  constexpr std::size_t kStep = 40;
  static_assert(static_cast<std::size_t>(kLength * kSampleRate) % kStep == 0);
  float block[kStep];
  for (const Tone& tone : kTones) {
    Oscillator fundamental(Waveform::Sine, kSampleRate), overtone(Waveform::Sine, kSampleRate);
    for (std::size_t start = 0; start < out.Frames(); start += kStep) {
      const double t = (static_cast<double>(start) + 0.5 * kStep) / kSampleRate / kLength;  // 0..1 over the loop
      const double hz = tone.hz + tone.wobble[0] * SineOfCycles(tone.wobbleCycles[0] * t) +
                        tone.wobble[1] * SineOfCycles(tone.wobbleCycles[1] * t + 0.3);
      fundamental.SetFrequency(static_cast<float>(hz));
      overtone.SetFrequency(static_cast<float>(2.0 * hz));
      overtone.SetPhase(2.0 * fundamental.Phase());
      fundamental.Render(block, kStep);
      overtone.AddTo(block, kStep, 0.25f);
      const float level = (0.75f + 0.25f * SineOfCycles(7.0 * t)) * tone.gain;
      for (float& v : block) v *= level;
      out.AddBlock(start, block, kStep, 0.0f);
    }
  }
  SynthBuffer hiss(kSampleRate, 1, kLength, true);
  Oscillator noise(Waveform::Noise, kSampleRate, 81);
  hiss.Mix(0, hiss.Frames(), 0.0f, [&] { return noise.Next(); });
  hiss.Process(0, Biquad(FilterType::BandPass, 2200.0f, 1.2f, kSampleRate), hiss.FrameAt(0.05f));
  out.Add(hiss, 0.6f);
  return out.ToNormalizedClip("tyre_squeal", 0.75f);
}

Clip MakeHorn() {
  // An electric horn: two buzzing tones a major third apart (about 420 and 525 Hz) through the
  // horn's bright resonance, slightly flat for the first instant as the diaphragm starts.
  constexpr float kGate = 0.5f;
  const Adsr envelope{0.012f, 0.05f, 0.9f, 0.07f};
  SynthBuffer out(kSampleRate, 1, envelope.Length(kGate) + 0.01f, false);
  Oscillator low(Waveform::Saw, kSampleRate), high(Waveform::Saw, kSampleRate, 2);
  high.SetPhase(0.3);
  Biquad resonance(FilterType::BandPass, 2100.0f, 1.1f, kSampleRate);
  Biquad body(FilterType::LowPass, 3600.0f, 0.7f, kSampleRate);
  Decay onset(0.015f, kSampleRate, 0.03f);
  float t = 0.0f;
  out.Mix(0, out.FrameAt(envelope.Length(kGate)), 0.0f, [&] {
    const float bend = 1.0f - onset.Next();
    low.SetFrequency(420.0f * bend);
    high.SetFrequency(525.0f * bend);
    const float x = 0.5f * (low.Next() + high.Next());
    const float level = envelope.Level(t, kGate);
    t += 1.0f / kSampleRate;
    return Saturate(1.8f * (0.9f * resonance.Process(x) + 0.5f * body.Process(x))) * level;
  });
  return out.ToNormalizedClip("horn", 0.8f);
}

Clip MakeIndicatorTick() {
  // The relay clicks as the light goes on (tick) and again, lower, as it goes off (tock).
  constexpr float kHalfPeriod = 0.4f;
  SynthBuffer out(kSampleRate, 1, 2 * kHalfPeriod, true);
  const auto click = [&out](float start, float pitch, float gain, std::uint64_t seed) {
    AddNoiseHit(out, start, NoiseHit{FilterType::BandPass, 3800.0f * pitch, 3.0f, 0.0015f, gain, 0.0f, seed});
    Ping(out, start, 2100.0f * pitch, 0.004f, gain * 0.5f);
    Ping(out, start, 650.0f * pitch, 0.006f, gain * 0.3f);
  };
  click(0.0f, 1.0f, 1.0f, 91);
  click(kHalfPeriod, 0.72f, 0.85f, 92);
  return out.ToNormalizedClip("indicator_tick", 0.7f);
}

Clip MakeGearShift() {
  // The lever leaving one gate and dropping into the next: a scrape and two clacks.
  SynthBuffer out(kSampleRate, 1, 0.25f, false);
  AddNoiseHit(out, 0.0f, NoiseHit{FilterType::BandPass, 1800.0f, 1.5f, 0.02f, 0.25f, 0.0f, 101});
  AddNoiseHit(out, 0.045f, NoiseHit{FilterType::BandPass, 2400.0f, 2.5f, 0.006f, 0.8f, 0.0f, 102});
  Ping(out, 0.045f, 820.0f, 0.02f, 0.35f);
  Ping(out, 0.045f, 260.0f, 0.03f, 0.3f);
  AddNoiseHit(out, 0.07f, NoiseHit{FilterType::BandPass, 3000.0f, 2.5f, 0.004f, 0.35f, 0.0f, 103});
  return out.ToNormalizedClip("gear_shift", 0.7f);
}

}  // namespace content::sounds
