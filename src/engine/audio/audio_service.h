#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"

namespace engine {

// The game's sound players ("sources") on top of one audio device. A source holds a clip and
// its settings and plays it on a voice of the device; one-shots are extra voices of the source
// that overlap freely and go away when they end. The global pause holds every source that does
// not ignore it and lets them go on where they were; the global volume scales everything.
//
// Sources are named by id; a call with an id that is not (or no longer) a source does nothing,
// and queries answer as for a stopped source. Ids are never reused, even across services.
class AudioService {
 public:
  using SourceId = std::uint32_t;

  // One-shots per source beyond which the oldest one is cut off.
  static constexpr std::size_t kMaxOneShots = 8;

  explicit AudioService(std::unique_ptr<AudioDevice> device);
  ~AudioService();
  AudioService(const AudioService&) = delete;
  AudioService& operator=(const AudioService&) = delete;

  // The process-wide service. Open makes a new one on the requested output (the sources of the
  // previous one are gone); Instance makes a silent one on first use when none was opened;
  // Current is null until one of them ran or after Close. Call Close before the program ends
  // so a real device is shut properly.
  static AudioService& Open(AudioOutput output);
  static AudioService& Instance();
  static AudioService* Current();
  static void Close();

  AudioDevice& Device() { return *device_; }

  SourceId CreateSource();
  void DestroySource(SourceId source);
  bool Exists(SourceId source) const;

  // Setting a different clip stops the source (its running one-shots go on).
  void SetClip(SourceId source, std::shared_ptr<const AudioClip> clip);
  std::shared_ptr<const AudioClip> Clip(SourceId source) const;

  void SetLoop(SourceId source, bool loop);
  bool Loop(SourceId source) const;
  // A muted source keeps playing, silently.
  void SetMute(SourceId source, bool mute);
  bool Mute(SourceId source) const;
  // Clamped to 0..1.
  void SetVolume(SourceId source, float volume);
  float Volume(SourceId source) const;
  // Playback speed and pitch together; clamped to 0.01..3.
  void SetPitch(SourceId source, float pitch);
  float Pitch(SourceId source) const;
  // Sources that ignore the global pause (e.g. the sounds of a pause menu) play on through it.
  void SetIgnoreGlobalPause(SourceId source, bool ignore);
  bool IgnoreGlobalPause(SourceId source) const;

  // Resumes a source paused by Pause; otherwise starts its clip from the beginning (or from the
  // time set while it was stopped). During the global pause the source starts held.
  void Play(SourceId source);
  // Stops the clip and every one-shot of the source.
  void Stop(SourceId source);
  // Holds the clip and the one-shots of a playing source until Play or UnPause.
  void Pause(SourceId source);
  void UnPause(SourceId source);
  // Plays a clip once on top of whatever the source plays, at the source's volume times
  // volumeScale and at its pitch; repeated calls overlap.
  void PlayOneShot(SourceId source, std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

  // True while the clip or a one-shot is sounding or held only by the global pause; false once
  // they ended, were stopped or the source was paused.
  bool IsPlaying(SourceId source) const;
  bool IsPaused(SourceId source) const;
  // Position in the source's clip, in seconds.
  float Time(SourceId source) const;
  void SetTime(SourceId source, float seconds);
  std::size_t OneShotCount(SourceId source) const;

  void SetGlobalPause(bool paused);
  bool GlobalPause() const { return globalPause_; }
  // Clamped to 0..1.
  void SetGlobalVolume(float volume);
  float GlobalVolume() const { return globalVolume_; }

  // Once per frame with the real (unscaled) time that passed: moves the device on and frees
  // the voices of one-shots that ended.
  void Update(float unscaledSeconds);

 private:
  struct OneShot {
    VoiceId voice = 0;
    float volumeScale = 1.0f;
  };
  struct Source {
    std::shared_ptr<const AudioClip> clip;
    VoiceId voice = 0;  // made when the source first plays
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool ignoreGlobalPause = false;
    bool paused = false;     // by Pause, until Play, UnPause or Stop
    float startTime = 0.0f;  // set while stopped, used by the next Play
    std::vector<OneShot> oneShots;
  };

  Source* Find(SourceId source);
  const Source* Find(SourceId source) const;
  // A setting of the source, or `missing` for an unknown id.
  template <class T>
  T Read(SourceId source, T Source::*field, T missing) const {
    const Source* s = Find(source);
    return s ? s->*field : missing;
  }
  bool HeldByGlobalPause(const Source& s) const { return globalPause_ && !s.ignoreGlobalPause; }
  bool Running(const Source& s, VoiceId voice) const;
  bool EnsureVoice(Source& s);
  VoiceId NewVoice();
  void ApplyGains(const Source& s);
  void ResumeVoices(const Source& s);
  void PauseVoices(const Source& s);
  void FreeEndedOneShots(Source& s);
  void FreeOneShots(Source& s);

  std::unique_ptr<AudioDevice> device_;
  std::unordered_map<SourceId, Source> sources_;
  bool globalPause_ = false;
  float globalVolume_ = 1.0f;
  bool warnedOutOfVoices_ = false;
};

}  // namespace engine
