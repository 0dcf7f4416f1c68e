#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/coroutine.h"
#include "engine/core/object.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace game {

// The long-lived player of the music and the interface sounds. Created in the menu scene, it
// survives every scene load so the music plays on; a copy created when the menu scene loads
// again removes itself. Its object carries two sound players (on itself or its children): the
// first plays the interface sounds, the second the music.
class SoundManager : public engine::Component {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;

  static inline engine::Ref<SoundManager> instance;

  engine::Ref<engine::AudioSource> sfxSource;
  engine::Ref<engine::AudioSource> musicSource;

  Clip clipMusic;
  Clip clipButton;
  Clip clipPurchase;
  Clip clipButtonSlide;
  Clip clipOpenDoor;
  Clip clipCloseDoor;

  void Awake() override;

  void PlayButtonSound();
  void PlayPurchaseSound();
  void PlayButtonSlide();
  void PlayOpenDoor();
  void PlayCloseDoor();
  void MuteSfx();
  // Does nothing when there is no interface player.
  void UnmuteSfx();
  // Loops the music; starts it unless it is already playing.
  void StartMusic();
  void StopMusic();
  // Lowers the music to silence over about two seconds, when it is playing.
  void FadeMusic();

  static constexpr float kFadeStepSeconds = 0.2f;
  static constexpr float kFadeStep = 0.1f;

 private:
  void PlayOnce(const Clip& clip);
  engine::Coroutine FadeRoutine();
};

// Plays the button sound when a sound manager exists.
void PlayButtonSoundIfAny();

}  // namespace game
