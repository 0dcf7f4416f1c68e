#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

// The clip as a RIFF/WAVE file: 16-bit PCM at the clip's rate and channel count (float clips
// are converted). Used to listen to generated sounds outside the game.
std::vector<std::uint8_t> EncodeWav(const AudioClip& clip);

// Writes EncodeWav(clip) to path, creating missing parent directories. Returns false and logs
// an error when the file cannot be written.
bool WriteWav(const std::filesystem::path& path, const AudioClip& clip);

}  // namespace engine
