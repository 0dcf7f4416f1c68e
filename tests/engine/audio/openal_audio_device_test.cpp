#include "engine/audio/openal_audio_device.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "audio_test_support.h"
#include "engine/audio/audio_service.h"

namespace engine {
namespace {

constexpr int kRate = 44100;

class OpenAlLoopback : public ::testing::Test {
 protected:
  void SetUp() override {
    device = OpenAlAudioDevice::OpenLoopback(kRate);
    if (!device) GTEST_SKIP() << "OpenAL has no loopback output here";
  }

  // Root mean square of the next block of mixed output, both channels.
  float RenderLevel(float seconds = 0.05f) {
    std::vector<float> out(2 * static_cast<std::size_t>(seconds * kRate));
    device->Render(out);
    double sum = 0.0;
    for (float v : out) sum += static_cast<double>(v) * v;
    return static_cast<float>(std::sqrt(sum / out.size()));
  }

  std::unique_ptr<OpenAlAudioDevice> device;
};

TEST_F(OpenAlLoopback, PlaysTheClipAudiblyAndSilencesItWhenPausedOrTurnedDown) {
  const VoiceId voice = device->CreateVoice();
  device->SetClip(voice, testing::ToneClip(1.0f, 441.0f, kRate));
  EXPECT_LT(RenderLevel(), 1e-4f);

  device->Play(voice);
  RenderLevel(0.01f);
  // A sine of amplitude 0.5 has a level of about 0.35.
  EXPECT_GT(RenderLevel(), 0.15f);

  device->SetGain(voice, 0.5f);
  RenderLevel(0.01f);
  const float half = RenderLevel();
  EXPECT_GT(half, 0.08f);
  EXPECT_LT(half, 0.25f);

  device->SetMasterGain(0.0f);
  RenderLevel(0.01f);
  EXPECT_LT(RenderLevel(), 1e-3f);
  device->SetMasterGain(1.0f);

  device->Pause(voice);
  RenderLevel(0.01f);
  EXPECT_LT(RenderLevel(), 1e-3f);
}

TEST_F(OpenAlLoopback, UploadsAClipOnceAndDropsItWhenNothingHoldsIt) {
  auto clip = testing::ToneClip(0.2f, 441.0f, kRate);
  const VoiceId a = device->CreateVoice();
  const VoiceId b = device->CreateVoice();
  device->SetClip(a, clip);
  device->SetClip(b, clip);
  EXPECT_EQ(device->BufferCount(), 1u);

  device->SetClip(a, nullptr);
  device->SetClip(b, nullptr);
  clip.reset();
  device->Advance(0.0f);
  EXPECT_EQ(device->BufferCount(), 0u);
}

TEST_F(OpenAlLoopback, StereoAndSixteenBitClipsPlay) {
  std::vector<std::int16_t> samples(2 * kRate / 10);
  for (std::size_t i = 0; i < samples.size(); i += 2)
    samples[i] = static_cast<std::int16_t>(i % 100 < 50 ? 8000 : -8000);
  auto clip = AudioClip::FromInt16("stereo", kRate, 2, std::move(samples));
  const VoiceId voice = device->CreateVoice();
  device->SetClip(voice, clip);
  device->Play(voice);
  std::vector<float> out(2 * 2000);
  device->Render(out);
  double left = 0.0, right = 0.0;
  for (std::size_t i = 0; i < out.size(); i += 2) {
    left += std::abs(out[i]);
    right += std::abs(out[i + 1]);
  }
  EXPECT_GT(left, 100.0);
  EXPECT_LT(right, left * 0.01);
}

TEST_F(OpenAlLoopback, ServesTheAudioServiceWithOneShotsAndTheGlobalPause) {
  OpenAlAudioDevice* raw = device.get();
  AudioService service(std::move(device));
  const auto source = service.CreateSource();
  auto shot = testing::ToneClip(0.3f, 441.0f, kRate);
  service.PlayOneShot(source, shot);
  service.PlayOneShot(source, shot);
  EXPECT_EQ(service.OneShotCount(source), 2u);
  service.SetGlobalPause(true);
  std::vector<float> out(2 * kRate / 2);
  raw->Render(out);
  EXPECT_TRUE(service.IsPlaying(source));
  service.SetGlobalPause(false);
  raw->Render(out);
  service.Update(0.5f);
  EXPECT_FALSE(service.IsPlaying(source));
  EXPECT_EQ(service.OneShotCount(source), 0u);
}

TEST(OpenAlDefaultOutput, PlaysAShortClipWhenADeviceOpens) {
  auto device = OpenAlAudioDevice::OpenDefault();
  if (!device) GTEST_SKIP() << "no sound output on this machine";
  const VoiceId voice = device->CreateVoice();
  ASSERT_NE(voice, 0u);
  device->SetClip(voice, testing::ToneClip(0.05f, 441.0f, 44100));
  device->SetGain(voice, 0.1f);
  device->Play(voice);
  EXPECT_NE(device->State(voice), VoiceState::Paused);
  device->Stop(voice);
  EXPECT_EQ(device->State(voice), VoiceState::Stopped);
}

}  // namespace
}  // namespace engine
