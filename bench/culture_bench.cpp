#include "engine/platform/culture.h"
#include "engine/platform/number_format.h"

#include <benchmark/benchmark.h>

namespace {

using engine::Culture;

// Per-frame texts: money, timers and the decal file's numbers, in the Turkish culture.
void BM_FormatMoney(benchmark::State& state) {
  std::int32_t money = 1234567;
  for (auto _ : state) benchmark::DoNotOptimize(engine::Format(Culture::Turkish(), "{0:n0}", money++));
}
BENCHMARK(BM_FormatMoney);

void BM_FormatTimer(benchmark::State& state) {
  int seconds = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::Format(Culture::Turkish(), "{0:00}:{1:00}", seconds / 60, seconds % 60));
    seconds = (seconds + 1) % 3600;
  }
}
BENCHMARK(BM_FormatTimer);

template <class T>
void BM_ToString(benchmark::State& state, T value, T step, const char* format) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::ToString(value, format, Culture::Turkish()));
    value += step;
  }
}
BENCHMARK_CAPTURE(BM_ToString, float_general, 0.1234567f, 0.37f, "");
BENCHMARK_CAPTURE(BM_ToString, float_fixed3, -0.25f, 0.0137f, "F3");
BENCHMARK_CAPTURE(BM_ToString, double_general, 0.1, 0.37, "");

void BM_ParseFloat(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(engine::ParseFloat(" -1.234,567 ", Culture::Turkish()));
}
BENCHMARK(BM_ParseFloat);

}  // namespace
