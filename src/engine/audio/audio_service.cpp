#include "engine/audio/audio_service.h"

#include <algorithm>
#include <atomic>

#include "engine/audio/null_audio_device.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 3.0f;

// Shared by every service, so an id kept past a restart of the audio never names a new source.
std::atomic<AudioService::SourceId> nextSourceId{1};

// A plain pointer, not a static object: components released while the program exits (after
// static objects may be gone) still find it. Close ends it; a service left open at exit is
// reclaimed with the process.
AudioService*& GlobalService() {
  static AudioService* service = nullptr;
  return service;
}

}  // namespace

AudioService::AudioService(std::unique_ptr<AudioDevice> device)
    : device_(device ? std::move(device) : std::make_unique<NullAudioDevice>()) {}

AudioService::~AudioService() {
  for (auto& [id, s] : sources_) {
    FreeOneShots(s);
    device_->DestroyVoice(s.voice);
  }
}

AudioService& AudioService::Open(AudioOutput output) {
  Close();  // the old device closes before the new one opens
  GlobalService() = new AudioService(OpenAudioDevice(output));
  Log::Info("audio output: {}", GlobalService()->Device().Name());
  return *GlobalService();
}

AudioService& AudioService::Instance() {
  AudioService*& service = GlobalService();
  if (!service) service = new AudioService(std::make_unique<NullAudioDevice>());
  return *service;
}

AudioService* AudioService::Current() { return GlobalService(); }

void AudioService::Close() {
  delete GlobalService();
  GlobalService() = nullptr;
}

AudioService::Source* AudioService::Find(SourceId source) {
  auto it = sources_.find(source);
  return it == sources_.end() ? nullptr : &it->second;
}

const AudioService::Source* AudioService::Find(SourceId source) const {
  auto it = sources_.find(source);
  return it == sources_.end() ? nullptr : &it->second;
}

AudioService::SourceId AudioService::CreateSource() {
  const SourceId id = nextSourceId++;
  sources_.emplace(id, Source{});
  return id;
}

void AudioService::DestroySource(SourceId source) {
  Source* s = Find(source);
  if (!s) return;
  FreeOneShots(*s);
  device_->DestroyVoice(s->voice);
  sources_.erase(source);
}

bool AudioService::Exists(SourceId source) const { return Find(source) != nullptr; }

VoiceId AudioService::NewVoice() {
  const VoiceId voice = device_->CreateVoice();
  if (voice == 0 && !warnedOutOfVoices_) {
    warnedOutOfVoices_ = true;
    Log::Warning("audio output '{}' has no free voice; some sounds are dropped", device_->Name());
  }
  return voice;
}

bool AudioService::EnsureVoice(Source& s) {
  if (s.voice != 0) return true;
  s.voice = NewVoice();
  if (s.voice == 0) return false;
  device_->SetClip(s.voice, s.clip);
  device_->SetLooping(s.voice, s.loop);
  device_->SetPitch(s.voice, s.pitch);
  ApplyGains(s);
  return true;
}

void AudioService::ApplyGains(const Source& s) {
  const float gain = s.mute ? 0.0f : s.volume;
  if (s.voice != 0) device_->SetGain(s.voice, gain);
  for (const OneShot& shot : s.oneShots) device_->SetGain(shot.voice, gain * shot.volumeScale);
}

bool AudioService::Running(const Source& s, VoiceId voice) const {
  switch (device_->State(voice)) {
    case VoiceState::Playing:
      return true;
    case VoiceState::Paused:
      return !s.paused && HeldByGlobalPause(s);
    case VoiceState::Stopped:
      return false;
  }
  return false;
}

void AudioService::PauseVoices(const Source& s) {
  if (s.voice != 0) device_->Pause(s.voice);
  for (const OneShot& shot : s.oneShots) device_->Pause(shot.voice);
}

void AudioService::ResumeVoices(const Source& s) {
  // Play resumes a paused voice and must not restart one that is playing or has ended.
  if (s.voice != 0 && device_->State(s.voice) == VoiceState::Paused) device_->Play(s.voice);
  for (const OneShot& shot : s.oneShots) {
    if (device_->State(shot.voice) == VoiceState::Paused) device_->Play(shot.voice);
  }
}

void AudioService::FreeEndedOneShots(Source& s) {
  std::erase_if(s.oneShots, [this](const OneShot& shot) {
    if (device_->State(shot.voice) != VoiceState::Stopped) return false;
    device_->DestroyVoice(shot.voice);
    return true;
  });
}

void AudioService::FreeOneShots(Source& s) {
  for (const OneShot& shot : s.oneShots) device_->DestroyVoice(shot.voice);
  s.oneShots.clear();
}

void AudioService::SetClip(SourceId source, std::shared_ptr<const AudioClip> clip) {
  Source* s = Find(source);
  if (!s || s->clip == clip) return;
  s->clip = std::move(clip);
  s->paused = false;
  s->startTime = 0.0f;
  if (s->voice != 0) device_->SetClip(s->voice, s->clip);
}

std::shared_ptr<const AudioClip> AudioService::Clip(SourceId source) const {
  return Read(source, &Source::clip, std::shared_ptr<const AudioClip>());
}

void AudioService::SetLoop(SourceId source, bool loop) {
  Source* s = Find(source);
  if (!s) return;
  s->loop = loop;
  if (s->voice != 0) device_->SetLooping(s->voice, loop);
}

bool AudioService::Loop(SourceId source) const { return Read(source, &Source::loop, false); }

void AudioService::SetMute(SourceId source, bool mute) {
  Source* s = Find(source);
  if (!s) return;
  s->mute = mute;
  ApplyGains(*s);
}

bool AudioService::Mute(SourceId source) const { return Read(source, &Source::mute, false); }

void AudioService::SetVolume(SourceId source, float volume) {
  Source* s = Find(source);
  if (!s) return;
  s->volume = std::clamp(volume, 0.0f, 1.0f);
  ApplyGains(*s);
}

float AudioService::Volume(SourceId source) const { return Read(source, &Source::volume, 0.0f); }

void AudioService::SetPitch(SourceId source, float pitch) {
  Source* s = Find(source);
  if (!s) return;
  s->pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
  if (s->voice != 0) device_->SetPitch(s->voice, s->pitch);
  for (const OneShot& shot : s->oneShots) device_->SetPitch(shot.voice, s->pitch);
}

float AudioService::Pitch(SourceId source) const { return Read(source, &Source::pitch, 1.0f); }

void AudioService::SetIgnoreGlobalPause(SourceId source, bool ignore) {
  Source* s = Find(source);
  if (!s || s->ignoreGlobalPause == ignore) return;
  s->ignoreGlobalPause = ignore;
  if (!globalPause_ || s->paused) return;
  if (ignore) {
    ResumeVoices(*s);
  } else {
    PauseVoices(*s);
  }
}

bool AudioService::IgnoreGlobalPause(SourceId source) const { return Read(source, &Source::ignoreGlobalPause, false); }

void AudioService::Play(SourceId source) {
  Source* s = Find(source);
  if (!s) return;
  if (s->paused) {
    UnPause(source);
    return;
  }
  if (!s->clip || !EnsureVoice(*s)) return;
  device_->Stop(s->voice);
  if (s->startTime > 0.0f) device_->SetTime(s->voice, s->startTime);
  s->startTime = 0.0f;
  device_->Play(s->voice);
  if (HeldByGlobalPause(*s)) device_->Pause(s->voice);
}

void AudioService::Stop(SourceId source) {
  Source* s = Find(source);
  if (!s) return;
  if (s->voice != 0) device_->Stop(s->voice);
  FreeOneShots(*s);
  s->paused = false;
  s->startTime = 0.0f;
}

void AudioService::Pause(SourceId source) {
  Source* s = Find(source);
  if (!s || s->paused || !IsPlaying(source)) return;
  s->paused = true;
  PauseVoices(*s);
}

void AudioService::UnPause(SourceId source) {
  Source* s = Find(source);
  if (!s || !s->paused) return;
  s->paused = false;
  if (!HeldByGlobalPause(*s)) ResumeVoices(*s);
}

void AudioService::PlayOneShot(SourceId source, std::shared_ptr<const AudioClip> clip, float volumeScale) {
  Source* s = Find(source);
  if (!s || !clip) return;
  FreeEndedOneShots(*s);
  if (s->oneShots.size() >= kMaxOneShots) {
    device_->DestroyVoice(s->oneShots.front().voice);
    s->oneShots.erase(s->oneShots.begin());
  }
  const VoiceId voice = NewVoice();
  if (voice == 0) return;
  const float scale = std::max(volumeScale, 0.0f);
  device_->SetClip(voice, std::move(clip));
  device_->SetPitch(voice, s->pitch);
  device_->SetGain(voice, (s->mute ? 0.0f : s->volume) * scale);
  device_->Play(voice);
  if (HeldByGlobalPause(*s)) device_->Pause(voice);
  s->oneShots.push_back(OneShot{voice, scale});
}

bool AudioService::IsPlaying(SourceId source) const {
  const Source* s = Find(source);
  if (!s) return false;
  if (s->voice != 0 && Running(*s, s->voice)) return true;
  return std::any_of(s->oneShots.begin(), s->oneShots.end(),
                     [&](const OneShot& shot) { return Running(*s, shot.voice); });
}

bool AudioService::IsPaused(SourceId source) const { return Read(source, &Source::paused, false); }

float AudioService::Time(SourceId source) const {
  const Source* s = Find(source);
  if (!s) return 0.0f;
  if (s->voice != 0 && device_->State(s->voice) != VoiceState::Stopped) return device_->Time(s->voice);
  return s->startTime;
}

void AudioService::SetTime(SourceId source, float seconds) {
  Source* s = Find(source);
  if (!s || !s->clip || !(seconds >= 0.0f) || seconds >= s->clip->Length()) return;
  if (s->voice != 0 && device_->State(s->voice) != VoiceState::Stopped) {
    device_->SetTime(s->voice, seconds);
  } else {
    s->startTime = seconds;
  }
}

std::size_t AudioService::OneShotCount(SourceId source) const {
  const Source* s = Find(source);
  if (!s) return 0;
  return static_cast<std::size_t>(std::count_if(s->oneShots.begin(), s->oneShots.end(), [&](const OneShot& shot) {
    return device_->State(shot.voice) != VoiceState::Stopped;
  }));
}

void AudioService::SetGlobalPause(bool paused) {
  if (globalPause_ == paused) return;
  globalPause_ = paused;
  for (auto& [id, s] : sources_) {
    if (s.ignoreGlobalPause || s.paused) continue;
    if (paused) {
      PauseVoices(s);
    } else {
      ResumeVoices(s);
    }
  }
}

void AudioService::SetGlobalVolume(float volume) {
  globalVolume_ = std::clamp(volume, 0.0f, 1.0f);
  device_->SetMasterGain(globalVolume_);
}

void AudioService::Update(float unscaledSeconds) {
  device_->Advance(unscaledSeconds);
  for (auto& [id, s] : sources_) FreeEndedOneShots(s);
}

}  // namespace engine
