#include "engine/audio/synth_filter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/audio/synth_oscillator.h"

namespace engine::synth {
namespace {

constexpr float kRate = 8000.0f;

// Output level over input level for a steady sine tone, after the filter settled.
float ToneGain(const std::function<float(float)>& filter, float hz) {
  Oscillator tone(Waveform::Sine, kRate);
  tone.SetFrequency(hz);
  double in = 0.0, out = 0.0;
  for (int i = 0; i < 8000; ++i) {
    const float x = tone.Next();
    const float y = filter(x);
    if (i < 2000) continue;
    in += x * x;
    out += y * y;
  }
  return static_cast<float>(std::sqrt(out / in));
}

struct FilterCase {
  const char* what;
  std::function<std::function<float(float)>()> make;
  float toneHz;
  float minGain;
  float maxGain;
};

template <class F>
std::function<std::function<float(float)>()> Factory(F filter) {
  return [filter] {
    auto copy = std::make_shared<F>(filter);
    return std::function<float(float)>([copy](float x) { return copy->Process(x); });
  };
}

class FilterResponse : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FilterResponse, PassesAndStopsTheRightBands) {
  const FilterCase& c = GetParam();
  const float gain = ToneGain(c.make(), c.toneHz);
  EXPECT_GE(gain, c.minGain) << c.what;
  EXPECT_LE(gain, c.maxGain) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Bands, FilterResponse,
    ::testing::Values(
        FilterCase{"low-pass passes low", Factory(Biquad(FilterType::LowPass, 1000, 0.707f, kRate)), 100, 0.97f, 1.03f},
        FilterCase{"low-pass stops high", Factory(Biquad(FilterType::LowPass, 300, 0.707f, kRate)), 2400, 0.0f, 0.03f},
        FilterCase{"low-pass at cutoff", Factory(Biquad(FilterType::LowPass, 500, 0.707f, kRate)), 500, 0.65f, 0.76f},
        FilterCase{"resonant low-pass rings", Factory(Biquad(FilterType::LowPass, 500, 4.0f, kRate)), 500, 3.5f, 4.5f},
        FilterCase{"high-pass passes high", Factory(Biquad(FilterType::HighPass, 200, 0.707f, kRate)), 2000, 0.97f,
                   1.03f},
        FilterCase{"high-pass stops low", Factory(Biquad(FilterType::HighPass, 2000, 0.707f, kRate)), 100, 0.0f, 0.01f},
        FilterCase{"band-pass centre", Factory(Biquad(FilterType::BandPass, 800, 2.0f, kRate)), 800, 0.97f, 1.03f},
        FilterCase{"band-pass below", Factory(Biquad(FilterType::BandPass, 800, 2.0f, kRate)), 100, 0.0f, 0.1f},
        FilterCase{"band-pass above", Factory(Biquad(FilterType::BandPass, 800, 2.0f, kRate)), 3500, 0.0f, 0.15f},
        FilterCase{"one-pole low passes low", Factory(OnePole::LowPass(1000, kRate)), 50, 0.95f, 1.01f},
        FilterCase{"one-pole low cuts high", Factory(OnePole::LowPass(100, kRate)), 2000, 0.0f, 0.15f},
        FilterCase{"one-pole high passes high", Factory(OnePole::HighPass(50, kRate)), 2000, 0.95f, 1.05f},
        FilterCase{"one-pole high cuts low", Factory(OnePole::HighPass(2000, kRate)), 30, 0.0f, 0.05f}));

TEST(Biquad, RetuningKeepsTheStateSoSweepsStayContinuous) {
  Biquad swept(FilterType::LowPass, 500, 0.707f, kRate);
  for (int i = 0; i < 500; ++i) swept.Process(1.0f);
  swept.Tune(FilterType::LowPass, 600, 0.707f, kRate);
  // A settled low-pass holding a constant input goes on at that level.
  EXPECT_NEAR(swept.Process(1.0f), 1.0f, 0.03f);
  swept.Reset();
  EXPECT_LT(swept.Process(1.0f), 0.1f);
}

}  // namespace
}  // namespace engine::synth
