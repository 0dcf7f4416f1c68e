// The rules every audio device keeps, checked on the null device and on OpenAL rendering into
// memory, so code above the device behaves the same headless and with sound.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio_test_support.h"
#include "engine/audio/null_audio_device.h"
#include "engine/audio/openal_audio_device.h"

namespace engine {
namespace {

constexpr int kRate = 44100;

struct DeviceUnderTest {
  std::unique_ptr<AudioDevice> device;
  // Lets the given seconds of playback pass.
  std::function<void(float)> advance;
};

struct Backend {
  std::string name;
  std::function<DeviceUnderTest()> open;
};

DeviceUnderTest OpenNull() {
  auto device = std::make_unique<NullAudioDevice>();
  NullAudioDevice* raw = device.get();
  return {std::move(device), [raw](float seconds) { raw->Advance(seconds); }};
}

DeviceUnderTest OpenLoopback() {
  auto device = OpenAlAudioDevice::OpenLoopback(kRate);
  if (!device) return {};
  OpenAlAudioDevice* raw = device.get();
  return {std::move(device), [raw](float seconds) {
            std::vector<float> out(2 * static_cast<std::size_t>(std::lround(seconds * kRate)));
            raw->Render(out);
          }};
}

class AudioDeviceContract : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    dut = GetParam().open();
    if (!dut.device) GTEST_SKIP() << GetParam().name << " cannot be opened here";
    voice = dut.device->CreateVoice();
    ASSERT_NE(voice, 0u);
    dut.device->SetClip(voice, clip);
  }

  AudioDevice& Device() { return *dut.device; }
  void Pass(float seconds) { dut.advance(seconds); }

  std::shared_ptr<const AudioClip> clip = testing::ToneClip(0.5f, 441.0f, kRate);
  DeviceUnderTest dut;
  VoiceId voice = 0;
};

constexpr float kTolerance = 2e-3f;

TEST_P(AudioDeviceContract, PauseHoldsPlayResumesStopRewinds) {
  Device().Play(voice);
  Pass(0.1f);
  EXPECT_EQ(Device().State(voice), VoiceState::Playing);
  EXPECT_NEAR(Device().Time(voice), 0.1f, kTolerance);
  Device().Pause(voice);
  Pass(0.1f);
  EXPECT_EQ(Device().State(voice), VoiceState::Paused);
  EXPECT_NEAR(Device().Time(voice), 0.1f, kTolerance);
  Device().Play(voice);
  Pass(0.1f);
  EXPECT_NEAR(Device().Time(voice), 0.2f, kTolerance);
  Device().Stop(voice);
  EXPECT_EQ(Device().State(voice), VoiceState::Stopped);
  EXPECT_EQ(Device().Time(voice), 0.0f);
}

TEST_P(AudioDeviceContract, EndsAtTheClipEndUnlessLooping) {
  Device().Play(voice);
  Pass(0.6f);
  EXPECT_EQ(Device().State(voice), VoiceState::Stopped);
  Device().SetLooping(voice, true);
  Device().Play(voice);
  Pass(0.6f);
  EXPECT_EQ(Device().State(voice), VoiceState::Playing);
  EXPECT_NEAR(Device().Time(voice), 0.1f, kTolerance);
}

TEST_P(AudioDeviceContract, TimeSetWhileStoppedStartsTheNextPlay) {
  Device().SetTime(voice, 0.3f);
  Device().Play(voice);
  Pass(0.1f);
  EXPECT_NEAR(Device().Time(voice), 0.4f, kTolerance);
}

TEST_P(AudioDeviceContract, PitchChangesHowFastTimePasses) {
  Device().SetPitch(voice, 2.0f);
  Device().Play(voice);
  Pass(0.1f);
  EXPECT_NEAR(Device().Time(voice), 0.2f, kTolerance);
}

TEST_P(AudioDeviceContract, ANewClipStopsTheVoice) {
  Device().Play(voice);
  Pass(0.05f);
  Device().SetClip(voice, testing::ToneClip(1.0f, 441.0f, kRate));
  EXPECT_EQ(Device().State(voice), VoiceState::Stopped);
  Device().Play(voice);
  Pass(0.7f);
  EXPECT_EQ(Device().State(voice), VoiceState::Playing);
}

INSTANTIATE_TEST_SUITE_P(Backends, AudioDeviceContract,
                         ::testing::Values(Backend{"null", OpenNull}, Backend{"OpenAL loopback", OpenLoopback}),
                         [](const auto& info) { return info.param.name == "null" ? "Null" : "OpenAlLoopback"; });

}  // namespace
}  // namespace engine
