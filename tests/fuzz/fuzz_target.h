// The entry point every fuzz target defines. Built with libFuzzer (MARVEK_FUZZ=ON, clang) the
// fuzzer calls it; otherwise replay_main.cpp calls it once for each file of the target's seed
// corpus, so the ordinary test suite runs every target over its seeds.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

#include <string_view>

#include "engine/core/log.h"

namespace fuzz {

// Drops the log lines that bad inputs cause (millions of runs would print millions of lines);
// call at the top of the target, once is enough.
inline void QuietLog() {
  static const bool quiet = [] {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    return true;
  }();
  (void)quiet;
}

}  // namespace fuzz
