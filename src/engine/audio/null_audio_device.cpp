#include "engine/audio/null_audio_device.h"

#include <cmath>

namespace engine {
namespace {

double ClipLength(const std::shared_ptr<const AudioClip>& clip) {
  return clip ? static_cast<double>(clip->Frames()) / clip->SampleRate() : 0.0;
}

}  // namespace

NullAudioDevice::Voice* NullAudioDevice::Find(VoiceId voice) {
  auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

const NullAudioDevice::Voice* NullAudioDevice::Find(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

VoiceId NullAudioDevice::CreateVoice() {
  if (voices_.size() >= maxVoices_) return 0;
  const VoiceId id = nextId_++;
  voices_.emplace(id, Voice{});
  return id;
}

void NullAudioDevice::DestroyVoice(VoiceId voice) { voices_.erase(voice); }

void NullAudioDevice::SetClip(VoiceId voice, std::shared_ptr<const AudioClip> clip) {
  if (Voice* v = Find(voice)) {
    Stop(voice);
    v->clip = std::move(clip);
  }
}

void NullAudioDevice::Play(VoiceId voice) {
  Voice* v = Find(voice);
  if (!v) return;
  switch (v->state) {
    case VoiceState::Paused:
      v->state = VoiceState::Playing;
      return;
    case VoiceState::Playing:
      v->time = 0.0;
      return;
    case VoiceState::Stopped:
      break;
  }
  // A voice without sound ends as soon as it starts.
  if (ClipLength(v->clip) <= 0.0) return;
  v->time = v->startTime;
  v->startTime = 0.0;
  v->state = VoiceState::Playing;
}

void NullAudioDevice::Pause(VoiceId voice) {
  Voice* v = Find(voice);
  if (v && v->state == VoiceState::Playing) v->state = VoiceState::Paused;
}

void NullAudioDevice::Stop(VoiceId voice) {
  if (Voice* v = Find(voice)) {
    v->state = VoiceState::Stopped;
    v->time = 0.0;
    v->startTime = 0.0;
  }
}

void NullAudioDevice::SetGain(VoiceId voice, float gain) {
  if (Voice* v = Find(voice)) v->gain = gain;
}

void NullAudioDevice::SetPitch(VoiceId voice, float pitch) {
  if (Voice* v = Find(voice)) v->pitch = pitch;
}

void NullAudioDevice::SetLooping(VoiceId voice, bool looping) {
  if (Voice* v = Find(voice)) v->looping = looping;
}

VoiceState NullAudioDevice::State(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v ? v->state : VoiceState::Stopped;
}

float NullAudioDevice::Time(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v && v->state != VoiceState::Stopped ? static_cast<float>(v->time) : 0.0f;
}

void NullAudioDevice::SetTime(VoiceId voice, float seconds) {
  Voice* v = Find(voice);
  // Like a real device, a time outside the clip is refused.
  if (!v || !(seconds >= 0.0f) || seconds >= ClipLength(v->clip)) return;
  if (v->state == VoiceState::Stopped) {
    v->startTime = seconds;
  } else {
    v->time = seconds;
  }
}

float NullAudioDevice::Gain(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v ? v->gain : 0.0f;
}

float NullAudioDevice::Pitch(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v ? v->pitch : 0.0f;
}

bool NullAudioDevice::Looping(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v && v->looping;
}

void NullAudioDevice::Advance(float seconds) {
  if (!(seconds > 0.0f)) return;
  for (auto& [id, v] : voices_) {
    if (v.state != VoiceState::Playing) continue;
    const double length = ClipLength(v.clip);
    v.time += static_cast<double>(seconds) * v.pitch;
    if (v.time < length) continue;
    if (v.looping && length > 0.0) {
      v.time = std::fmod(v.time, length);
    } else {
      v.state = VoiceState::Stopped;
      v.time = 0.0;
    }
  }
}

}  // namespace engine
