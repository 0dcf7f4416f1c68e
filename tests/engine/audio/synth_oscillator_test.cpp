#include "engine/audio/synth_oscillator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/synth_envelope.h"

namespace engine::synth {
namespace {

constexpr float kRate = 8000.0f;

std::vector<float> Render(Oscillator osc, std::size_t count) {
  std::vector<float> out(count);
  for (float& v : out) v = osc.Next();
  return out;
}

Oscillator Make(Waveform wave, float hz, std::uint64_t seed = 1) {
  Oscillator osc(wave, kRate, seed);
  osc.SetFrequency(hz);
  return osc;
}

TEST(SynthRandom, SameSeedSameSequenceOtherSeedOther) {
  SynthRandom a(7), b(7), c(8);
  bool differs = false;
  for (int i = 0; i < 1000; ++i) {
    const std::uint32_t va = a.NextU32();
    EXPECT_EQ(va, b.NextU32());
    differs = differs || va != c.NextU32();
  }
  EXPECT_TRUE(differs);
  SynthRandom r(3);
  for (int i = 0; i < 1000; ++i) {
    const float u = r.Unit();
    ASSERT_GE(u, 0.0f);
    ASSERT_LT(u, 1.0f);
  }
}

TEST(Oscillator, NoiseIsDeterminedByItsSeed) {
  const auto first = Render(Make(Waveform::Noise, 0.0f, 42), 512);
  EXPECT_EQ(first, Render(Make(Waveform::Noise, 0.0f, 42), 512));
  EXPECT_NE(first, Render(Make(Waveform::Noise, 0.0f, 43), 512));
  EXPECT_LE(*std::max_element(first.begin(), first.end()), 1.0f);
  EXPECT_GE(*std::min_element(first.begin(), first.end()), -1.0f);
}

class PeriodicWave : public ::testing::TestWithParam<Waveform> {};

TEST_P(PeriodicWave, HasTheSetFrequencyFullRangeAndNoOffset) {
  const auto samples = Render(Make(GetParam(), 100.0f), static_cast<std::size_t>(kRate));
  int rising = 0;
  double sum = 0.0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    rising += samples[i - 1] < 0.0f && samples[i] >= 0.0f ? 1 : 0;
    sum += samples[i];
  }
  EXPECT_NEAR(rising, 100, 1);
  EXPECT_NEAR(sum / samples.size(), 0.0, 0.02);
  EXPECT_GT(*std::max_element(samples.begin(), samples.end()), 0.9f);
  EXPECT_LT(*std::min_element(samples.begin(), samples.end()), -0.9f);
  EXPECT_LT(*std::max_element(samples.begin(), samples.end()), 1.1f);
}

INSTANTIATE_TEST_SUITE_P(Waves, PeriodicWave,
                         ::testing::Values(Waveform::Sine, Waveform::Square, Waveform::Saw, Waveform::Triangle));

class BlockRendering : public ::testing::TestWithParam<Waveform> {};

TEST_P(BlockRendering, GivesTheSameSamplesAsOneAtATime) {
  Oscillator single = Make(GetParam(), 440.0f, 9);
  Oscillator blocks = single;
  std::vector<float> expected(1000);
  for (float& v : expected) v = single.Next();
  std::vector<float> rendered(1000, 0.5f);
  // Uneven block sizes, and AddTo on top of what is there.
  blocks.Render(rendered.data(), 3);
  blocks.Render(rendered.data() + 3, 500);
  blocks.AddTo(rendered.data() + 503, 497, 2.0f);
  for (std::size_t i = 503; i < rendered.size(); ++i) rendered[i] = (rendered[i] - 0.5f) / 2.0f;
  for (std::size_t i = 0; i < expected.size(); ++i) ASSERT_NEAR(rendered[i], expected[i], 2e-4f) << i;
  // Both carry the same phase on.
  EXPECT_NEAR(blocks.Phase(), single.Phase(), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Waves, BlockRendering,
                         ::testing::Values(Waveform::Sine, Waveform::Square, Waveform::Saw, Waveform::Triangle,
                                           Waveform::Noise));

class BandLimitedWave : public ::testing::TestWithParam<Waveform> {};

TEST_P(BandLimitedWave, SpreadsItsJumpsOverNeighbouringSamples) {
  // A naive saw or square steps by the full 2 within one sample; the corrected ones do not.
  const auto samples = Render(Make(GetParam(), 1010.0f), 4000);
  float largestStep = 0.0f;
  for (std::size_t i = 1; i < samples.size(); ++i)
    largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
  EXPECT_LT(largestStep, 1.6f);
}

INSTANTIATE_TEST_SUITE_P(Waves, BandLimitedWave, ::testing::Values(Waveform::Square, Waveform::Saw));

TEST(Oscillator, WholeCyclesEndWhereTheyBegan) {
  // 55 Hz over 2 s at 8 kHz: 110 whole cycles, as in a seamless loop.
  Oscillator osc = Make(Waveform::Saw, 55.0f);
  osc.SetPhase(0.25);
  for (int i = 0; i < 16000; ++i) osc.Next();
  EXPECT_NEAR(osc.Phase(), 0.25, 1e-9);
}

TEST(SineOfCycles, MatchesTheLibrarySineEverywhere) {
  float worst = 0.0f;
  for (double c = -3.0; c < 3.0; c += 0.000731) {
    worst = std::max(worst, static_cast<float>(std::abs(SineOfCycles(c) - std::sin(6.283185307179586 * c))));
  }
  EXPECT_LT(worst, 2e-5f);
}

TEST(DampedSine, IsADecayingSineInWhateverBlocksItIsAskedFor) {
  DampedSine partial(300.0f, 0.05f, kRate, 0.8f, 0.1);
  std::vector<float> out(2000, 0.0f);
  std::size_t at = 0;
  for (std::size_t size : {1u, 2u, 3u, 7u, 64u, 1923u}) {
    partial.AddTo(out.data() + at, size);
    at += size;
  }
  ASSERT_EQ(at, out.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = i / static_cast<double>(kRate);
    const double expected = 0.8 * std::exp(-t / 0.05) * std::sin(6.283185307179586 * (0.1 + 300.0 * t));
    ASSERT_NEAR(out[i], expected, 1e-4) << i;
  }
}

TEST(NoteFrequency, FollowsEqualTemperament) {
  EXPECT_FLOAT_EQ(NoteFrequency(69.0f), 440.0f);
  EXPECT_FLOAT_EQ(NoteFrequency(81.0f), 880.0f);
  EXPECT_FLOAT_EQ(NoteFrequency(57.0f), 220.0f);
  EXPECT_NEAR(NoteFrequency(60.0f), 261.626f, 1e-3f);
}

struct EnvelopeCase {
  const char* what;
  float t;
  float gate;
  float level;
};

class AdsrLevel : public ::testing::TestWithParam<EnvelopeCase> {};

TEST_P(AdsrLevel, FollowsItsStages) {
  const Adsr adsr{0.1f, 0.2f, 0.5f, 0.4f};
  EXPECT_NEAR(adsr.Level(GetParam().t, GetParam().gate), GetParam().level, 1e-5f) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Stages, AdsrLevel,
                         ::testing::Values(EnvelopeCase{"before", -0.1f, 1.0f, 0.0f},
                                           EnvelopeCase{"attack half", 0.05f, 1.0f, 0.5f},
                                           EnvelopeCase{"peak", 0.1f, 1.0f, 1.0f},
                                           // Half way through the decay the squared curve has fallen three quarters.
                                           EnvelopeCase{"decay half", 0.2f, 1.0f, 0.5f + 0.5f * 0.25f},
                                           EnvelopeCase{"sustain", 0.8f, 1.0f, 0.5f},
                                           EnvelopeCase{"release half", 1.2f, 1.0f, 0.125f},
                                           EnvelopeCase{"after release", 1.4f, 1.0f, 0.0f},
                                           EnvelopeCase{"released in the attack", 0.05f, 0.05f, 0.5f},
                                           EnvelopeCase{"release from the attack level", 0.25f, 0.05f, 0.5f * 0.25f}));

TEST(EnvelopeFollower, ScalesBlocksAlongTheEnvelope) {
  const Adsr adsr{0.1f, 0.2f, 0.5f, 0.4f};
  EnvelopeFollower follower(adsr, 1.0f, 2.0f, static_cast<int>(kRate));
  const std::size_t frames = static_cast<std::size_t>(adsr.Length(1.0f) * kRate);
  std::vector<float> left(frames, 1.0f), right(frames, -1.0f);
  for (std::size_t at = 0; at < frames;) {
    const std::size_t n = std::min<std::size_t>(frames - at, 37 + at % 200);
    follower.Apply(n, left.data() + at, right.data() + at);
    at += n;
  }
  for (std::size_t i = 0; i < frames; i += 101) {
    const float expected = 2.0f * adsr.Level(static_cast<float>(i) / kRate, 1.0f);
    EXPECT_NEAR(left[i], expected, 0.02f) << i;
    EXPECT_NEAR(right[i], -expected, 0.02f) << i;
  }
}

TEST(Decay, FallsToOneOverEAfterItsTimeConstant) {
  Decay decay(0.05f, kRate);
  float v = 0.0f;
  for (int i = 0; i <= 400; ++i) v = decay.Next();
  EXPECT_NEAR(v, std::exp(-1.0f), 1e-3f);
}

}  // namespace
}  // namespace engine::synth
