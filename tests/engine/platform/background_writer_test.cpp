#include "engine/platform/background_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/files.h"
#include "engine/platform/scratch_directory.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

std::string ContentOf(const fs::path& path) { return files::ReadText(path).value_or("<missing>"); }

// Writes land in the order they were handed over: the newest content of a file always wins,
// even when writes to other files sit between the old and the new one.
TEST(BackgroundWriter, KeepsTheOrderOfWrites) {
  ScratchDirectory dir;
  BackgroundWriter writer;
  for (int round = 0; round < 200; ++round) {
    writer.Write(dir / "gd", "old " + std::to_string(round));
    writer.Write(dir / "cd", "cars " + std::to_string(round));
    writer.Write(dir / "gd", "new " + std::to_string(round));
  }
  writer.Flush();
  EXPECT_EQ(writer.Pending(), 0u);
  EXPECT_EQ(ContentOf(dir / "gd"), "new 199");
  EXPECT_EQ(ContentOf(dir / "cd"), "cars 199");
  auto outcomes = writer.TakeOutcomes();
  ASSERT_FALSE(outcomes.empty());
  EXPECT_EQ(outcomes.back().path, dir / "gd");
  for (const auto& outcome : outcomes) EXPECT_TRUE(outcome.ok()) << outcome.error;
  EXPECT_TRUE(writer.TakeOutcomes().empty());
}

TEST(BackgroundWriter, AFailedWriteIsReportedAndTheOthersGoOn) {
  ScratchDirectory dir;
  fs::create_directories(dir / "gd");  // a folder where the file belongs
  BackgroundWriter writer;
  writer.Write(dir / "gd", "progress");
  writer.Write(dir / "cd", "cars");
  writer.Flush();
  auto outcomes = writer.TakeOutcomes();
  ASSERT_EQ(outcomes.size(), 2u);
  EXPECT_FALSE(outcomes[0].ok());
  EXPECT_THAT(outcomes[0].error, HasSubstr((dir / "gd").string()));
  EXPECT_TRUE(outcomes[1].ok());
  EXPECT_EQ(ContentOf(dir / "cd"), "cars");
  EXPECT_TRUE(fs::is_directory(dir / "gd"));
}

// A writer that goes away (the process exits) finishes what it was handed first.
TEST(BackgroundWriter, FinishesEveryQueuedWriteBeforeItStops) {
  ScratchDirectory dir;
  {
    BackgroundWriter writer;
    for (int k = 0; k < 30; ++k) writer.Write(dir / ("f" + std::to_string(k)), std::string(10000, 'a' + k % 26));
  }
  for (int k = 0; k < 30; ++k) EXPECT_EQ(ContentOf(dir / ("f" + std::to_string(k))), std::string(10000, 'a' + k % 26));
}

}  // namespace
}  // namespace engine
