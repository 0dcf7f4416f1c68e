#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_service.h"
#include "engine/core/component.h"

namespace engine {

// A sound player in the scene: one source of the audio service, owned by this component and
// released with it. The public fields are the author's settings; changes to them reach the
// sound before the next operation and at the latest at the end of the frame (LateUpdate).
// Playback stops when the component is disabled or its object deactivated, and holds during
// the global pause unless ignoreListenerPause is set.
class AudioSource : public Component {
 public:
  std::shared_ptr<const AudioClip> clip;
  bool loop = false;
  bool mute = false;
  float volume = 1.0f;  // kept within 0..1
  float pitch = 1.0f;   // kept within 0.01..3
  // Starts the clip whenever the component becomes active and enabled.
  bool playOnAwake = true;
  bool ignoreListenerPause = false;

  ~AudioSource() override;

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // Plays a clip once over whatever this source plays, at volume * volumeScale.
  void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);

  // True while the clip or a one-shot sounds (also while only the global pause holds it).
  bool isPlaying();
  // Position in the clip, in seconds.
  float time();
  void setTime(float seconds);

  // The service's source behind this component (0 before first use), for diagnostics.
  AudioService::SourceId sourceId() const { return source_; }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  // Makes the source if needed and hands it the fields that changed.
  AudioService::SourceId Sync();
  void Release();

  struct Applied {
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    bool mute = false;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool ignoreListenerPause = false;
  };

  AudioService::SourceId source_ = 0;
  Applied applied_;
};

}  // namespace engine
