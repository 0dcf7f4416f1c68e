#include "engine/audio/openal_audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

// Errors are logged a few times per device and then counted silently, so a broken driver does
// not flood the log once per frame.
constexpr int kMaxLoggedErrors = 5;

template <class F>
F LoadAlcFunction(ALCdevice* device, const char* name) {
  return reinterpret_cast<F>(alcGetProcAddress(device, name));
}

}  // namespace

struct OpenAlAudioDevice::Impl {
  struct Buffer {
    std::weak_ptr<const AudioClip> clip;
    ALuint name = 0;
  };
  struct Voice {
    ALuint source = 0;
    std::shared_ptr<const AudioClip> clip;
  };

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::string name;
  LPALCRENDERSAMPLESSOFT renderSamples = nullptr;  // set on loopback devices only
  std::unordered_map<const AudioClip*, Buffer> buffers;
  std::unordered_map<VoiceId, Voice> voices;
  VoiceId nextId = 1;
  int errorsLogged = 0;

  ~Impl() {
    if (context) {
      MakeCurrent();
      for (auto& [id, voice] : voices) alDeleteSources(1, &voice.source);
      for (auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer.name);
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }

  void MakeCurrent() const {
    if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
  }

  void Check(const char* what) {
    const ALenum error = alGetError();
    if (error == AL_NO_ERROR || errorsLogged >= kMaxLoggedErrors) return;
    ++errorsLogged;
    const ALchar* text = alGetString(error);
    Log::Warning("OpenAL: {} failed: {}", what, text ? text : "unknown error");
  }

  const Voice* Find(VoiceId id) const {
    auto it = voices.find(id);
    return it == voices.end() ? nullptr : &it->second;
  }

  // The device buffer holding the clip's samples, uploaded on first use. 0 for an empty clip.
  ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    if (!clip || clip->Frames() == 0) return 0;
    auto it = buffers.find(clip.get());
    if (it != buffers.end()) {
      if (it->second.clip.lock() == clip) return it->second.name;
      // The address belonged to a clip that is gone; its buffer is no longer attached anywhere.
      alDeleteBuffers(1, &it->second.name);
      buffers.erase(it);
    }
    ALuint name = 0;
    alGenBuffers(1, &name);
    const ALenum format = clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    std::vector<std::int16_t> converted;
    std::span<const std::int16_t> samples = clip->Int16Samples();
    if (clip->Format() != SampleFormat::Int16) {
      converted = clip->ToInt16();
      samples = converted;
    }
    alBufferData(name, format, samples.data(), static_cast<ALsizei>(samples.size_bytes()), clip->SampleRate());
    Check("uploading a clip");
    buffers[clip.get()] = Buffer{clip, name};
    return name;
  }

  // Drops the buffers of clips that no longer exist. A clip that a voice holds is alive, so no
  // dropped buffer is attached to a source.
  void PurgeBuffers() {
    for (auto it = buffers.begin(); it != buffers.end();) {
      if (it->second.clip.expired()) {
        alDeleteBuffers(1, &it->second.name);
        it = buffers.erase(it);
      } else {
        ++it;
      }
    }
  }
};

OpenAlAudioDevice::OpenAlAudioDevice(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

OpenAlAudioDevice::~OpenAlAudioDevice() = default;

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::OpenDefault() {
  auto impl = std::make_unique<Impl>();
  impl->device = alcOpenDevice(nullptr);
  if (!impl->device) {
    Log::Warning("no sound output could be opened; the game runs without sound");
    return nullptr;
  }
  impl->context = alcCreateContext(impl->device, nullptr);
  if (!impl->context) {
    Log::Warning("the sound output opened but refused a context; the game runs without sound");
    return nullptr;
  }
  const ALCchar* name = alcGetString(impl->device, ALC_ALL_DEVICES_SPECIFIER);
  impl->name = name ? name : "OpenAL";
  impl->MakeCurrent();
  alDistanceModel(AL_NONE);
  return std::unique_ptr<OpenAlAudioDevice>(new OpenAlAudioDevice(std::move(impl)));
}

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::OpenLoopback(int sampleRate) {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
    Log::Warning("OpenAL has no loopback output");
    return nullptr;
  }
  auto openLoopback = LoadAlcFunction<LPALCLOOPBACKOPENDEVICESOFT>(nullptr, "alcLoopbackOpenDeviceSOFT");
  auto formatSupported = LoadAlcFunction<LPALCISRENDERFORMATSUPPORTEDSOFT>(nullptr, "alcIsRenderFormatSupportedSOFT");
  auto impl = std::make_unique<Impl>();
  impl->renderSamples = LoadAlcFunction<LPALCRENDERSAMPLESSOFT>(nullptr, "alcRenderSamplesSOFT");
  if (!openLoopback || !formatSupported || !impl->renderSamples) {
    Log::Warning("OpenAL loopback functions are missing");
    return nullptr;
  }
  impl->device = openLoopback(nullptr);
  if (!impl->device || !formatSupported(impl->device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
    Log::Warning("OpenAL loopback output at {} Hz could not be opened", sampleRate);
    return nullptr;
  }
  const ALCint attributes[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
  impl->context = alcCreateContext(impl->device, attributes);
  if (!impl->context) {
    Log::Warning("OpenAL loopback output refused a context");
    return nullptr;
  }
  impl->name = "OpenAL loopback";
  impl->MakeCurrent();
  alDistanceModel(AL_NONE);
  return std::unique_ptr<OpenAlAudioDevice>(new OpenAlAudioDevice(std::move(impl)));
}

std::string_view OpenAlAudioDevice::Name() const { return impl_->name; }

VoiceId OpenAlAudioDevice::CreateVoice() {
  impl_->MakeCurrent();
  alGetError();
  ALuint source = 0;
  alGenSources(1, &source);
  // Running out of sources is expected under load and reported by the 0 result, not logged.
  if (alGetError() != AL_NO_ERROR) return 0;
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
  impl_->Check("creating a source");
  const VoiceId id = impl_->nextId++;
  impl_->voices.emplace(id, Impl::Voice{source, nullptr});
  return id;
}

void OpenAlAudioDevice::DestroyVoice(VoiceId voice) {
  auto it = impl_->voices.find(voice);
  if (it == impl_->voices.end()) return;
  impl_->MakeCurrent();
  alDeleteSources(1, &it->second.source);
  impl_->Check("deleting a source");
  impl_->voices.erase(it);
}

void OpenAlAudioDevice::SetClip(VoiceId voice, std::shared_ptr<const AudioClip> clip) {
  auto it = impl_->voices.find(voice);
  if (it == impl_->voices.end()) return;
  impl_->MakeCurrent();
  const ALuint source = it->second.source;
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(impl_->BufferFor(clip)));
  impl_->Check("setting a clip");
  it->second.clip = std::move(clip);
}

void OpenAlAudioDevice::Play(VoiceId voice) {
  if (const Impl::Voice* v = impl_->Find(voice)) {
    impl_->MakeCurrent();
    alSourcePlay(v->source);
    impl_->Check("playing");
  }
}

void OpenAlAudioDevice::Pause(VoiceId voice) {
  if (const Impl::Voice* v = impl_->Find(voice)) {
    impl_->MakeCurrent();
    alSourcePause(v->source);
    impl_->Check("pausing");
  }
}

void OpenAlAudioDevice::Stop(VoiceId voice) {
  if (const Impl::Voice* v = impl_->Find(voice)) {
    impl_->MakeCurrent();
    alSourceStop(v->source);
    impl_->Check("stopping");
  }
}

void OpenAlAudioDevice::SetGain(VoiceId voice, float gain) {
  if (const Impl::Voice* v = impl_->Find(voice)) {
    impl_->MakeCurrent();
    alSourcef(v->source, AL_GAIN, std::max(gain, 0.0f));
    impl_->Check("setting a gain");
  }
}

void OpenAlAudioDevice::SetPitch(VoiceId voice, float pitch) {
  if (const Impl::Voice* v = impl_->Find(voice)) {
    impl_->MakeCurrent();
    // OpenAL refuses a pitch that is not above 0.
    alSourcef(v->source, AL_PITCH, std::max(pitch, 1e-3f));
    impl_->Check("setting a pitch");
  }
}

void OpenAlAudioDevice::SetLooping(VoiceId voice, bool looping) {
  if (const Impl::Voice* v = impl_->Find(voice)) {
    impl_->MakeCurrent();
    alSourcei(v->source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
    impl_->Check("setting looping");
  }
}

VoiceState OpenAlAudioDevice::State(VoiceId voice) const {
  const Impl::Voice* v = impl_->Find(voice);
  if (!v) return VoiceState::Stopped;
  impl_->MakeCurrent();
  ALint state = AL_STOPPED;
  alGetSourcei(v->source, AL_SOURCE_STATE, &state);
  if (state == AL_PLAYING) return VoiceState::Playing;
  if (state == AL_PAUSED) return VoiceState::Paused;
  return VoiceState::Stopped;
}

float OpenAlAudioDevice::Time(VoiceId voice) const {
  if (State(voice) == VoiceState::Stopped) return 0.0f;
  ALfloat seconds = 0.0f;
  alGetSourcef(impl_->Find(voice)->source, AL_SEC_OFFSET, &seconds);
  return seconds;
}

void OpenAlAudioDevice::SetTime(VoiceId voice, float seconds) {
  const Impl::Voice* v = impl_->Find(voice);
  if (!v || !v->clip || !(seconds >= 0.0f) || seconds >= v->clip->Length()) return;
  impl_->MakeCurrent();
  alSourcef(v->source, AL_SEC_OFFSET, seconds);
  impl_->Check("setting a time");
}

void OpenAlAudioDevice::SetMasterGain(float gain) {
  impl_->MakeCurrent();
  alListenerf(AL_GAIN, std::max(gain, 0.0f));
  impl_->Check("setting the master gain");
}

void OpenAlAudioDevice::Advance(float /*seconds*/) {
  impl_->MakeCurrent();
  impl_->PurgeBuffers();
}

bool OpenAlAudioDevice::Render(std::span<float> stereoFrames) {
  if (!impl_->renderSamples) return false;
  impl_->MakeCurrent();
  impl_->renderSamples(impl_->device, stereoFrames.data(), static_cast<ALCsizei>(stereoFrames.size() / 2));
  return true;
}

std::size_t OpenAlAudioDevice::BufferCount() const { return impl_->buffers.size(); }

}  // namespace engine
