#include "engine/audio/null_audio_device.h"

#include <gtest/gtest.h>

#include "audio_test_support.h"

namespace engine {
namespace {

using testing::ToneClip;

class NullAudioDeviceTest : public ::testing::Test {
 protected:
  NullAudioDeviceTest() : voice(device.CreateVoice()) { device.SetClip(voice, ToneClip(1.0f)); }

  NullAudioDevice device;
  VoiceId voice;
};

struct AdvanceCase {
  const char* what;
  bool looping;
  float pitch;
  float advance;
  VoiceState state;
  float time;
};

class NullAudioDeviceAdvance : public NullAudioDeviceTest, public ::testing::WithParamInterface<AdvanceCase> {};

TEST_P(NullAudioDeviceAdvance, MovesPlayingVoicesOnTheClock) {
  const AdvanceCase& c = GetParam();
  device.SetLooping(voice, c.looping);
  device.SetPitch(voice, c.pitch);
  device.Play(voice);
  device.Advance(c.advance);
  EXPECT_EQ(device.State(voice), c.state);
  EXPECT_NEAR(device.Time(voice), c.time, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, NullAudioDeviceAdvance,
                         ::testing::Values(AdvanceCase{"mid clip", false, 1.0f, 0.25f, VoiceState::Playing, 0.25f},
                                           AdvanceCase{"past the end", false, 1.0f, 1.5f, VoiceState::Stopped, 0.0f},
                                           AdvanceCase{"exactly the end", false, 1.0f, 1.0f, VoiceState::Stopped, 0.0f},
                                           AdvanceCase{"looping wraps", true, 1.0f, 2.25f, VoiceState::Playing, 0.25f},
                                           AdvanceCase{"double pitch", false, 2.0f, 0.25f, VoiceState::Playing, 0.5f},
                                           AdvanceCase{"double pitch ends early", false, 2.0f, 0.6f,
                                                       VoiceState::Stopped, 0.0f},
                                           AdvanceCase{"half pitch", true, 0.5f, 1.5f, VoiceState::Playing, 0.75f}));

TEST_F(NullAudioDeviceTest, PlayFollowsTheOpenAlRules) {
  device.Play(voice);
  device.Advance(0.4f);
  // Pause holds the time, Play resumes from it.
  device.Pause(voice);
  device.Advance(0.3f);
  EXPECT_EQ(device.State(voice), VoiceState::Paused);
  EXPECT_NEAR(device.Time(voice), 0.4f, 1e-5f);
  device.Play(voice);
  device.Advance(0.1f);
  EXPECT_NEAR(device.Time(voice), 0.5f, 1e-5f);
  // Play on a playing voice restarts it.
  device.Play(voice);
  EXPECT_EQ(device.Time(voice), 0.0f);
  // Stop rewinds; pausing a stopped voice does nothing.
  device.Stop(voice);
  device.Pause(voice);
  EXPECT_EQ(device.State(voice), VoiceState::Stopped);
  EXPECT_EQ(device.Time(voice), 0.0f);
}

TEST_F(NullAudioDeviceTest, TimeSetWhileStoppedStartsTheNextPlay) {
  device.SetTime(voice, 0.6f);
  EXPECT_EQ(device.State(voice), VoiceState::Stopped);
  device.Play(voice);
  EXPECT_NEAR(device.Time(voice), 0.6f, 1e-6f);
  // A time outside the clip is refused.
  device.SetTime(voice, 1.0f);
  device.SetTime(voice, -0.1f);
  EXPECT_NEAR(device.Time(voice), 0.6f, 1e-6f);
  // Stop forgets a pending start.
  device.Stop(voice);
  device.SetTime(voice, 0.3f);
  device.Stop(voice);
  device.Play(voice);
  EXPECT_EQ(device.Time(voice), 0.0f);
}

TEST_F(NullAudioDeviceTest, SettingAClipStopsAndAnEmptyClipNeverPlays) {
  device.Play(voice);
  device.SetClip(voice, ToneClip(2.0f));
  EXPECT_EQ(device.State(voice), VoiceState::Stopped);
  device.SetClip(voice, ToneClip(0.0f));
  device.Play(voice);
  EXPECT_EQ(device.State(voice), VoiceState::Stopped);
  device.SetClip(voice, nullptr);
  device.Play(voice);
  EXPECT_EQ(device.State(voice), VoiceState::Stopped);
}

TEST(NullAudioDevice, GivesNoMoreVoicesThanItsLimitAndIgnoresUnknownOnes) {
  NullAudioDevice device(2);
  const VoiceId a = device.CreateVoice();
  const VoiceId b = device.CreateVoice();
  EXPECT_NE(a, 0u);
  EXPECT_NE(b, 0u);
  EXPECT_NE(a, b);
  EXPECT_EQ(device.CreateVoice(), 0u);
  device.DestroyVoice(a);
  const VoiceId c = device.CreateVoice();
  EXPECT_NE(c, 0u);
  EXPECT_NE(c, a);  // ids are not reused

  device.Play(a);
  device.SetGain(a, 0.5f);
  EXPECT_EQ(device.State(a), VoiceState::Stopped);
  EXPECT_EQ(device.Time(a), 0.0f);
  EXPECT_EQ(device.VoiceCount(), 2u);
}

}  // namespace
}  // namespace engine
