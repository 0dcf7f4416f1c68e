#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace engine {

// A voice is one playing instance of a clip on the device. 0 is never a valid voice.
using VoiceId = std::uint32_t;

enum class VoiceState { Stopped, Playing, Paused };

// The sound output the audio service plays through. Both back ends follow the same rules, the
// ones OpenAL sets for its sources, so code above them behaves alike with or without sound:
// - Play starts a stopped voice (at the time set while stopped, else at 0), resumes a paused one
//   and restarts a playing one from 0.
// - Pause only affects a playing voice; Stop rewinds to 0 and forgets a time set while stopped.
// - A voice that is not looping stops by itself at the end of its clip.
// - Setting a clip stops the voice.
// - Times are in seconds of the clip, so pitch changes how fast they advance.
// Calls with an unknown voice do nothing (queries answer Stopped and 0).
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  virtual std::string_view Name() const = 0;

  // 0 when the device cannot give another voice.
  virtual VoiceId CreateVoice() = 0;
  virtual void DestroyVoice(VoiceId voice) = 0;

  virtual void SetClip(VoiceId voice, std::shared_ptr<const AudioClip> clip) = 0;
  virtual void Play(VoiceId voice) = 0;
  virtual void Pause(VoiceId voice) = 0;
  virtual void Stop(VoiceId voice) = 0;

  virtual void SetGain(VoiceId voice, float gain) = 0;
  virtual void SetPitch(VoiceId voice, float pitch) = 0;
  virtual void SetLooping(VoiceId voice, bool looping) = 0;

  virtual VoiceState State(VoiceId voice) const = 0;
  virtual float Time(VoiceId voice) const = 0;
  virtual void SetTime(VoiceId voice, float seconds) = 0;

  // Gain applied to everything the device plays.
  virtual void SetMasterGain(float gain) = 0;

  // Called once per frame with the real time that passed. The null device moves its voices on by
  // it; a real device plays on its own clock and only tidies up.
  virtual void Advance(float seconds) = 0;
};

enum class AudioOutput {
  Default,  // the system's default sound output, or silence when none opens
  Null,     // silence with the same playback state (headless runs and tests)
};

// Opens the requested output. When the default output cannot be opened this logs one warning and
// returns the null device, so the game goes on without sound.
std::unique_ptr<AudioDevice> OpenAudioDevice(AudioOutput output);

}  // namespace engine
