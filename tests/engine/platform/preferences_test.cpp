#include "engine/platform/preferences.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/scratch_directory.h"

namespace engine {
namespace {

// Each test gets a store of its own in a fresh directory.
class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousSink_ = Log::SetSink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors_.emplace_back(line);
    });
    Preferences::SetDirectory(scratch_.Path());
  }
  void TearDown() override {
    Preferences::SetDirectory({});
    Log::SetSink(std::move(previousSink_));
  }

  std::filesystem::path File() const { return scratch_ / Preferences::kFileName; }
  void WriteFile(const std::string& text) { ASSERT_TRUE(files::WriteAtomic(File(), text)); }
  std::optional<std::string> Kept(int n) const {
    return files::ReadText(scratch_ / (std::string(Preferences::kFileName) + ".corrupt-" + std::to_string(n)));
  }

  ScratchDirectory scratch_;
  std::vector<std::string> errors_;
  Log::Sink previousSink_;
};

TEST_F(PreferencesTest, ValuesKeepTheirType) {
  Preferences::SetInt("count", 3);
  Preferences::SetFloat("travel", 0.24f);
  Preferences::SetString("plate0", "34 ABC 12");

  EXPECT_EQ(Preferences::GetInt("count"), 3);
  EXPECT_EQ(Preferences::GetFloat("count", 7.5f), 7.5f);
  EXPECT_EQ(Preferences::GetString("count", "none"), "none");

  EXPECT_EQ(Preferences::GetFloat("travel"), 0.24f);
  EXPECT_EQ(Preferences::GetInt("travel", 9), 9);
  EXPECT_EQ(Preferences::GetString("travel"), "");

  EXPECT_EQ(Preferences::GetString("plate0"), "34 ABC 12");
  EXPECT_EQ(Preferences::GetInt("plate0", -1), -1);

  // Storing another type replaces value and type.
  Preferences::SetString("count", "three");
  EXPECT_EQ(Preferences::GetInt("count", 0), 0);
  EXPECT_EQ(Preferences::GetString("count"), "three");
}

TEST_F(PreferencesTest, AbsentKeysGiveTheDefaults) {
  EXPECT_FALSE(Preferences::HasKey("music"));
  EXPECT_EQ(Preferences::GetInt("music"), 0);
  EXPECT_EQ(Preferences::GetInt("music", 1), 1);
  EXPECT_EQ(Preferences::GetFloat("sf0"), 0.0f);
  EXPECT_EQ(Preferences::GetFloat("sf0", 0.24f), 0.24f);
  EXPECT_EQ(Preferences::GetString("windowText0"), "");
  EXPECT_EQ(Preferences::GetString("windowText0", "x"), "x");
  // Reading creates nothing.
  EXPECT_FALSE(Preferences::HasKey("music"));
  EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(PreferencesTest, HasKeyDeleteKeyAndDeleteAllPersist) {
  Preferences::SetInt("firstCar", 1);
  Preferences::SetFloat("cb0", 0.0f);
  Preferences::SetString("plate0", "");
  EXPECT_TRUE(Preferences::HasKey("firstCar"));
  EXPECT_TRUE(Preferences::HasKey("cb0"));
  EXPECT_TRUE(Preferences::HasKey("plate0"));

  Preferences::DeleteKey("firstCar");
  Preferences::DeleteKey("never-set");
  Preferences::Reload();
  EXPECT_FALSE(Preferences::HasKey("firstCar"));
  EXPECT_TRUE(Preferences::HasKey("cb0"));
  EXPECT_TRUE(Preferences::HasKey("plate0"));

  Preferences::DeleteAll();
  Preferences::Reload();
  EXPECT_FALSE(Preferences::HasKey("cb0"));
  EXPECT_FALSE(Preferences::HasKey("plate0"));
  EXPECT_TRUE(errors_.empty());
}

TEST_F(PreferencesTest, EveryChangeIsOnDiskAtOnce) {
  Preferences::SetInt("language", 1);
  Preferences::SetInt("control", 2);
  Preferences::SetFloat("sb1", -0.5f);
  Preferences::SetString("windowText1", "Türkçe \"quoted\" \\ text");
  Preferences::SetInt("language", 0);

  // The file alone, read by another store, holds all of it.
  auto json = nlohmann::json::parse(files::ReadText(File()).value_or("null"), nullptr, false);
  ASSERT_TRUE(json.is_object());
  EXPECT_EQ(json["int"]["language"], 0);
  EXPECT_EQ(json["float"]["sb1"], -0.5);
  EXPECT_EQ(json["string"]["windowText1"], "Türkçe \"quoted\" \\ text");

  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("language", 5), 0);
  EXPECT_EQ(Preferences::GetInt("control"), 2);
  EXPECT_EQ(Preferences::GetFloat("sb1"), -0.5f);
  EXPECT_EQ(Preferences::GetString("windowText1"), "Türkçe \"quoted\" \\ text");
  EXPECT_TRUE(Preferences::Save());
}

TEST_F(PreferencesTest, EachDirectoryHasItsOwnStore) {
  ScratchDirectory other;
  Preferences::SetInt("quality", 2);
  Preferences::SetDirectory(other.Path());
  EXPECT_FALSE(Preferences::HasKey("quality"));
  EXPECT_EQ(Preferences::FilePath(), other / Preferences::kFileName);
  Preferences::SetInt("quality", 1);

  Preferences::SetDirectory(scratch_.Path());
  EXPECT_EQ(Preferences::GetInt("quality"), 2);
}

TEST_F(PreferencesTest, FloatsReadBackBitExact) {
  const float values[] = {
      0.24f,
      0.1f,
      1.0f / 3.0f,
      -0.0f,
      16777217.0f,
      123456.789f,
      3.4028235e38f,
      std::numeric_limits<float>::min(),
      std::numeric_limits<float>::denorm_min(),
      std::numeric_limits<float>::epsilon(),
      std::nextafter(1.0f, 2.0f),
      -std::numeric_limits<float>::max(),
      std::numeric_limits<float>::infinity(),
      -std::numeric_limits<float>::infinity(),
      std::numeric_limits<float>::quiet_NaN(),
  };
  std::vector<float> all(std::begin(values), std::end(values));
  // Plus finite bit patterns spread over every exponent.
  std::uint32_t bits = 12345;
  while (all.size() < 300) {
    bits = bits * 1664525u + 1013904223u;
    float f = std::bit_cast<float>(bits);
    if (std::isfinite(f)) all.push_back(f);
  }
  for (std::size_t i = 0; i < all.size(); ++i) Preferences::SetFloat("f" + std::to_string(i), all[i]);
  Preferences::Reload();
  for (std::size_t i = 0; i < all.size(); ++i) {
    float read = Preferences::GetFloat("f" + std::to_string(i), 42.0f);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(all[i])) << all[i];
  }
  // Short decimals stay short in the file.
  auto json = nlohmann::json::parse(files::ReadText(File()).value_or("null"), nullptr, false);
  EXPECT_EQ(json["float"]["f0"].dump(), "0.24");
}

TEST_F(PreferencesTest, IntsKeepTheirFullRange) {
  Preferences::SetInt("min", std::numeric_limits<int>::min());
  Preferences::SetInt("max", std::numeric_limits<int>::max());
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(Preferences::GetInt("max"), std::numeric_limits<int>::max());
}

TEST_F(PreferencesTest, UnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
  const std::string damaged[] = {
      "",
      "{\"int\": {\"music\": 0",
      "\xef\xbb\xbf garbage",
      "[1, 2, 3]",
      "\"just text\"",
  };
  int n = 0;
  for (const auto& text : damaged) {
    WriteFile(text);
    errors_.clear();
    Preferences::Reload();
    ++n;
    EXPECT_EQ(Preferences::GetInt("music", 1), 1) << text;
    EXPECT_EQ(errors_.size(), 1u) << text;
    EXPECT_EQ(Kept(n), text) << "earlier copies are not overwritten";
    EXPECT_FALSE(std::filesystem::exists(File())) << text;
  }
  // The store works on: a change writes a fresh file.
  Preferences::SetInt("music", 0);
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("music", 1), 0);
  EXPECT_EQ(Kept(1), "");
}

TEST_F(PreferencesTest, BadEntriesAreDroppedAndTheRestKept) {
  const std::string text = R"({
    "int": {"music": 0, "sfx": "off", "big": 3000000000, "frac": 1.5, "control": 2},
    "float": {"sf0": 0.3, "whole": 1, "huge": 1e300, "word": "fast"},
    "string": {"plate0": "06 XY 99", "number": 5, "control": "again"},
    "colour": {"x": 1}
  })";
  WriteFile(text);
  Preferences::Reload();
  EXPECT_EQ(errors_.size(), 1u);
  EXPECT_EQ(Kept(1), text);

  auto check = [] {
    EXPECT_EQ(Preferences::GetInt("music", 1), 0);
    EXPECT_EQ(Preferences::GetInt("control"), 2);
    EXPECT_EQ(Preferences::GetFloat("sf0"), 0.3f);
    EXPECT_EQ(Preferences::GetFloat("whole"), 1.0f);
    EXPECT_EQ(Preferences::GetString("plate0"), "06 XY 99");
    for (const char* key : {"sfx", "big", "frac", "huge", "word", "number", "x"}) {
      EXPECT_FALSE(Preferences::HasKey(key)) << key;
    }
  };
  check();
  // The readable part was written back, so it survives the next start without further errors.
  errors_.clear();
  Preferences::Reload();
  check();
  EXPECT_TRUE(errors_.empty());
}

TEST_F(PreferencesTest, FailedWriteIsRetriedBySave) {
  // A plain file where the store's directory should be makes every write fail.
  auto blocked = scratch_ / "blocked";
  ASSERT_TRUE(files::WriteAtomic(blocked, "not a directory"));
  Preferences::SetDirectory(blocked);
  Preferences::SetInt("rate", 1);
  EXPECT_FALSE(errors_.empty());
  EXPECT_EQ(Preferences::GetInt("rate"), 1);
  EXPECT_FALSE(Preferences::Save());

  std::filesystem::remove(blocked);
  EXPECT_TRUE(Preferences::Save());
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("rate"), 1);
}

}  // namespace
}  // namespace engine
