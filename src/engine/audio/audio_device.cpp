#include "engine/audio/audio_device.h"

#include "engine/audio/null_audio_device.h"
#include "engine/audio/openal_audio_device.h"

namespace engine {

std::unique_ptr<AudioDevice> OpenAudioDevice(AudioOutput output) {
  if (output == AudioOutput::Default) {
    // OpenDefault logs the warning when it fails; silence is the fallback.
    if (auto device = OpenAlAudioDevice::OpenDefault()) return device;
  }
  return std::make_unique<NullAudioDevice>();
}

}  // namespace engine
