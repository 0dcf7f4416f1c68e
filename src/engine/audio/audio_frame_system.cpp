#include "engine/audio/audio_frame_system.h"

#include "engine/audio/audio_service.h"
#include "engine/core/time.h"

namespace engine {

void AudioFrameSystem::Install() {
  static AudioFrameSystem system;
  World::Get().AddSystem(&system);
}

void AudioFrameSystem::EndFrame() { AudioService::Instance().Update(Time::unscaledDeltaTime); }

void AudioFrameSystem::Reset() {
  if (AudioService* audio = AudioService::Current()) {
    audio->SetGlobalPause(false);
    audio->SetGlobalVolume(1.0f);
  }
}

}  // namespace engine
