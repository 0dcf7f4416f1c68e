#include "engine/vehicle/vehicle_audio.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_service.h"
#include "vehicle_test_support.h"

using namespace engine;
using vehicle_test::VehicleTest;

namespace {

std::shared_ptr<const AudioClip> Tone(const char* name) {
  return AudioClip::FromFloat(name, 8000, 1, std::vector<float>(8000, 0.1f));
}

class VehicleAudioTest : public VehicleTest {
 protected:
  void SetUp() override {
    AudioService::Open(AudioOutput::Null);
    VehicleTest::SetUp();
    audio = car->AddComponent<VehicleAudio>();
    Ref<AudioSource>* slots[] = {&audio->engine, &audio->squeal, &audio->horn, &audio->indicator};
    const char* names[] = {"engine", "squeal", "horn", "tick"};
    for (int i = 0; i < 4; ++i) {
      auto* source = GameObject::Create(names[i], car->transform())->AddComponent<AudioSource>();
      source->clip = Tone(names[i]);
      *slots[i] = source;
    }
  }
  void TearDown() override {
    VehicleTest::TearDown();
    AudioService::Close();
  }
  VehicleAudio* audio = nullptr;
};

TEST_F(VehicleAudioTest, EngineAndSquealFollowTheCarAndMuteTogether) {
  Settle();
  EXPECT_TRUE(audio->engine->isPlaying());
  EXPECT_FLOAT_EQ(audio->squeal->volume, 0.0f);
  float idlePitch = audio->engine->pitch;
  DriveUpTo(6.0f);
  Steps(1);
  EXPECT_GT(audio->engine->pitch, idlePitch);

  audio->SetMuted(true);
  for (AudioSource* s : {audio->engine.get(), audio->squeal.get(), audio->horn.get(), audio->indicator.get()})
    EXPECT_TRUE(s->mute);
  audio->SetMuted(false);
  for (AudioSource* s : {audio->engine.get(), audio->squeal.get(), audio->horn.get(), audio->indicator.get()})
    EXPECT_FALSE(s->mute);
}

TEST_F(VehicleAudioTest, HornAndIndicator) {
  Settle();
  audio->PlayHorn();
  EXPECT_TRUE(audio->horn->isPlaying());
  audio->SetIndicator(true);
  EXPECT_TRUE(audio->indicator->isPlaying());
  audio->SetIndicator(false);
  EXPECT_FALSE(audio->indicator->isPlaying());
}

}  // namespace
