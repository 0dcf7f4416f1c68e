#include "content/sounds/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "content/sounds/sound_makers.h"

namespace content::sounds {
namespace {

struct ClipCase {
  const char* name;
  Clip (*get)();
  float minSeconds;
  float maxSeconds;
  bool loops;
  int channels;
};

const ClipCase kClips[] = {
    {"menu_music", MenuMusic, 8.0f, 16.0f, true, 2},
    {"button_click", ButtonClick, 0.02f, 0.2f, false, 1},
    {"purchase", Purchase, 0.3f, 1.5f, false, 1},
    {"button_slide", ButtonSlide, 0.2f, 0.8f, false, 2},
    {"door_open", DoorOpen, 0.3f, 1.0f, false, 1},
    {"door_close", DoorClose, 0.3f, 1.0f, false, 1},
    {"engine_loop", EngineLoop, 0.5f, 3.0f, true, 1},
    {"tyre_squeal", TyreSqueal, 0.5f, 3.0f, true, 1},
    {"horn", Horn, 0.3f, 1.0f, false, 1},
    {"indicator_tick", IndicatorTick, 0.8f, 0.8f, true, 1},
    {"gear_shift", GearShift, 0.1f, 0.5f, false, 1},
    {"sold_stamp", SoldStamp, 0.1f, 0.6f, false, 1},
};

std::vector<float> Channel(const engine::AudioClip& clip, int channel) {
  std::vector<float> out(clip.Frames());
  for (std::size_t f = 0; f < out.size(); ++f) out[f] = clip.Sample(f, channel);
  return out;
}

float Rms(const std::vector<float>& x, std::size_t from, std::size_t to) {
  double sum = 0.0;
  for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(x[i]) * x[i];
  return to > from ? static_cast<float>(std::sqrt(sum / static_cast<double>(to - from))) : 0.0f;
}

class GameSound : public ::testing::TestWithParam<ClipCase> {};

TEST_P(GameSound, HasItsNameLengthLayoutAndAHealthyLevel) {
  const ClipCase& c = GetParam();
  const Clip clip = c.get();
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Name(), c.name);
  EXPECT_GE(clip->Length(), c.minSeconds - 1e-3f);
  EXPECT_LE(clip->Length(), c.maxSeconds + 1e-3f);
  EXPECT_EQ(clip->Channels(), c.channels);
  EXPECT_GE(clip->SampleRate(), 32000);
  float peak = 0.0f;
  for (int ch = 0; ch < clip->Channels(); ++ch) {
    for (float v : Channel(*clip, ch)) peak = std::max(peak, std::abs(v));
  }
  EXPECT_GT(peak, 0.4f);   // clearly audible
  EXPECT_LT(peak, 0.95f);  // with headroom, never clipped
  // Made once and shared.
  EXPECT_EQ(c.get(), clip);
}

TEST_P(GameSound, LoopsRoundWithoutAClickAndOneShotsStartAndEndInSilence) {
  const ClipCase& c = GetParam();
  const Clip clip = c.get();
  for (int ch = 0; ch < clip->Channels(); ++ch) {
    const std::vector<float> x = Channel(*clip, ch);
    const std::size_t n = x.size();
    if (c.loops) {
      // Going from the last sample back to the first must be an ordinary step of the sound, in
      // value and in curvature: no larger than nearly all steps in the clip, and (in value) not
      // much larger than the steps in the 10 ms either side of the seam.
      const std::size_t reach = static_cast<std::size_t>(clip->SampleRate()) / 100;
      const auto step = [&](std::size_t i) { return std::abs(x[i % n] - x[(i + n - 1) % n]); };
      const auto bend = [&](std::size_t i) { return std::abs(x[i % n] - 2 * x[(i + n - 1) % n] + x[(i + n - 2) % n]); };
      const auto usual = [n](auto measure) {  // the 99.9th percentile inside the clip
        std::vector<float> values;
        for (std::size_t i = 2; i < n; ++i) values.push_back(measure(i));
        const auto at = values.begin() + static_cast<std::ptrdiff_t>(values.size() * 999 / 1000);
        std::nth_element(values.begin(), at, values.end());
        return *at;
      };
      const float usualStep = usual(step);
      const float usualBend = usual(bend);
      float nearStep = 0.0f;
      for (std::size_t i = n - reach; i < n + reach; ++i) {
        if (i != n) nearStep = std::max(nearStep, step(i));
      }
      const float seamStep = step(n);
      const float seamBend = std::max(bend(n), bend(n + 1));
      EXPECT_LE(seamStep, usualStep + 1e-4f) << "channel " << ch;
      EXPECT_LE(seamStep, 1.5f * nearStep + 1e-4f) << "channel " << ch;
      EXPECT_LE(seamBend, usualBend + 1e-4f) << "channel " << ch;
    } else {
      EXPECT_LT(std::abs(x[0]), 0.01f) << "channel " << ch;
      EXPECT_LT(std::abs(x[n - 1]), 0.01f) << "channel " << ch;
      const std::size_t tail = static_cast<std::size_t>(clip->SampleRate()) / 200;  // the last 5 ms
      EXPECT_LT(Rms(x, n - tail, n), 0.01f) << "channel " << ch;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(All, GameSound, ::testing::ValuesIn(kClips),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameSounds, AreTheSameOnEveryRun) {
  for (Clip (*make)() : {MakeButtonClick, MakeEngineLoop, MakeTyreSqueal, MakeDoorOpen}) {
    const Clip a = make();
    const Clip b = make();
    EXPECT_EQ(a->Int16Samples().size(), b->Int16Samples().size()) << a->Name();
    EXPECT_TRUE(std::equal(a->Int16Samples().begin(), a->Int16Samples().end(), b->Int16Samples().begin())) << a->Name();
  }
}

TEST(GameSounds, IndicatorClicksWithTheBlinkingLight) {
  // The light changes every 0.4 s: a click then, near silence between.
  const Clip clip = IndicatorTick();
  const std::vector<float> x = Channel(*clip, 0);
  const auto at = [&](float seconds) { return static_cast<std::size_t>(seconds * clip->SampleRate()); };
  const float tick = Rms(x, at(0.0f), at(0.03f));
  const float tock = Rms(x, at(0.4f), at(0.43f));
  const float between = std::max(Rms(x, at(0.08f), at(0.38f)), Rms(x, at(0.48f), at(0.78f)));
  EXPECT_GT(tick, 30 * between);
  EXPECT_GT(tock, 30 * between);
}

TEST(GameSounds, EngineLoopRunsAtItsStatedSpeed) {
  // A four-stroke four-cylinder fires twice per turn: the firing rate must be in the sound.
  const Clip clip = EngineLoop();
  const std::vector<float> x = Channel(*clip, 0);
  const auto power = [&](double hz) {
    double re = 0.0, im = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) {
      const double phase = 6.283185307179586 * hz * static_cast<double>(i) / clip->SampleRate();
      re += x[i] * std::cos(phase);
      im += x[i] * std::sin(phase);
    }
    return re * re + im * im;
  };
  const double firing = kEngineLoopRpm / 60.0 * 2.0;
  EXPECT_GT(power(firing), 10 * power(firing * 1.25));
  EXPECT_GT(power(firing), 10 * power(firing * 0.75));
}

TEST(GameSounds, CanBeWrittenOutForListening) {
  const auto dir = std::filesystem::path(::testing::TempDir()) / "game_sounds";
  std::filesystem::remove_all(dir);
  ASSERT_TRUE(WriteAll(dir));
  for (const Clip& clip : All()) {
    const auto path = dir / (clip->Name() + ".wav");
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    EXPECT_EQ(std::filesystem::file_size(path), 44 + 2 * clip->Frames() * static_cast<std::size_t>(clip->Channels()));
  }
  EXPECT_EQ(All().size(), std::size(kClips));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace content::sounds
