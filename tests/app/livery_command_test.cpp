/*
 * Runs the livery import and export command in-process and judges it by its exit code, its printed
 * text and the files it leaves on disk. The fixture points the data directory into a scratch
 * folder for each test, so the stored livery and its baked texture are written there. The refusal
 * table first imports the good example, then compares both files with that state after every bad
 * input. Across the cases 0 is success, 2 a refused import or wrong words, and 1 an export that
 * could not be done.
 */
#include "app/livery_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "app/command_line.h"
#include "engine/platform/culture.h"
#include "engine/platform/data_directory.h"
#include "engine/platform/files.h"
#include "engine/platform/png.h"
#include "game/decals/decals_controller.h"

namespace {

namespace fs = std::filesystem;
using game::DecalsController;

const fs::path kExample = fs::path(MARVEK_SOURCE_DIR) / "tests/scripts/livery_flames.txt";

class LiveryCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name and the process id keep tests that run side by side out of each other's
    // folder.
    dir = fs::temp_directory_path() /
          ("marvek-livery-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
           std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The data folder sits one level below dir, so what the command stores stays apart from the
    // files a test writes itself; the file count in OnlyTheNamedFileIsOpened depends on this.
    engine::DataDirectory::Set(dir / "data");
  }
  void TearDown() override {
    engine::DataDirectory::Set({});
    fs::remove_all(dir);
  }
  int Run(std::vector<std::string> words) {
    // Drops the text of the previous call, so out and err hold just this run's output.
    out.str("");
    err.str("");
    return app::RunLiveryCommand(words, out, err);
  }
  fs::path Write(const std::string& name, const std::string& text) {
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before its path is returned. Binary mode keeps bytes such as \r\n as given.
    std::ofstream(dir / name, std::ios::binary) << text;
    return dir / name;
  }
  static std::string Example() { return engine::files::ReadText(kExample).value_or(""); }
  static std::string Stored() { return engine::files::ReadText(DecalsController::ConfigurationFile()).value_or(""); }
  static std::string Baked() {
    return engine::files::ReadText(DecalsController::TextureFile()).value_or("");
  }

  fs::path dir;
  std::ostringstream out, err;
};

TEST_F(LiveryCommandTest, ImportStoresTheLiveryAndItsBakeAndExportGivesItBack) {
  ASSERT_EQ(Run({"import", kExample.string()}), 0) << err.str();
  EXPECT_EQ(out.str(), "imported 5 decals from " + kExample.string() + "\n");
  EXPECT_EQ(Stored(), Example());
  std::optional<engine::Image> baked = engine::LoadPng(DecalsController::TextureFile());
  ASSERT_TRUE(baked);
  EXPECT_EQ(baked->Width(), 1024);
  EXPECT_GT(baked->At(300, 120).a, 200) << "the left side's flames";
  EXPECT_EQ(baked->At(300, 600).a, 0);

  const fs::path copy = dir / "copy.txt";
  ASSERT_EQ(Run({"export", copy.string()}), 0) << err.str();
  EXPECT_EQ(engine::files::ReadText(copy), Example());
}

TEST_F(LiveryCommandTest, ALiveryWrittenWithDecimalCommasImportsUnderAnyCulture) {
  std::string turkish = Example();
  for (char& c : turkish) {
    if (c == '.') c = ',';
  }
  const fs::path file = Write("turkish.txt", turkish);
  // English writes a decimal dot while the file uses commas, so the import has to accept a
  // separator other than the current one. Stored() matching the dotted example shows that the
  // numbers are written anew, not copied.
  engine::ScopedCulture english(engine::Culture::English());
  ASSERT_EQ(Run({"import", file.string()}), 0) << err.str();
  EXPECT_EQ(Stored(), Example()) << "stored in the current culture";
}

TEST_F(LiveryCommandTest, ABadFileIsRefusedWithOneLineAndTheStoredLiveryStays) {
  ASSERT_EQ(Run({"import", kExample.string()}), 0) << err.str();
  const std::string storedBefore = Stored(), bakedBefore = Baked();
  auto replaced = [&](std::string find, std::string with) {
    std::string text = Example();
    // Changes just the first match, which fixes the line number each case expects. A pattern that
    // the example lacks would make find return npos and replace throw std::out_of_range.
    text.replace(text.find(find), find.size(), with);
    return text;
  };
  struct Case {
    const char* what;
    std::string text;
    const char* says;
  };
  const std::vector<Case> cases = {
      {"an unknown category", replaced("g=3", "g=9"), "line 11: layer 2 of area 0 has no category 9"},
      {"an unknown image", replaced("s=7", "s=40"), "line 18: layer 2 of area 0 has no image 40"},
      {"too few areas", replaced("a=3", "a=2"), "line 1: the area count is 2, not 3"},
      {"a count that does not match", replaced("l=1\n", "l=2\n"), "line 28: expected \"g=\" (the category of layer 2 of area 1), found \"l=2\""},
      {"more layers than an area takes", replaced("l=1\n", "l=11\n"), "line 19: the layer count of area 1 is 11"},
      {"lines left over", Example() + "g=0\n", "line 45: more lines than the counts call for"},
      {"a colour out of range", replaced("c=0.100", "c=1.100"), "line 25: the colour of layer 1 of area 1 is 1.1, outside 0 to 1"},
      {"a size out of range", replaced("w=0.56", "w=56"), "line 6: the width of layer 1 of area 0 is 56"},
      {"a mirroring of 2", replaced("f=1", "f=2"), "line 35: the mirroring of layer 1 of area 2 is 2"},
      {"a number under neither separator", replaced("r=90", "r=9O"), "line 22: the rotation of layer 1 of area 1 is not a number"},
      {"not a livery at all", "\x89PNG\r\n", "line 1: expected \"a=\""},
  };
  for (const Case& c : cases) {
    const fs::path file = Write("bad.txt", c.text);
    EXPECT_EQ(Run({"import", file.string()}), 2) << c.what;
    EXPECT_EQ(err.str().find("marvek livery import: " + file.string() + ": " + c.says), 0u) << c.what << ": " << err.str();
    EXPECT_NE(err.str().find("; the stored livery is unchanged\n"), std::string::npos) << c.what;
    // str() returns a new copy on each call, so begin and end have to come from one named string.
    const std::string said = err.str();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.what;
    EXPECT_EQ(Stored(), storedBefore) << c.what;
    EXPECT_EQ(Baked(), bakedBefore) << c.what;
  }
}

TEST_F(LiveryCommandTest, OnlyTheNamedFileIsOpened) {
  EXPECT_EQ(Run({"import", (dir / "missing.txt").string()}), 2);
  EXPECT_NE(err.str().find("there is no such file"), std::string::npos) << err.str();
  EXPECT_EQ(Run({"import", dir.string()}), 2);
  EXPECT_NE(err.str().find("it is not a file"), std::string::npos) << err.str();
  EXPECT_EQ(Run({"import", Write("huge.txt", std::string(2u << 20, 'a')).string()}), 2);
  EXPECT_NE(err.str().find("far larger"), std::string::npos) << err.str();
  // None of the three refused imports may have stored anything; the export below needs that to
  // find no livery.
  EXPECT_FALSE(fs::exists(DecalsController::ConfigurationFile()));

  EXPECT_EQ(Run({"export", (dir / "out.txt").string()}), 1) << "nothing stored yet";
  EXPECT_NE(err.str().find("no livery is stored"), std::string::npos) << err.str();
  ASSERT_EQ(Run({"import", kExample.string()}), 0);
  EXPECT_EQ(Run({"export", (dir / "no-such-folder" / "out.txt").string()}), 1) << "folders are not made";
  EXPECT_FALSE(fs::exists(dir / "no-such-folder"));
  int files = 0;
  // The iterator does not descend, so the data folder counts as one entry whatever it holds.
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir)) ++files;
  EXPECT_EQ(files, 2) << "the data folder and huge.txt: no temporary or other file beside the named one";
}

TEST_F(LiveryCommandTest, TheCommandLineTakesLiveryWords) {
  auto parsed = app::ParseCommandLine({"livery", "export", "x.txt", "--data-dir", "d"});
  ASSERT_TRUE(parsed.options);
  // The option and its value are taken out wherever they stand, leaving the livery words in order.
  EXPECT_EQ(parsed.options->liveryCommand, (std::vector<std::string>{"export", "x.txt"}));
  EXPECT_EQ(parsed.options->dataDir, "d");
  EXPECT_FALSE(app::ParseCommandLine({"livery"}).options);
  EXPECT_EQ(Run({"export"}), 2);
  EXPECT_EQ(Run({"paint", "x"}), 2);
  EXPECT_NE(app::UsageText().find("marvek livery import FILE"), std::string::npos);
}

}  // namespace
