#include "engine/audio/audio_source.h"

#include <algorithm>

namespace engine {

AudioSource::~AudioSource() { Release(); }

void AudioSource::Release() {
  if (source_ == 0) return;
  // Current, not Instance: a component going away must not open a service.
  if (AudioService* audio = AudioService::Current()) audio->DestroySource(source_);
  source_ = 0;
}

AudioService::SourceId AudioSource::Sync() {
  AudioService& audio = AudioService::Instance();
  if (source_ == 0 || !audio.Exists(source_)) {
    // New, or the service was replaced since: start from a source with default settings.
    source_ = audio.CreateSource();
    applied_ = Applied{};
  }
  volume = std::clamp(volume, 0.0f, 1.0f);
  pitch = std::clamp(pitch, 0.01f, 3.0f);
  if (applied_.clip != clip) audio.SetClip(source_, applied_.clip = clip);
  if (applied_.loop != loop) audio.SetLoop(source_, applied_.loop = loop);
  if (applied_.mute != mute) audio.SetMute(source_, applied_.mute = mute);
  if (applied_.volume != volume) audio.SetVolume(source_, applied_.volume = volume);
  if (applied_.pitch != pitch) audio.SetPitch(source_, applied_.pitch = pitch);
  if (applied_.ignoreListenerPause != ignoreListenerPause) {
    audio.SetIgnoreGlobalPause(source_, applied_.ignoreListenerPause = ignoreListenerPause);
  }
  return source_;
}

void AudioSource::Play() { AudioService::Instance().Play(Sync()); }

void AudioSource::Stop() { AudioService::Instance().Stop(Sync()); }

void AudioSource::Pause() { AudioService::Instance().Pause(Sync()); }

void AudioSource::UnPause() { AudioService::Instance().UnPause(Sync()); }

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
  AudioService::Instance().PlayOneShot(Sync(), std::move(oneShot), volumeScale);
}

bool AudioSource::isPlaying() { return AudioService::Instance().IsPlaying(Sync()); }

float AudioSource::time() { return AudioService::Instance().Time(Sync()); }

void AudioSource::setTime(float seconds) { AudioService::Instance().SetTime(Sync(), seconds); }

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  if (source_ != 0 && AudioService::Current()) Stop();
}

void AudioSource::LateUpdate() { Sync(); }

void AudioSource::OnDestroy() { Release(); }

}  // namespace engine
