#pragma once

#include <cstddef>
#include <unordered_map>

#include "engine/audio/audio_device.h"

namespace engine {

// Silent device that keeps the full playback state: voices start, pause, loop and end on the
// clock that Advance moves, exactly as a real device would play them.
class NullAudioDevice final : public AudioDevice {
 public:
  // At most maxVoices voices exist at once, like the source limit of a real device.
  explicit NullAudioDevice(std::size_t maxVoices = 256) : maxVoices_(maxVoices) {}

  std::string_view Name() const override { return "null"; }

  VoiceId CreateVoice() override;
  void DestroyVoice(VoiceId voice) override;

  void SetClip(VoiceId voice, std::shared_ptr<const AudioClip> clip) override;
  void Play(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Stop(VoiceId voice) override;

  void SetGain(VoiceId voice, float gain) override;
  void SetPitch(VoiceId voice, float pitch) override;
  void SetLooping(VoiceId voice, bool looping) override;

  VoiceState State(VoiceId voice) const override;
  float Time(VoiceId voice) const override;
  void SetTime(VoiceId voice, float seconds) override;

  void SetMasterGain(float gain) override { masterGain_ = gain; }
  void Advance(float seconds) override;

  // What the device was told, for tests of the layers above.
  float MasterGain() const { return masterGain_; }
  float Gain(VoiceId voice) const;
  float Pitch(VoiceId voice) const;
  bool Looping(VoiceId voice) const;
  std::size_t VoiceCount() const { return voices_.size(); }

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    VoiceState state = VoiceState::Stopped;
    double time = 0.0;
    double startTime = 0.0;  // set while stopped, used by the next Play
    float gain = 1.0f;
    float pitch = 1.0f;
    bool looping = false;
  };

  Voice* Find(VoiceId voice);
  const Voice* Find(VoiceId voice) const;

  std::size_t maxVoices_;
  VoiceId nextId_ = 1;
  float masterGain_ = 1.0f;
  std::unordered_map<VoiceId, Voice> voices_;
};

}  // namespace engine
