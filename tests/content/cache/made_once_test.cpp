#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

#include "content/cache/cached_art.h"
#include "content/cache/made_once.h"
#include "content/theme/symbol_painter.h"
#include "engine/platform/files.h"

namespace content::cache {
namespace {

namespace fs = std::filesystem;

class MadeOnceTest : public testing::Test {
 protected:
  void SetUp() override {
    directory = fs::temp_directory_path() / ("made_once_test." + std::to_string(::getpid()));
    fs::remove_all(directory);
    UseDirectory(directory);
  }
  void TearDown() override {
    UseDirectory({});
    fs::remove_all(directory);
  }

  // A picture that shows where each pixel is, and how often it was painted.
  engine::Image Paint() {
    ++paints;
    engine::Image image(7, 5);
    for (int y = 0; y < 5; ++y) {
      for (int x = 0; x < 7; ++x) image.Set(x, y, {static_cast<std::uint8_t>(x * 30), static_cast<std::uint8_t>(y * 50), 9, 200});
    }
    return image;
  }
  engine::Image Get() {
    return PaintOnce("test-picture", [this] { return Paint(); });
  }

  std::string Bytes() { return *engine::files::ReadText(FileFor("test-picture")); }
  void Store(const std::string& bytes) {
    std::ofstream(FileFor("test-picture"), std::ios::binary | std::ios::trunc) << bytes;
  }

  fs::path directory;
  int paints = 0;
};

TEST_F(MadeOnceTest, AMissingCacheIsMadeOnceAndReadBackExactly) {
  const engine::Image first = Get();
  EXPECT_EQ(paints, 1);
  EXPECT_TRUE(fs::exists(FileFor("test-picture")));
  const engine::Image again = Get();
  EXPECT_EQ(paints, 1) << "the second start reads the file";
  ASSERT_EQ(again.Width(), first.Width());
  ASSERT_EQ(again.Height(), first.Height());
  EXPECT_TRUE(std::equal(first.Pixels().begin(), first.Pixels().end(), again.Pixels().begin()));
}

TEST_F(MadeOnceTest, ABrokenCacheFileIsMadeAgainSilentlyAndRewritten) {
  Get();
  const std::string good = Bytes();
  ASSERT_GT(good.size(), 40u);
  struct Case {
    const char* name;
    std::function<void(std::string&)> damage;
  };
  const Case cases[] = {
      {"a payload byte changed", [](std::string& b) { b[b.size() - 3] ^= 0x10; }},
      {"cut short", [](std::string& b) { b.resize(b.size() - 10); }},
      {"only half the header", [](std::string& b) { b.resize(12); }},
      {"empty", [](std::string& b) { b.clear(); }},
      {"bytes after the payload", [](std::string& b) { b += "xyz"; }},
      {"another version of the code", [](std::string& b) { b.replace(8, 1, 1, static_cast<char>(b[8] ^ 0x01)); }},
      {"not a cache file", [](std::string& b) { b.assign(b.size(), 'q'); }},
      {"a size beyond the file", [](std::string& b) { b.replace(16, 1, 1, '\x7f'); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string damaged = good;
    c.damage(damaged);
    Store(damaged);
    paints = 0;
    const engine::Image image = Get();
    EXPECT_EQ(paints, 1) << "made again";
    EXPECT_EQ(image.Width(), 7);
    EXPECT_EQ(image.At(6, 4), (engine::Rgba8{180, 200, 9, 200}));
    EXPECT_EQ(Bytes(), good) << "and written again whole";
  }
}

TEST_F(MadeOnceTest, WithoutADirectoryEverythingIsMadeAndNothingWritten) {
  UseDirectory({});
  Get();
  Get();
  EXPECT_EQ(paints, 2);
  EXPECT_FALSE(fs::exists(directory));
}

TEST_F(MadeOnceTest, PicturesNumbersAndClipsComeBackAsTheyWereMade) {
  int made = 0;
  auto picture = [&] {
    ++made;
    return PaintedPicture{theme::PaintCircle(32), {1.5f, 2, 3, 4, 0, 0, 0.25f, 8}};
  };
  const PaintedPicture painted = PaintPictureOnce("test-circle", picture);
  const PaintedPicture read = PaintPictureOnce("test-circle", picture);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(read.numbers, painted.numbers);
  EXPECT_TRUE(std::equal(painted.image.Pixels().begin(), painted.image.Pixels().end(), read.image.Pixels().begin()));

  auto floatClip = [&] {
    ++made;
    return engine::AudioClip::FromFloat("tone", 22050, 2, {0.0f, -0.5f, 0.25f, 1.0f});
  };
  auto intClip = [&] {
    ++made;
    return engine::AudioClip::FromInt16("click", 44100, 1, {0, 300, -32768, 32767, 5});
  };
  made = 0;
  SynthesiseOnce("test-tone", floatClip);
  SynthesiseOnce("test-click", intClip);
  const Clip tone = SynthesiseOnce("test-tone", floatClip);
  const Clip click = SynthesiseOnce("test-click", intClip);
  EXPECT_EQ(made, 2);
  ASSERT_TRUE(tone && click);
  EXPECT_EQ(tone->Name(), "tone");
  EXPECT_EQ(tone->SampleRate(), 22050);
  EXPECT_EQ(tone->Channels(), 2);
  EXPECT_EQ(std::vector<float>(tone->FloatSamples().begin(), tone->FloatSamples().end()),
            (std::vector<float>{0.0f, -0.5f, 0.25f, 1.0f}));
  EXPECT_EQ(click->Format(), engine::SampleFormat::Int16);
  EXPECT_EQ(std::vector<std::int16_t>(click->Int16Samples().begin(), click->Int16Samples().end()),
            (std::vector<std::int16_t>{0, 300, -32768, 32767, 5}));
}

TEST_F(MadeOnceTest, NamesThatCouldLeaveTheDirectoryAreNotKept) {
  int made = 0;
  for (int i = 0; i < 2; ++i) {
    PaintOnce("../escape", [&] {
      ++made;
      return engine::Image(1, 1);
    });
  }
  EXPECT_EQ(made, 2);
  EXPECT_FALSE(fs::exists(directory.parent_path() / "escape.bin"));
}

}  // namespace
}  // namespace content::cache
