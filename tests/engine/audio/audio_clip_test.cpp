#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include "audio_test_support.h"

namespace engine {
namespace {

struct BadLayout {
  const char* what;
  int sampleRate;
  int channels;
  std::size_t samples;
};

class AudioClipRejects : public ::testing::TestWithParam<BadLayout> {};

TEST_P(AudioClipRejects, BadLayoutWithAnErrorInBothFormats) {
  const BadLayout& bad = GetParam();
  testing::LogCapture log;
  EXPECT_EQ(AudioClip::FromFloat("bad", bad.sampleRate, bad.channels, std::vector<float>(bad.samples)), nullptr);
  EXPECT_EQ(AudioClip::FromInt16("bad", bad.sampleRate, bad.channels, std::vector<std::int16_t>(bad.samples)), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

INSTANTIATE_TEST_SUITE_P(Layouts, AudioClipRejects,
                         ::testing::Values(BadLayout{"no channels", 8000, 0, 4},
                                           BadLayout{"three channels", 8000, 3, 6}, BadLayout{"zero rate", 0, 1, 4},
                                           BadLayout{"negative rate", -44100, 2, 4},
                                           BadLayout{"half a stereo frame", 8000, 2, 5}));

TEST(AudioClip, LengthAndFramesFollowRateAndChannels) {
  auto stereo = AudioClip::FromInt16("s", 4000, 2, std::vector<std::int16_t>(2 * 6000));
  ASSERT_NE(stereo, nullptr);
  EXPECT_EQ(stereo->Name(), "s");
  EXPECT_EQ(stereo->Frames(), 6000u);
  EXPECT_FLOAT_EQ(stereo->Length(), 1.5f);
  EXPECT_EQ(stereo->Format(), SampleFormat::Int16);

  auto empty = AudioClip::FromFloat("e", 44100, 1, {});
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->Frames(), 0u);
  EXPECT_FLOAT_EQ(empty->Length(), 0.0f);
}

TEST(AudioClip, SamplesReadTheSameInEitherFormat) {
  auto f = AudioClip::FromFloat("f", 8000, 2, {0.5f, -0.25f, 1.0f, -1.0f});
  auto i = AudioClip::FromInt16("i", 8000, 2, f->ToInt16());
  for (std::size_t frame = 0; frame < 2; ++frame) {
    for (int c = 0; c < 2; ++c) EXPECT_NEAR(i->Sample(frame, c), f->Sample(frame, c), 1.0f / 32767) << frame << c;
  }
  EXPECT_FLOAT_EQ(f->Sample(1, 0), 1.0f);
  EXPECT_FLOAT_EQ(f->Sample(0, 1), -0.25f);
  // Outside the clip reads as silence.
  EXPECT_EQ(f->Sample(2, 0), 0.0f);
  EXPECT_EQ(f->Sample(0, 2), 0.0f);
}

TEST(AudioClip, ConversionToInt16ClampsAndRounds) {
  auto clip = AudioClip::FromFloat("c", 8000, 1, {2.0f, -3.0f, 0.0f, 0.5f, -0.5f});
  EXPECT_EQ(clip->ToInt16(), (std::vector<std::int16_t>{32767, -32767, 0, 16384, -16384}));
  EXPECT_EQ(AudioClip::FromInt16("min", 8000, 1, {-32768})->Sample(0, 0), -1.0f);
}

}  // namespace
}  // namespace engine
