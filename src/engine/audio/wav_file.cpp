#include "engine/audio/wav_file.h"

#include <fstream>
#include <string_view>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace {

class LittleEndianWriter {
 public:
  explicit LittleEndianWriter(std::vector<std::uint8_t>& out) : out_(out) {}
  void Tag(std::string_view tag) {
    for (char c : tag) out_.push_back(static_cast<std::uint8_t>(c));
  }
  void U16(std::uint16_t v) {
    out_.push_back(static_cast<std::uint8_t>(v & 0xff));
    out_.push_back(static_cast<std::uint8_t>(v >> 8));
  }
  void U32(std::uint32_t v) {
    U16(static_cast<std::uint16_t>(v & 0xffff));
    U16(static_cast<std::uint16_t>(v >> 16));
  }

 private:
  std::vector<std::uint8_t>& out_;
};

}  // namespace

std::vector<std::uint8_t> EncodeWav(const AudioClip& clip) {
  constexpr std::uint16_t kPcm = 1;
  constexpr std::uint16_t kBitsPerSample = 16;
  const std::vector<std::int16_t> samples = clip.ToInt16();
  const auto channels = static_cast<std::uint16_t>(clip.Channels());
  const auto rate = static_cast<std::uint32_t>(clip.SampleRate());
  const auto blockAlign = static_cast<std::uint16_t>(channels * kBitsPerSample / 8);
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));

  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  LittleEndianWriter w(out);
  w.Tag("RIFF");
  w.U32(36 + dataBytes);
  w.Tag("WAVE");
  w.Tag("fmt ");
  w.U32(16);
  w.U16(kPcm);
  w.U16(channels);
  w.U32(rate);
  w.U32(rate * blockAlign);
  w.U16(blockAlign);
  w.U16(kBitsPerSample);
  w.Tag("data");
  w.U32(dataBytes);
  for (std::int16_t s : samples) w.U16(static_cast<std::uint16_t>(s));
  return out;
}

bool WriteWav(const std::filesystem::path& path, const AudioClip& clip) {
  std::error_code error;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  const std::vector<std::uint8_t> bytes = EncodeWav(clip);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file) file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!file) {
    Log::Error("could not write the sound '{}' to {}", clip.Name(), path.string());
    return false;
  }
  return true;
}

}  // namespace engine
