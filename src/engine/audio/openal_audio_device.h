#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/audio_device.h"

namespace engine {

// Sound output through OpenAL Soft. Every voice is an OpenAL source playing a buffer made from
// its clip; clips are uploaded once and shared by all voices that play them. Sources are
// head-relative at the listener, so mono and stereo clips alike play unpanned.
class OpenAlAudioDevice final : public AudioDevice {
 public:
  // The system's default output; null (with one warning) when it cannot be opened.
  static std::unique_ptr<OpenAlAudioDevice> OpenDefault();
  // An output that plays into memory instead of the speakers: nothing is mixed until Render is
  // called. Null (with one warning) when the library has no loopback support.
  static std::unique_ptr<OpenAlAudioDevice> OpenLoopback(int sampleRate);

  ~OpenAlAudioDevice() override;
  OpenAlAudioDevice(const OpenAlAudioDevice&) = delete;
  OpenAlAudioDevice& operator=(const OpenAlAudioDevice&) = delete;

  std::string_view Name() const override;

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

  void SetMasterGain(float gain) override;
  void Advance(float seconds) override;

  // Loopback devices only: mixes the next frames into interleaved stereo floats (two values per
  // frame). Returns false on a device that plays to the speakers.
  bool Render(std::span<float> stereoFrames);

  // Uploaded clips currently kept on the device.
  std::size_t BufferCount() const;

 private:
  struct Impl;
  explicit OpenAlAudioDevice(std::unique_ptr<Impl> impl);

  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
