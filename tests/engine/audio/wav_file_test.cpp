#include "engine/audio/wav_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "audio_test_support.h"

namespace engine {
namespace {

std::uint32_t U32At(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t U16At(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
std::string TagAt(const std::vector<std::uint8_t>& b, std::size_t at) {
  return std::string(reinterpret_cast<const char*>(&b[at]), 4);
}

struct HeaderCase {
  int sampleRate;
  int channels;
  std::size_t frames;
};

class WavHeader : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(WavHeader, DescribesSixteenBitPcmOfTheClip) {
  const HeaderCase& c = GetParam();
  auto clip = AudioClip::FromFloat("c", c.sampleRate, c.channels, std::vector<float>(c.frames * c.channels, 0.25f));
  const std::vector<std::uint8_t> wav = EncodeWav(*clip);
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(c.frames * c.channels * 2);
  ASSERT_EQ(wav.size(), 44u + dataBytes);
  EXPECT_EQ(TagAt(wav, 0), "RIFF");
  EXPECT_EQ(U32At(wav, 4), 36u + dataBytes);
  EXPECT_EQ(TagAt(wav, 8), "WAVE");
  EXPECT_EQ(TagAt(wav, 12), "fmt ");
  EXPECT_EQ(U32At(wav, 16), 16u);
  EXPECT_EQ(U16At(wav, 20), 1u);  // PCM
  EXPECT_EQ(U16At(wav, 22), c.channels);
  EXPECT_EQ(U32At(wav, 24), static_cast<std::uint32_t>(c.sampleRate));
  EXPECT_EQ(U32At(wav, 28), static_cast<std::uint32_t>(c.sampleRate * c.channels * 2));
  EXPECT_EQ(U16At(wav, 32), c.channels * 2);
  EXPECT_EQ(U16At(wav, 34), 16u);
  EXPECT_EQ(TagAt(wav, 36), "data");
  EXPECT_EQ(U32At(wav, 40), dataBytes);
}

INSTANTIATE_TEST_SUITE_P(Layouts, WavHeader,
                         ::testing::Values(HeaderCase{44100, 1, 100}, HeaderCase{22050, 2, 37},
                                           HeaderCase{8000, 1, 0}));

TEST(WavFile, SamplesFollowTheHeaderLittleEndian) {
  auto clip = AudioClip::FromInt16("c", 8000, 2, {1, -2, 0x1234, -32768});
  const std::vector<std::uint8_t> wav = EncodeWav(*clip);
  const std::vector<std::uint8_t> data(wav.begin() + 44, wav.end());
  EXPECT_EQ(data, (std::vector<std::uint8_t>{0x01, 0x00, 0xfe, 0xff, 0x34, 0x12, 0x00, 0x80}));
}

TEST(WavFile, WritesTheEncodedBytesAndCreatesTheFolder) {
  const auto dir = std::filesystem::path(::testing::TempDir()) / "wav_file_test" / "nested";
  std::filesystem::remove_all(dir.parent_path());
  auto clip = testing::ToneClip(0.1f);
  ASSERT_TRUE(WriteWav(dir / "tone.wav", *clip));
  std::ifstream in(dir / "tone.wav", std::ios::binary);
  const std::vector<std::uint8_t> written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(written, EncodeWav(*clip));
  std::filesystem::remove_all(dir.parent_path());
}

TEST(WavFile, ReportsAPathThatCannotBeWritten) {
  const auto blocker = std::filesystem::path(::testing::TempDir()) / "wav_file_blocker";
  std::ofstream(blocker) << "a file where a folder is expected";
  testing::LogCapture log;
  EXPECT_FALSE(WriteWav(blocker / "tone.wav", *testing::ToneClip(0.1f)));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  std::filesystem::remove(blocker);
}

}  // namespace
}  // namespace engine
