#include "engine/audio/synth_buffer.h"

#include <gtest/gtest.h>

#include "engine/audio/synth_filter.h"

namespace engine::synth {
namespace {

auto Constant(float v) {
  return [v] { return v; };
}

TEST(SynthBuffer, LengthIsRoundedToFrames) {
  SynthBuffer b(8000, 2, 0.50006f, false);
  EXPECT_EQ(b.Frames(), 4000u);
  EXPECT_EQ(b.FrameAt(0.25f), 2000u);
  EXPECT_EQ(b.Channels(), 2);
  EXPECT_EQ(SynthBuffer(8000, 5, 1.0f, false).Channels(), 1);
}

TEST(SynthBuffer, LoopingBufferWrapsWhatRunsPastItsEnd) {
  SynthBuffer loop(100, 1, 1.0f, true);
  loop.Mix(95, 10, 0.0f, Constant(1.0f));
  for (std::size_t f : {95u, 99u, 0u, 4u}) EXPECT_EQ(loop.At(f, 0), 1.0f) << f;
  EXPECT_EQ(loop.At(5, 0), 0.0f);
  EXPECT_EQ(loop.At(94, 0), 0.0f);
  // A start past the end wraps as well.
  loop.Mix(250, 1, 0.0f, Constant(2.0f));
  EXPECT_EQ(loop.At(50, 0), 2.0f);

  SynthBuffer once(100, 1, 1.0f, false);
  once.Mix(95, 10, 0.0f, Constant(1.0f));
  EXPECT_EQ(once.At(99, 0), 1.0f);
  EXPECT_EQ(once.At(0, 0), 0.0f);
  once.Mix(250, 1, 0.0f, Constant(2.0f));
  EXPECT_EQ(once.At(50, 0), 0.0f);
}

TEST(SynthBuffer, PanKeepsPowerAndPlacesTheSound) {
  SynthBuffer b(100, 2, 1.0f, false);
  b.Mix(0, 1, 0.0f, Constant(1.0f));
  b.Mix(1, 1, -1.0f, Constant(1.0f));
  b.Mix(2, 1, 1.0f, Constant(1.0f));
  b.Mix(3, 1, 0.5f, Constant(1.0f));
  EXPECT_FLOAT_EQ(b.At(0, 0), 1.0f);
  EXPECT_FLOAT_EQ(b.At(0, 1), 1.0f);
  EXPECT_NEAR(b.At(1, 1), 0.0f, 1e-6f);
  EXPECT_NEAR(b.At(2, 0), 0.0f, 1e-6f);
  EXPECT_GT(b.At(3, 1), b.At(3, 0));
  for (std::size_t f = 0; f < 4; ++f) {
    const float power = b.At(f, 0) * b.At(f, 0) + b.At(f, 1) * b.At(f, 1);
    EXPECT_NEAR(power, 2.0f, 1e-5f) << f;
  }
}

TEST(SynthBuffer, FilteringALoopWarmsUpOnItsEndSoTheSeamIsContinuous) {
  SynthBuffer loop(8000, 1, 0.5f, true);
  loop.Mix(0, loop.Frames(), 0.0f, Constant(1.0f));
  SynthBuffer once = loop;
  loop.Process(0, Biquad(FilterType::LowPass, 200, 0.707f, 8000), 800);
  EXPECT_NEAR(loop.At(0, 0), loop.At(loop.Frames() - 1, 0), 1e-3f);
  EXPECT_NEAR(loop.At(0, 0), 1.0f, 1e-3f);

  SynthBuffer notLooping(8000, 1, 0.5f, false);
  notLooping.Mix(0, notLooping.Frames(), 0.0f, Constant(1.0f));
  notLooping.Process(0, Biquad(FilterType::LowPass, 200, 0.707f, 8000), 800);
  EXPECT_LT(notLooping.At(0, 0), 0.1f);
}

TEST(SynthBuffer, EchoesRepeatFainterAndWrapInALoop) {
  SynthBuffer loop(100, 2, 1.0f, true);
  loop.Mix(10, 1, -1.0f, Constant(1.0f));  // left only
  const float dry = loop.At(10, 0);
  loop.Echo(0.3f, 0.5f, 3, true);
  EXPECT_FLOAT_EQ(loop.At(10, 0), dry);
  // Ping-pong: the first echo on the right, the second back on the left, the third wraps.
  EXPECT_FLOAT_EQ(loop.At(40, 1), 0.5f * dry);
  EXPECT_NEAR(loop.At(40, 0), 0.0f, 1e-6f);
  EXPECT_FLOAT_EQ(loop.At(70, 0), 0.25f * dry);
  EXPECT_FLOAT_EQ(loop.At(0, 1), 0.125f * dry);

  SynthBuffer once(100, 1, 1.0f, false);
  once.Mix(10, 1, 0.0f, Constant(1.0f));
  once.Echo(0.3f, 0.5f, 3, false);
  EXPECT_NEAR(once.At(70, 0), 0.25f, 1e-6f);
  EXPECT_EQ(once.At(0, 0), 0.0f);
}

TEST(SynthBuffer, BusesAddAndNormaliseIntoAClip) {
  SynthBuffer bus(100, 1, 1.0f, true);
  bus.Mix(0, 100, 0.0f, Constant(0.1f));
  SynthBuffer master(100, 1, 1.0f, true);
  master.Add(bus, 2.0f, 90);
  EXPECT_FLOAT_EQ(master.At(95, 0), 0.2f);
  EXPECT_FLOAT_EQ(master.At(5, 0), 0.2f);
  master.At(3, 0) = -0.4f;
  master.Normalize(0.8f);
  EXPECT_FLOAT_EQ(master.Peak(), 0.8f);
  EXPECT_FLOAT_EQ(master.At(95, 0), 0.4f);

  auto clip = master.ToClip("bus");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Name(), "bus");
  EXPECT_EQ(clip->Format(), SampleFormat::Int16);
  EXPECT_EQ(clip->Frames(), 100u);
  EXPECT_NEAR(clip->Sample(3, 0), -0.8f, 1e-4f);
  EXPECT_EQ(master.ToClip("f", SampleFormat::Float32)->Sample(3, 0), -0.8f);
  EXPECT_NEAR(master.ToNormalizedClip("n", 0.5f)->Sample(3, 0), -0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(master.Peak(), 0.8f);  // the buffer itself is left as it was
}

TEST(SynthBuffer, ALowerRateBusIsInterpolatedAcrossItsLoop) {
  SynthBuffer low(50, 1, 1.0f, true);
  for (std::size_t f = 0; f < low.Frames(); ++f) low.At(f, 0) = static_cast<float>(f);
  SynthBuffer master(100, 1, 1.0f, true);
  master.Add(low, 1.0f);
  EXPECT_FLOAT_EQ(master.At(10, 0), 5.0f);
  EXPECT_FLOAT_EQ(master.At(11, 0), 5.5f);
  // Half way from the last frame back to the first.
  EXPECT_FLOAT_EQ(master.At(99, 0), 24.5f);
}

}  // namespace
}  // namespace engine::synth
