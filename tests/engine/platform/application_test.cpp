#include "engine/platform/application.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/data_directory.h"
#include "engine/platform/files.h"
#include "engine/platform/link_opener.h"
#include "engine/platform/scratch_directory.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// Sets environment variables for one test and puts the old values back afterwards. A variable
// mapped to nullopt is unset.
class ScopedEnvironment {
 public:
  explicit ScopedEnvironment(const std::map<std::string, std::optional<std::string>>& values) {
    for (const auto& [name, value] : values) {
      const char* old = std::getenv(name.c_str());
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
      Apply(name, value);
    }
  }
  ~ScopedEnvironment() {
    for (const auto& [name, value] : saved_) Apply(name, value);
  }

 private:
  static void Apply(const std::string& name, const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name.c_str(), value->c_str(), 1);
    } else {
      ::unsetenv(name.c_str());
    }
  }
  std::map<std::string, std::optional<std::string>> saved_;
};

// Collects the error lines logged while it lives.
class ErrorLog {
 public:
  ErrorLog() {
    previous_ = Log::SetSink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) lines.emplace_back(line);
    });
  }
  ~ErrorLog() { Log::SetSink(std::move(previous_)); }
  std::vector<std::string> lines;

 private:
  Log::Sink previous_;
};

// ---------------------------------------------------------------------------------------------
// Data directory

struct DataDirectoryCase {
  std::optional<std::string> xdgDataHome;
  std::optional<std::string> home;
  std::string expected;
};

TEST(DataDirectoryTest, ResolvesFromTheEnvironment) {
  const DataDirectoryCase cases[] = {
      {"/xdg/data", "/home/ada", "/xdg/data/marvek"},
      {std::nullopt, "/home/ada", "/home/ada/.local/share/marvek"},
      {"", "/home/ada", "/home/ada/.local/share/marvek"},
      // A relative XDG_DATA_HOME is invalid by the base directory rules and ignored.
      {"relative/data", "/home/ada", "/home/ada/.local/share/marvek"},
      {"/xdg/data", std::nullopt, "/xdg/data/marvek"},
  };
  for (const auto& c : cases) {
    ScopedEnvironment env({{"XDG_DATA_HOME", c.xdgDataHome}, {"HOME", c.home}});
    EXPECT_EQ(DataDirectory::FromEnvironment(), c.expected)
        << "XDG_DATA_HOME=" << c.xdgDataHome.value_or("(unset)") << " HOME=" << c.home.value_or("(unset)");
  }
}

TEST(DataDirectoryTest, OverrideWinsAndEverythingIsCreatedOnDemand) {
  ScratchDirectory scratch;
  ScopedEnvironment env({{"XDG_DATA_HOME", (scratch / "xdg").string()}});

  DataDirectory::Set(scratch / "chosen" / "nested");
  EXPECT_FALSE(std::filesystem::exists(scratch / "chosen"));
  EXPECT_EQ(DataDirectory::Get(), scratch / "chosen" / "nested");
  EXPECT_TRUE(std::filesystem::is_directory(scratch / "chosen" / "nested"));

  // Removed while running: the next use creates it again.
  std::filesystem::remove_all(scratch / "chosen");
  DataDirectory::Get();
  EXPECT_TRUE(std::filesystem::is_directory(scratch / "chosen" / "nested"));

  DataDirectory::Set({});
  EXPECT_EQ(DataDirectory::Get(), scratch / "xdg" / "marvek");
  EXPECT_TRUE(std::filesystem::is_directory(scratch / "xdg" / "marvek"));
}

TEST(DataDirectoryTest, UncreatableDirectoryIsLoggedNotFatal) {
  ScratchDirectory scratch;
  ASSERT_TRUE(files::WriteAtomic(scratch / "plain-file", "x"));
  ErrorLog errors;
  DataDirectory::Set(scratch / "plain-file" / "data");
  EXPECT_EQ(DataDirectory::Get(), scratch / "plain-file" / "data");
  EXPECT_EQ(errors.lines.size(), 1u);
  DataDirectory::Set({});
}

// ---------------------------------------------------------------------------------------------
// System language

TEST(SystemLanguageTest, LocaleNamesMapToLanguages) {
  const std::pair<std::string, std::string> cases[] = {
      {"tr", "Turkish"},
      {"tr_TR.UTF-8", "Turkish"},
      {"TR_tr", "Turkish"},
      {"turkish", "Turkish"},
      {"en", "English"},
      {"en_US.UTF-8", "English"},
      {"en_GB@euro", "English"},
      {"de_DE.ISO-8859-1", "German"},
      {"pt-BR", "Portuguese"},
      {"nb_NO", "Norwegian"},
      {"sr@latin", "SerboCroatian"},
      {"zh", "Chinese"},
      {"zh_TW.UTF-8", "ChineseTraditional"},
      {"zh-Hant", "ChineseTraditional"},
      {"zh_CN", "ChineseSimplified"},
      {"xx_YY", "Unknown"},
      {"tra", "Unknown"},
      {"C", "Unknown"},
      {"", "Unknown"},
  };
  for (const auto& [locale, language] : cases) {
    EXPECT_EQ(Application::LanguageFromLocale(locale), language) << locale;
  }
}

struct LanguageEnvironmentCase {
  std::optional<std::string> language, lcAll, lcMessages, lang;
  std::string expected;
};

TEST(SystemLanguageTest, FirstVariableNamingALanguageDecides) {
  const std::nullopt_t unset = std::nullopt;
  const LanguageEnvironmentCase cases[] = {
      {"tr:en", "en_US.UTF-8", "en_US.UTF-8", "en_US.UTF-8", "Turkish"},
      {unset, "tr_TR.UTF-8", "en_US.UTF-8", "en_US.UTF-8", "Turkish"},
      {unset, unset, "en_GB.UTF-8", "tr_TR.UTF-8", "English"},
      {unset, unset, unset, "tr_TR.UTF-8", "Turkish"},
      {"", "", "", "en_US.UTF-8", "English"},
      // "C" and "POSIX" name no language, so a later variable that does is used.
      {unset, "C.UTF-8", unset, "tr_TR.UTF-8", "Turkish"},
      {"POSIX", unset, unset, "en_US", "English"},
      {unset, "C", unset, unset, "Unknown"},
      {unset, unset, unset, unset, "Unknown"},
      {unset, unset, unset, "fr_FR.UTF-8", "French"},
  };
  for (const auto& c : cases) {
    ScopedEnvironment env(
        {{"LANGUAGE", c.language}, {"LC_ALL", c.lcAll}, {"LC_MESSAGES", c.lcMessages}, {"LANG", c.lang}});
    EXPECT_EQ(Application::SystemLanguage(), c.expected)
        << "LANGUAGE=" << c.language.value_or("-") << " LC_ALL=" << c.lcAll.value_or("-")
        << " LC_MESSAGES=" << c.lcMessages.value_or("-") << " LANG=" << c.lang.value_or("-");
  }
}

// ---------------------------------------------------------------------------------------------
// Opening links

// Points the opener at a script that writes its argument count and arguments, one per line,
// to a file beside it.
class OpenURLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    script_ = scratch_ / "opener";
    std::ofstream(script_) << "#!/bin/sh\n"
                              "out=\"$(dirname \"$0\")/args\"\n"
                              "{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$out.tmp\"\n"
                              "mv \"$out.tmp\" \"$out\"\n";
    std::filesystem::permissions(script_, std::filesystem::perms::owner_all);
    LinkOpener::SetProgram(script_.string());
  }
  void TearDown() override {
    EXPECT_TRUE(LinkOpener::WaitForAll(30s));
    LinkOpener::SetProgram({});
  }

  // The recorded lines once every opener has been reaped; nothing when the script never ran.
  std::optional<std::string> RecordedArguments() {
    EXPECT_TRUE(LinkOpener::WaitForAll(30s));
    return files::ReadText(scratch_ / "args");
  }

  ScratchDirectory scratch_;
  std::filesystem::path script_;
};

TEST_F(OpenURLTest, PassesTheLinkAsTheOnlyArgumentWithoutAShell) {
  // Shell syntax in the link must reach the opener verbatim and run nothing.
  std::string url = "https://example.com/a?b=1&c=$(touch${IFS}" + (scratch_ / "pwned").string() + ");`id`|x'\"";
  ASSERT_TRUE(Application::OpenURL(url));
  EXPECT_EQ(RecordedArguments(), "1\n" + url + "\n");
  EXPECT_FALSE(std::filesystem::exists(scratch_ / "pwned"));

  // Reaped: no child of this process is left, not even a zombie.
  EXPECT_EQ(LinkOpener::RunningCount(), 0);
  errno = 0;
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

TEST_F(OpenURLTest, RefusesAnythingButHttpAndHttps) {
  const std::string refused[] = {
      "",
      "file:///etc/passwd",
      "javascript:alert(1)",
      "mailto:someone@example.com",
      "ftp://example.com/",
      "--help",
      "-e http://example.com",
      "/usr/bin/xterm",
      "http://",
      "https:/example.com",
      "https://exa mple.com",
      "https://example.com/\n--version",
      "https://example.com/\t",
      "https://example.com/\x7f",
      std::string("https://example.com/\0x", 22),
  };
  for (const auto& url : refused) {
    ErrorLog errors;
    EXPECT_FALSE(Application::OpenURL(url)) << url;
    EXPECT_EQ(errors.lines.size(), 1u) << url;
  }
  EXPECT_EQ(RecordedArguments(), std::nullopt);

  for (const char* url : {"http://example.com", "HTTPS://EXAMPLE.COM/Page?x=1#top", "hTtP://a"}) {
    EXPECT_TRUE(LinkOpener::IsOpenableUrl(url)) << url;
  }
}

TEST_F(OpenURLTest, MissingOpenerIsReportedAndLeavesNothingRunning) {
  LinkOpener::SetProgram((scratch_ / "no-such-opener").string());
  ErrorLog errors;
  EXPECT_FALSE(Application::OpenURL("https://example.com"));
  EXPECT_EQ(errors.lines.size(), 1u);
  EXPECT_EQ(LinkOpener::RunningCount(), 0);
}

TEST_F(OpenURLTest, EmptyProgramRestoresTheSystemOpener) {
  LinkOpener::SetProgram("");
  EXPECT_EQ(LinkOpener::Program(), "xdg-open");
}

// ---------------------------------------------------------------------------------------------
// Low memory

constexpr std::uint64_t kMiB = 1024 * 1024;

class LowMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application::ResetMemoryState();
    token_ = Application::SubscribeLowMemory([this] { ++notices_; });
  }
  void TearDown() override {
    Application::UnsubscribeLowMemory(token_);
    Application::ResetMemoryState();
  }

  Application::LowMemoryToken token_ = 0;
  int notices_ = 0;
};

TEST_F(LowMemoryTest, ParsesMemInfo) {
  const char* meminfo =
      "MemTotal:       16314584 kB\n"
      "MemFree:         1234567 kB\n"
      "MemAvailable:    8000000 kB\n"
      "Buffers:          100000 kB\n";
  auto memory = Application::ParseMemInfo(meminfo);
  ASSERT_TRUE(memory);
  EXPECT_EQ(memory->total, 16314584ull * 1024);
  EXPECT_EQ(memory->available, 8000000ull * 1024);

  EXPECT_FALSE(Application::ParseMemInfo("MemTotal: 100 kB\nMemFree: 50 kB\n"));
  EXPECT_FALSE(Application::ParseMemInfo("MemTotal: 100 kB\nMemAvailable: lots\n"));
  EXPECT_FALSE(Application::ParseMemInfo(""));

  // The real file has the figures this relies on.
  auto real = files::ReadText("/proc/meminfo");
  ASSERT_TRUE(real);
  auto system = Application::ParseMemInfo(*real);
  ASSERT_TRUE(system);
  EXPECT_GT(system->total, 0u);
  EXPECT_LE(system->available, system->total);
}

TEST_F(LowMemoryTest, ThresholdIsFivePercentButAtLeast100MiB) {
  EXPECT_EQ(Application::LowMemoryThreshold(16384 * kMiB), 16384 * kMiB / 20);
  EXPECT_EQ(Application::LowMemoryThreshold(1024 * kMiB), 100 * kMiB);
  EXPECT_EQ(Application::LowMemoryThreshold(0), 100 * kMiB);
}

TEST_F(LowMemoryTest, NotifiesOnceOnEnteringLowAndRearmsWithHysteresis) {
  // 1000 MiB total: low below 100 MiB, armed again above 125 MiB.
  struct Step {
    std::uint64_t availableMiB;
    bool fires;
  };
  const Step steps[] = {
      {500, false}, {100, false}, {99, true}, {50, false}, {110, false}, {90, false},
      {125, false}, {95, false},  {126, false}, {99, true}, {1000, false}, {10, true},
  };
  int expectedNotices = 0;
  for (const auto& step : steps) {
    bool fired = Application::CheckMemory({1000 * kMiB, step.availableMiB * kMiB});
    EXPECT_EQ(fired, step.fires) << step.availableMiB << " MiB";
    expectedNotices += step.fires ? 1 : 0;
    EXPECT_EQ(notices_, expectedNotices) << step.availableMiB << " MiB";
  }
}

TEST_F(LowMemoryTest, RaisingByHandReachesSubscribersAndLeavesTheDetectorAlone) {
  Application::RaiseLowMemory();
  Application::RaiseLowMemory();
  EXPECT_EQ(notices_, 2);
  EXPECT_TRUE(Application::CheckMemory({1000 * kMiB, 1 * kMiB}));
  EXPECT_EQ(notices_, 3);

  Application::UnsubscribeLowMemory(token_);
  Application::RaiseLowMemory();
  EXPECT_EQ(notices_, 3);
}

TEST_F(LowMemoryTest, HandlersMayChangeTheListWhileNotified) {
  std::vector<std::string> calls;
  Application::LowMemoryToken second = 0;
  Application::LowMemoryToken added = 0;
  Application::LowMemoryToken first = Application::SubscribeLowMemory([&] {
    calls.push_back("first");
    Application::UnsubscribeLowMemory(second);
    if (added == 0) added = Application::SubscribeLowMemory([&] { calls.push_back("added"); });
  });
  second = Application::SubscribeLowMemory([&] { calls.push_back("second"); });
  Application::LowMemoryToken self = 0;
  self = Application::SubscribeLowMemory([&] {
    calls.push_back("self");
    Application::UnsubscribeLowMemory(self);
  });

  Application::RaiseLowMemory();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "self"}));
  calls.clear();
  Application::RaiseLowMemory();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));

  Application::UnsubscribeLowMemory(first);
  Application::UnsubscribeLowMemory(added);
  EXPECT_NE(first, 0u);
  EXPECT_NE(first, second);
}

// ---------------------------------------------------------------------------------------------
// Frame rate, quitting, screen

TEST(ApplicationTest, FrameRateQuitAndScreenSize) {
  EXPECT_EQ(Application::TargetFrameRate(), Application::kUnlimitedFrameRate);
  Application::SetTargetFrameRate(30);
  EXPECT_EQ(Application::TargetFrameRate(), 30);
  Application::SetTargetFrameRate(0);
  EXPECT_EQ(Application::TargetFrameRate(), -1);

  EXPECT_FALSE(Application::IsQuitRequested());
  Application::Quit();
  EXPECT_TRUE(Application::IsQuitRequested());
  Application::ClearQuitRequest();
  EXPECT_FALSE(Application::IsQuitRequested());

  EXPECT_EQ(Application::ScreenWidth(), 1280);
  EXPECT_EQ(Application::ScreenHeight(), 720);
  Application::SetScreenSize(1080, 2160);
  Application::SetScreenSize(0, 500);
  EXPECT_EQ(Application::ScreenWidth(), 1080);
  EXPECT_EQ(Application::ScreenHeight(), 2160);
  Application::SetScreenSize(1280, 720);
}

}  // namespace
}  // namespace engine
