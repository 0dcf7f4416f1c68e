#include "game/menu/sound_manager.h"

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "game/data/singleton.h"

namespace game {

void SoundManager::Awake() {
  if (ClaimInstance(instance, this)) {
    std::vector<engine::AudioSource*> sources = gameObject()->GetComponentsInChildren<engine::AudioSource>(true);
    if (!sources.empty()) sfxSource = sources[0];
    if (sources.size() > 1) musicSource = sources[1];
  }
  engine::DontDestroyOnLoad(gameObject());
}

void SoundManager::PlayOnce(const Clip& clip) { sfxSource->PlayOneShot(clip); }

void SoundManager::PlayButtonSound() { PlayOnce(clipButton); }
void SoundManager::PlayPurchaseSound() { PlayOnce(clipPurchase); }
void SoundManager::PlayButtonSlide() { PlayOnce(clipButtonSlide); }
void SoundManager::PlayOpenDoor() { PlayOnce(clipOpenDoor); }
void SoundManager::PlayCloseDoor() { PlayOnce(clipCloseDoor); }

void SoundManager::MuteSfx() { sfxSource->mute = true; }

void SoundManager::UnmuteSfx() {
  if (sfxSource) sfxSource->mute = false;
}

void SoundManager::StartMusic() {
  musicSource->loop = true;
  musicSource->clip = clipMusic;
  if (!musicSource->isPlaying()) musicSource->Play();
}

void SoundManager::StopMusic() {
  musicSource->loop = false;
  musicSource->Stop();
}

void SoundManager::FadeMusic() {
  if (musicSource->isPlaying()) StartCoroutine(FadeRoutine());
}

engine::Coroutine SoundManager::FadeRoutine() {
  while (musicSource && musicSource->volume > 0.0f) {
    co_await engine::WaitForSeconds(kFadeStepSeconds);
    musicSource->volume -= kFadeStep;
  }
}

void PlayButtonSoundIfAny() {
  if (SoundManager::instance) SoundManager::instance->PlayButtonSound();
}

}  // namespace game
