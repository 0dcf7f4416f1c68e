#include "engine/audio/audio_service.h"

#include <gtest/gtest.h>

#include <cmath>

#include "audio_test_support.h"
#include "engine/audio/null_audio_device.h"

namespace engine {
namespace {

using testing::ToneClip;

class AudioServiceTest : public ::testing::Test {
 protected:
  explicit AudioServiceTest(std::size_t maxVoices = 256) {
    auto owned = std::make_unique<NullAudioDevice>(maxVoices);
    device = owned.get();
    service = std::make_unique<AudioService>(std::move(owned));
    source = service->CreateSource();
    service->SetClip(source, clip);
  }

  // Runs the frame loop for the given real time.
  void Run(float seconds) {
    const float step = 1.0f / 30.0f;
    const long frames = std::lround(seconds / step);
    for (long i = 0; i < frames; ++i) service->Update(step);
  }

  std::shared_ptr<const AudioClip> clip = ToneClip(1.0f);
  std::shared_ptr<const AudioClip> shot = ToneClip(0.3f);
  NullAudioDevice* device = nullptr;
  std::unique_ptr<AudioService> service;
  AudioService::SourceId source = 0;
};

TEST_F(AudioServiceTest, PlaysToTheEndOrLoops) {
  service->Play(source);
  EXPECT_TRUE(service->IsPlaying(source));
  Run(0.5f);
  EXPECT_NEAR(service->Time(source), 0.5f, 1e-3f);
  Run(0.6f);
  EXPECT_FALSE(service->IsPlaying(source));

  service->SetLoop(source, true);
  service->Play(source);
  Run(2.5f);
  EXPECT_TRUE(service->IsPlaying(source));
  EXPECT_NEAR(service->Time(source), 0.5f, 1e-3f);
  service->Stop(source);
  EXPECT_FALSE(service->IsPlaying(source));
  EXPECT_EQ(service->Time(source), 0.0f);
}

TEST_F(AudioServiceTest, PlayResumesAPausedSourceAndRestartsAPlayingOne) {
  service->Play(source);
  Run(0.4f);
  service->Pause(source);
  EXPECT_TRUE(service->IsPaused(source));
  EXPECT_FALSE(service->IsPlaying(source));
  Run(0.3f);
  EXPECT_NEAR(service->Time(source), 0.4f, 1e-3f);

  service->Play(source);
  EXPECT_TRUE(service->IsPlaying(source));
  EXPECT_NEAR(service->Time(source), 0.4f, 1e-3f);
  Run(0.2f);
  EXPECT_NEAR(service->Time(source), 0.6f, 1e-3f);

  service->Play(source);
  EXPECT_EQ(service->Time(source), 0.0f);
}

TEST_F(AudioServiceTest, TimeSetWhileStoppedIsWhereTheNextPlayStarts) {
  service->SetTime(source, 0.75f);
  EXPECT_FLOAT_EQ(service->Time(source), 0.75f);
  EXPECT_FALSE(service->IsPlaying(source));
  service->Play(source);
  Run(0.1f);
  EXPECT_NEAR(service->Time(source), 0.85f, 1e-3f);
  // Times outside the clip are refused.
  service->SetTime(source, 5.0f);
  EXPECT_NEAR(service->Time(source), 0.85f, 1e-3f);
}

TEST_F(AudioServiceTest, OneShotsOverlapEndOnTheirOwnAndStopWithTheSource) {
  service->SetVolume(source, 0.5f);
  service->PlayOneShot(source, shot);
  Run(0.1f);
  service->PlayOneShot(source, shot, 0.5f);
  service->PlayOneShot(source, shot, 2.0f);
  EXPECT_EQ(service->OneShotCount(source), 3u);
  EXPECT_TRUE(service->IsPlaying(source));
  // The source's own clip was never started.
  EXPECT_EQ(service->Time(source), 0.0f);

  // The first one-shot ends while the later ones still sound.
  Run(0.25f);
  EXPECT_EQ(service->OneShotCount(source), 2u);
  Run(0.1f);
  EXPECT_EQ(service->OneShotCount(source), 0u);
  EXPECT_FALSE(service->IsPlaying(source));
  // Ended one-shots give their voices back.
  EXPECT_EQ(device->VoiceCount(), 0u);

  service->Play(source);
  service->PlayOneShot(source, shot);
  service->Stop(source);
  EXPECT_EQ(service->OneShotCount(source), 0u);
  EXPECT_FALSE(service->IsPlaying(source));
  EXPECT_EQ(device->VoiceCount(), 1u);
}

TEST_F(AudioServiceTest, OneShotsBeyondTheLimitCutOffTheOldest) {
  for (std::size_t i = 0; i < AudioService::kMaxOneShots + 3; ++i) service->PlayOneShot(source, shot);
  EXPECT_EQ(service->OneShotCount(source), AudioService::kMaxOneShots);
  EXPECT_EQ(device->VoiceCount(), AudioService::kMaxOneShots);
}

TEST_F(AudioServiceTest, VolumeMuteAndPitchReachEveryVoice) {
  service->SetVolume(source, 0.8f);
  service->Play(source);
  service->PlayOneShot(source, shot, 0.5f);
  // Voice 1 is the source's own, voice 2 the one-shot.
  EXPECT_FLOAT_EQ(device->Gain(1), 0.8f);
  EXPECT_FLOAT_EQ(device->Gain(2), 0.4f);

  service->SetMute(source, true);
  EXPECT_EQ(device->Gain(1), 0.0f);
  EXPECT_EQ(device->Gain(2), 0.0f);
  // Muted sources keep playing.
  Run(0.2f);
  EXPECT_TRUE(service->IsPlaying(source));
  EXPECT_NEAR(service->Time(source), 0.2f, 1e-3f);

  service->SetMute(source, false);
  service->SetVolume(source, 0.2f);
  EXPECT_FLOAT_EQ(device->Gain(1), 0.2f);
  EXPECT_FLOAT_EQ(device->Gain(2), 0.1f);

  service->SetPitch(source, 2.0f);
  EXPECT_FLOAT_EQ(device->Pitch(1), 2.0f);
  EXPECT_FLOAT_EQ(device->Pitch(2), 2.0f);
}

struct ClampCase {
  float set;
  float expected;
};

class AudioServiceClamps : public AudioServiceTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(AudioServiceClamps, VolumeAndGlobalVolumeToZeroToOne) {
  service->SetVolume(source, GetParam().set);
  service->SetGlobalVolume(GetParam().set);
  EXPECT_FLOAT_EQ(service->Volume(source), GetParam().expected);
  EXPECT_FLOAT_EQ(service->GlobalVolume(), GetParam().expected);
  EXPECT_FLOAT_EQ(device->MasterGain(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, AudioServiceClamps,
                         ::testing::Values(ClampCase{-1.0f, 0.0f}, ClampCase{0.0f, 0.0f}, ClampCase{0.3f, 0.3f},
                                           ClampCase{1.0f, 1.0f}, ClampCase{4.0f, 1.0f}));

TEST_F(AudioServiceTest, PitchIsKeptInAPlayableRange) {
  service->SetPitch(source, 0.0f);
  EXPECT_GT(service->Pitch(source), 0.0f);
  service->SetPitch(source, 10.0f);
  EXPECT_FLOAT_EQ(service->Pitch(source), 3.0f);
}

TEST_F(AudioServiceTest, GlobalPauseHoldsEverythingAndResumesWhereItWas) {
  service->SetLoop(source, true);
  service->Play(source);
  Run(0.2f);
  service->PlayOneShot(source, shot);
  service->SetGlobalPause(true);
  Run(1.0f);
  // Held, not stopped: the game sees the sound as still going.
  EXPECT_TRUE(service->IsPlaying(source));
  EXPECT_NEAR(service->Time(source), 0.2f, 1e-3f);
  EXPECT_EQ(service->OneShotCount(source), 1u);

  service->SetGlobalPause(false);
  Run(0.1f);
  EXPECT_NEAR(service->Time(source), 0.3f, 1e-3f);
  Run(0.25f);
  EXPECT_EQ(service->OneShotCount(source), 0u);
}

TEST_F(AudioServiceTest, SoundsStartedDuringTheGlobalPauseWaitForItsEnd) {
  service->SetGlobalPause(true);
  service->Play(source);
  service->PlayOneShot(source, shot);
  Run(0.5f);
  EXPECT_TRUE(service->IsPlaying(source));
  EXPECT_EQ(service->Time(source), 0.0f);
  EXPECT_EQ(service->OneShotCount(source), 1u);
  service->SetGlobalPause(false);
  Run(0.2f);
  EXPECT_NEAR(service->Time(source), 0.2f, 1e-3f);
}

TEST_F(AudioServiceTest, ASourcePausedByItselfStaysPausedAfterTheGlobalPause) {
  service->Play(source);
  Run(0.2f);
  service->Pause(source);
  service->SetGlobalPause(true);
  service->SetGlobalPause(false);
  Run(0.3f);
  EXPECT_TRUE(service->IsPaused(source));
  EXPECT_NEAR(service->Time(source), 0.2f, 1e-3f);
  // Unpausing during a global pause leaves it held until the global pause ends.
  service->SetGlobalPause(true);
  service->UnPause(source);
  Run(0.3f);
  EXPECT_NEAR(service->Time(source), 0.2f, 1e-3f);
  service->SetGlobalPause(false);
  Run(0.1f);
  EXPECT_NEAR(service->Time(source), 0.3f, 1e-3f);
}

TEST_F(AudioServiceTest, SourcesThatIgnoreTheGlobalPausePlayThroughIt) {
  const auto menu = service->CreateSource();
  service->SetClip(menu, clip);
  service->SetIgnoreGlobalPause(menu, true);
  service->Play(source);
  service->SetGlobalPause(true);
  service->Play(menu);
  Run(0.3f);
  EXPECT_NEAR(service->Time(menu), 0.3f, 1e-3f);
  EXPECT_EQ(service->Time(source), 0.0f);
  // Changing the setting during the pause holds or frees the source at once.
  service->SetIgnoreGlobalPause(menu, false);
  service->SetIgnoreGlobalPause(source, true);
  Run(0.2f);
  EXPECT_NEAR(service->Time(menu), 0.3f, 1e-3f);
  EXPECT_NEAR(service->Time(source), 0.2f, 1e-3f);
}

TEST_F(AudioServiceTest, ANewClipStopsTheSource) {
  service->Play(source);
  Run(0.2f);
  service->SetClip(source, ToneClip(2.0f));
  EXPECT_FALSE(service->IsPlaying(source));
  service->Play(source);
  Run(1.5f);
  EXPECT_TRUE(service->IsPlaying(source));
  // Setting the same clip again changes nothing.
  service->SetClip(source, service->Clip(source));
  EXPECT_TRUE(service->IsPlaying(source));
}

TEST_F(AudioServiceTest, DestroyedAndUnknownSourcesAreIgnored) {
  service->Play(source);
  service->PlayOneShot(source, shot);
  service->DestroySource(source);
  EXPECT_FALSE(service->Exists(source));
  EXPECT_EQ(device->VoiceCount(), 0u);
  service->Play(source);
  service->SetVolume(source, 0.5f);
  EXPECT_FALSE(service->IsPlaying(source));
  EXPECT_EQ(service->Volume(source), 0.0f);
  EXPECT_EQ(service->Clip(source), nullptr);
  // Ids are not reused.
  EXPECT_NE(service->CreateSource(), source);
}

TEST_F(AudioServiceTest, PlayingWithoutAClipDoesNothing) {
  const auto empty = service->CreateSource();
  service->Play(empty);
  service->PlayOneShot(empty, nullptr);
  EXPECT_FALSE(service->IsPlaying(empty));
  EXPECT_EQ(device->VoiceCount(), 0u);
}

class AudioServiceFewVoices : public AudioServiceTest {
 protected:
  AudioServiceFewVoices() : AudioServiceTest(2) {}
};

TEST_F(AudioServiceFewVoices, DropsSoundsWhenTheDeviceRunsOutWithOneWarning) {
  testing::LogCapture log;
  service->Play(source);
  service->PlayOneShot(source, shot);
  service->PlayOneShot(source, shot);
  service->PlayOneShot(source, shot);
  EXPECT_EQ(service->OneShotCount(source), 1u);
  EXPECT_TRUE(service->IsPlaying(source));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(AudioServiceGlobal, InstanceIsSilentUntilOpenedAndOpenReplacesIt) {
  AudioService::Close();
  EXPECT_EQ(AudioService::Current(), nullptr);
  AudioService& lazy = AudioService::Instance();
  EXPECT_EQ(lazy.Device().Name(), "null");
  const auto old = lazy.CreateSource();

  AudioService& opened = AudioService::Open(AudioOutput::Null);
  EXPECT_EQ(AudioService::Current(), &opened);
  EXPECT_FALSE(opened.Exists(old));
  EXPECT_NE(opened.CreateSource(), old);
  AudioService::Close();
  EXPECT_EQ(AudioService::Current(), nullptr);
}

}  // namespace
}  // namespace engine
