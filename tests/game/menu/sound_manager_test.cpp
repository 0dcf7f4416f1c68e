#include <gtest/gtest.h>

#include "engine/audio/audio_service.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/menu/menu_test_world.h"
#include "game/menu/sound_manager.h"

namespace game {
namespace {

class SoundManagerTest : public MenuTestWorld {
 protected:
  void SetUp() override {
    MenuTestWorld::SetUp();
    sound = NewSoundManager();
  }
  void TearDown() override {
    engine::SceneManager::ClearRegistry();
    MenuTestWorld::TearDown();
  }

  static std::size_t OneShots(engine::AudioSource* source) {
    return engine::AudioService::Instance().OneShotCount(source->sourceId());
  }

  SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, TakesItsPlayersInOrderAndOutlivesSceneLoads) {
  EXPECT_EQ(SoundManager::instance.get(), sound);
  EXPECT_EQ(sound->sfxSource->gameObject(), sound->gameObject());
  EXPECT_EQ(sound->musicSource->gameObject()->name, "Music");

  engine::Ref<SoundManager> copy = NewSoundManager();
  engine::SceneManager::Register(1, "level", [] {});
  engine::SceneManager::LoadScene(1);
  sound->StartMusic();
  Frames(2);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), 1);
  EXPECT_FALSE(copy);
  ASSERT_TRUE(SoundManager::instance);
  EXPECT_EQ(SoundManager::instance.get(), sound);
  EXPECT_TRUE(sound->musicSource->isPlaying());
}

TEST_F(SoundManagerTest, InterfaceSoundsPlayOnceOnTheInterfacePlayer) {
  struct Case {
    const char* name;
    void (SoundManager::*play)();
    SoundManager::Clip SoundManager::*clip;
  };
  const Case cases[] = {
      {"button", &SoundManager::PlayButtonSound, &SoundManager::clipButton},
      {"purchase", &SoundManager::PlayPurchaseSound, &SoundManager::clipPurchase},
      {"slide", &SoundManager::PlayButtonSlide, &SoundManager::clipButtonSlide},
      {"open door", &SoundManager::PlayOpenDoor, &SoundManager::clipOpenDoor},
      {"close door", &SoundManager::PlayCloseDoor, &SoundManager::clipCloseDoor},
  };
  SoundManager::Clip clips[std::size(cases)];
  for (std::size_t i = 0; i < std::size(cases); ++i) clips[i] = sound->*cases[i].clip;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    // Only this operation's clip is there to play, so a one-shot shows it used its own clip.
    for (std::size_t j = 0; j < std::size(cases); ++j) sound->*cases[j].clip = i == j ? clips[j] : nullptr;
    (sound->*cases[i].play)();
    EXPECT_EQ(OneShots(sound->sfxSource), 1u);
    EXPECT_EQ(OneShots(sound->musicSource), 0u);
    Seconds(0.3f);  // the one-shot ends
    EXPECT_EQ(OneShots(sound->sfxSource), 0u);
  }
}

TEST_F(SoundManagerTest, MusicLoopsFromOneStartAndStops) {
  sound->StartMusic();
  EXPECT_TRUE(sound->musicSource->isPlaying());
  EXPECT_TRUE(sound->musicSource->loop);
  EXPECT_EQ(sound->musicSource->clip, sound->clipMusic);
  Seconds(1.0f);
  sound->StartMusic();  // already playing: goes on where it is
  EXPECT_GT(sound->musicSource->time(), 0.9f);
  Seconds(4.0f);  // past the clip's end: it loops
  EXPECT_TRUE(sound->musicSource->isPlaying());

  sound->StopMusic();
  EXPECT_FALSE(sound->musicSource->isPlaying());
  EXPECT_FALSE(sound->musicSource->loop);
}

TEST_F(SoundManagerTest, MutingEffectsLeavesTheMusic) {
  sound->StartMusic();
  sound->MuteSfx();
  EXPECT_TRUE(sound->sfxSource->mute);
  EXPECT_FALSE(sound->musicSource->mute);
  EXPECT_TRUE(sound->musicSource->isPlaying());
  sound->UnmuteSfx();
  EXPECT_FALSE(sound->sfxSource->mute);

  engine::DestroyImmediate(sound->sfxSource.get());
  sound->UnmuteSfx();  // no interface player: nothing to do
  EXPECT_FALSE(sound->sfxSource);
}

TEST_F(SoundManagerTest, FadeSilencesTheMusicInAboutTwoSecondsAndKeepsItPlaying) {
  sound->FadeMusic();  // not playing: no fade
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(sound->musicSource->volume, 1.0f);

  sound->StartMusic();
  sound->FadeMusic();
  Seconds(1.0f);
  EXPECT_NEAR(sound->musicSource->volume, 0.5f, 0.11f);
  Seconds(0.8f);
  EXPECT_GT(sound->musicSource->volume, 0.0f);
  Seconds(0.5f);
  EXPECT_NEAR(sound->musicSource->volume, 0.0f, 1e-5f);
  EXPECT_TRUE(sound->musicSource->isPlaying());
  Seconds(1.0f);
  EXPECT_GE(sound->musicSource->volume, 0.0f);
}

}  // namespace
}  // namespace game
