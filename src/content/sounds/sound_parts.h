#pragma once

#include <cstdint>
#include <span>

#include "engine/audio/synth_buffer.h"
#include "engine/audio/synth_envelope.h"
#include "engine/audio/synth_filter.h"
#include "engine/audio/synth_oscillator.h"
#include "engine/audio/synth_random.h"

// Building blocks the game's sounds share, and the synthesiser's names they use.
namespace content::sounds {

using engine::synth::Adsr;
using engine::synth::Biquad;
using engine::synth::DampedSine;
using engine::synth::Decay;
using engine::synth::EnvelopeFollower;
using engine::synth::FilterType;
using engine::synth::NoteFrequency;
using engine::synth::OnePole;
using engine::synth::Oscillator;
using engine::synth::SineOfCycles;
using engine::synth::SynthBuffer;
using engine::synth::SynthRandom;
using engine::synth::Waveform;

inline constexpr int kSampleRate = 44100;

// A struck partial: a sine that starts at once (after a 1 ms fade-in, so it does not click)
// and dies away with the given time constant. Rings for six time constants.
void Ping(SynthBuffer& out, float start, float hz, float timeConstant, float gain, float pan = 0.0f);

// A struck object with several partials (frequency ratio to hz, time constant, gain), made in
// one pass: bells, coins, metal. Rings for six of the longest time constants.
struct Partial {
  float ratio;
  float timeConstant;
  float gain;
};
void Strike(SynthBuffer& out, float start, float hz, std::span<const Partial> partials, float gain, float pan = 0.0f);

// A burst of filtered noise dying away with the given time constant, e.g. the scrape of a
// latch or the rasp of a combustion. Fades in over 1 ms; lasts six time constants.
struct NoiseHit {
  FilterType filter = FilterType::BandPass;
  float hz = 2000.0f;
  float q = 1.0f;
  float timeConstant = 0.01f;
  float gain = 1.0f;
  float pan = 0.0f;
  std::uint64_t seed = 1;
};
void AddNoiseHit(SynthBuffer& out, float start, const NoiseHit& hit);

// A sine whose pitch falls from `fromHz` to `toHz` with the sweep's time constant while its
// level dies away: the thud of a kick drum or a closing door.
void Thump(SynthBuffer& out, float start, float fromHz, float toHz, float sweepTime, float timeConstant, float gain);

// Soft saturation: about x for small values, never beyond -1..1.
inline float Saturate(float x) { return x / (1.0f + (x < 0.0f ? -x : x)); }

}  // namespace content::sounds
