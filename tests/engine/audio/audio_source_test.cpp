#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "audio_test_support.h"
#include "engine/audio/audio_frame_system.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"

namespace engine {
namespace {

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Get().Reset();
    AudioService::Open(AudioOutput::Null);
    AudioFrameSystem::Install();
  }
  void TearDown() override {
    World::Get().Reset();
    AudioService::Close();
  }

  AudioService& Audio() { return AudioService::Instance(); }

  // An object with a source set up as a scene author would: fields set before it wakes.
  AudioSource* Spawn(bool playOnAwake, bool loop = false) {
    AudioSource* made = nullptr;
    Instantiate([&](Transform* parent) {
      GameObject* object = GameObject::Create("speaker", parent);
      made = object->AddComponent<AudioSource>();
      made->clip = clip;
      made->playOnAwake = playOnAwake;
      made->loop = loop;
      return object;
    });
    return made;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) World::Get().Step(1.0f / 30.0f);
  }

  std::shared_ptr<const AudioClip> clip = testing::ToneClip(1.0f);
};

TEST_F(AudioSourceTest, PlaysOnAwakeAndFollowsTheFrameClock) {
  AudioSource* source = Spawn(true);
  EXPECT_TRUE(source->isPlaying());
  Frames(15);
  EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
  Frames(20);
  EXPECT_FALSE(source->isPlaying());

  AudioSource* quiet = Spawn(false);
  Frames(3);
  EXPECT_FALSE(quiet->isPlaying());
  quiet->Play();
  EXPECT_TRUE(quiet->isPlaying());
}

TEST_F(AudioSourceTest, FieldChangesReachTheSoundAndAreKeptInRange) {
  AudioSource* source = Spawn(true);
  source->loop = true;
  source->mute = true;
  source->volume = 1.5f;
  source->pitch = 2.0f;
  Frames(1);
  const auto id = source->sourceId();
  EXPECT_TRUE(Audio().Loop(id));
  EXPECT_TRUE(Audio().Mute(id));
  EXPECT_FLOAT_EQ(Audio().Volume(id), 1.0f);
  EXPECT_FLOAT_EQ(source->volume, 1.0f);
  EXPECT_FLOAT_EQ(Audio().Pitch(id), 2.0f);
  // Looping and muted, it plays on past its end.
  Frames(45);
  EXPECT_TRUE(source->isPlaying());

  // A fade in tenths ends at exactly 0.
  for (int i = 0; i < 10; ++i) {
    source->volume -= 0.1f;
    Frames(1);
  }
  source->volume -= 0.1f;
  Frames(1);
  EXPECT_EQ(source->volume, 0.0f);
  EXPECT_EQ(Audio().Volume(id), 0.0f);
}

TEST_F(AudioSourceTest, StopsWhenDisabledAndStartsAgainWhenEnabled) {
  AudioSource* source = Spawn(true);
  Frames(6);
  source->gameObject()->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  source->gameObject()->SetActive(true);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);
  source->setEnabled(false);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, HoldsDuringTheGlobalPauseUnlessItIgnoresIt) {
  AudioSource* game = Spawn(true, true);
  AudioSource* menu = Spawn(true, true);
  menu->ignoreListenerPause = true;
  Audio().SetGlobalPause(true);
  Frames(9);
  EXPECT_TRUE(game->isPlaying());
  EXPECT_EQ(game->time(), 0.0f);
  EXPECT_NEAR(menu->time(), 0.3f, 1e-3f);
  Audio().SetGlobalPause(false);
  Frames(3);
  EXPECT_NEAR(game->time(), 0.1f, 1e-3f);
}

TEST_F(AudioSourceTest, OneShotsPlayWithoutAClipAndOverlap) {
  AudioSource* source = Spawn(false);
  source->clip = nullptr;
  source->PlayOneShot(clip);
  Frames(3);
  source->PlayOneShot(clip, 0.5f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(Audio().OneShotCount(source->sourceId()), 2u);
  Frames(30);
  EXPECT_EQ(Audio().OneShotCount(source->sourceId()), 0u);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DestroyingTheObjectReleasesItsSource) {
  AudioSource* source = Spawn(true);
  const auto id = source->sourceId();
  ASSERT_TRUE(Audio().Exists(id));
  Destroy(source->gameObject());
  Frames(1);
  EXPECT_FALSE(Audio().Exists(id));
}

TEST_F(AudioSourceTest, CarriesOnWhenTheAudioServiceIsReplaced) {
  AudioSource* source = Spawn(false, true);
  source->volume = 0.4f;
  source->Play();
  AudioService::Open(AudioOutput::Null);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(Audio().Volume(source->sourceId()), 0.4f);
  EXPECT_TRUE(Audio().Loop(source->sourceId()));
}

TEST_F(AudioSourceTest, AWorldResetLiftsTheGlobalPauseAndVolume) {
  Audio().SetGlobalPause(true);
  Audio().SetGlobalVolume(0.0f);
  World::Get().Reset();
  EXPECT_FALSE(Audio().GlobalPause());
  EXPECT_FLOAT_EQ(Audio().GlobalVolume(), 1.0f);
}

}  // namespace
}  // namespace engine
