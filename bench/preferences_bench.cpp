#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/platform/preferences.h"

namespace {

// A store of 50 keys, about what the game keeps for a few cars, in a directory of its own.
class PreferencesFixture : public benchmark::Fixture {
 public:
  void SetUp(const benchmark::State&) override {
    std::string pattern = (std::filesystem::temp_directory_path() / "marvek-bench-XXXXXX").string();
    directory = ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::temp_directory_path();
    engine::Preferences::SetDirectory(directory);
    for (int i = 0; i < 50; ++i) engine::Preferences::SetInt("key" + std::to_string(i), i);
  }
  void TearDown(const benchmark::State&) override {
    engine::Preferences::SetDirectory({});
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
  }
  std::filesystem::path directory;
};

BENCHMARK_F(PreferencesFixture, GetInt)(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(engine::Preferences::GetInt("key25"));
}

// An unchanged value writes nothing.
BENCHMARK_F(PreferencesFixture, SetIntUnchanged)(benchmark::State& state) {
  for (auto _ : state) engine::Preferences::SetInt("key25", 25);
}

// A change rewrites the file atomically, with a flush to disk.
BENCHMARK_F(PreferencesFixture, SetIntChanged)(benchmark::State& state) {
  int value = 0;
  for (auto _ : state) engine::Preferences::SetInt("key25", ++value);
}

BENCHMARK_F(PreferencesFixture, Reload)(benchmark::State& state) {
  for (auto _ : state) engine::Preferences::Reload();
}

}  // namespace
