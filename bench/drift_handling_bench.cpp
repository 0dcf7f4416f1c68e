// The drift handling, measured: the scripted drift driver (gas pedal up or down, steering and
// handbrake only, as a player drives) on the drivable car with and without the drift tune-up.
// The figures are the counters; the time is that of the simulated run.
//   marvek_bench --benchmark_filter=Drift --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include "content/drift/drift_trial.h"
#include "engine/audio/audio_service.h"

namespace {

using content::drift::DriftTrial;
using game::DriftCircle;

constexpr float kRadius = 16.0f;  // the open pads' circles
constexpr float kSettle = 3.0f;   // s of the first slide left out of the steady figures

void Report(benchmark::State& state, const content::drift::DriftFigures& f, float seconds) {
  state.counters["score_per_30s"] = f.score * 30.0f / seconds;
  state.counters["scoring_s"] = f.scoringSeconds;
  state.counters["longest_drift_s"] = f.longestDrift;
  state.counters["drifts"] = f.drifts;
  state.counters["angle_mean"] = f.meanAngle;
  state.counters["angle_low"] = f.lowAngle;
  state.counters["angle_high"] = f.highAngle;
  state.counters["best_combo"] = f.bestCombo;
  state.counters["inside_line_m"] = f.insideLine;
  state.counters["outside_line_m"] = f.outsideLine;
}

// A steady circle to the left: after the run-up and the first kick, the first seconds of the
// slide settle, then 30 s are measured (arg 1: tuned; 0: the car as it is).
void BM_DriftSteadyCircle(benchmark::State& state) {
  engine::AudioService::Open(engine::AudioOutput::Null);
  for (auto _ : state) {
    DriftTrial trial({{{0, 0, 0}, kRadius, true}}, {kRadius, 0, -45.0f}, 0.0f, state.range(0) == 1);
    trial.RunUntilHold(15.0f);
    trial.Run(kSettle);
    trial.ResetFigures();
    trial.Run(30.0f);
    Report(state, trial.figures(), 30.0f);
  }
  engine::AudioService::Close();
}
BENCHMARK(BM_DriftSteadyCircle)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

// How long one drift lasts from its kick, in up to 60 s of countersteer and gas.
void BM_DriftHold(benchmark::State& state) {
  engine::AudioService::Open(engine::AudioOutput::Null);
  for (auto _ : state) {
    DriftTrial trial({{{0, 0, 0}, kRadius, true}}, {kRadius, 0, -45.0f}, 0.0f, state.range(0) == 1);
    trial.RunUntilHold(15.0f);
    trial.ResetFigures();
    trial.Run(60.0f);
    Report(state, trial.figures(), 60.0f);
  }
  engine::AudioService::Close();
}
BENCHMARK(BM_DriftHold)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

// A figure eight of two touching circles, the slide swung over where they meet: the score of
// 30 s from the first kick.
void BM_DriftFigureEight(benchmark::State& state) {
  engine::AudioService::Open(engine::AudioOutput::Null);
  for (auto _ : state) {
    DriftTrial trial({{{-kRadius, 0, 0}, kRadius, true}, {{kRadius, 0, 0}, kRadius, false}}, {0, 0, -45.0f}, 0.0f,
                     state.range(0) == 1);
    trial.RunUntilHold(15.0f);
    trial.ResetFigures();
    trial.Run(30.0f);
    Report(state, trial.figures(), 30.0f);
    state.counters["laps"] = trial.driver().lapsDone();
  }
  engine::AudioService::Close();
}
BENCHMARK(BM_DriftFigureEight)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
