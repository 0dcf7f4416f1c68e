#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace engine::testing {

// A mono float clip of the given length holding a sine tone.
inline std::shared_ptr<const AudioClip> ToneClip(float seconds, float hz = 440.0f, int sampleRate = 8000) {
  const auto frames = static_cast<std::size_t>(std::lround(seconds * static_cast<float>(sampleRate)));
  std::vector<float> samples(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    samples[i] = 0.5f * std::sin(6.2831853f * hz * static_cast<float>(i) / static_cast<float>(sampleRate));
  }
  return AudioClip::FromFloat("tone", sampleRate, 1, std::move(samples));
}

// Collects the log lines written while it exists.
class LogCapture {
 public:
  LogCapture() {
    previous_ = Log::SetSink([this](LogLevel level, std::string_view text) {
      lines.push_back({level, std::string(text)});
    });
  }
  ~LogCapture() { Log::SetSink(std::move(previous_)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  int Count(LogLevel level) const {
    int n = 0;
    for (const auto& line : lines) n += line.level == level ? 1 : 0;
    return n;
  }

  struct Line {
    LogLevel level;
    std::string text;
  };
  std::vector<Line> lines;

 private:
  Log::Sink previous_;
};

}  // namespace engine::testing
