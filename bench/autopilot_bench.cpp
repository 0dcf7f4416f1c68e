// The built-in driver playing a whole level headless, as the level tests and the results table
// run it: how many seconds of game time a second of one core plays (counter sim_per_wall_s),
// counting the level's start (the scene built, the car placed) and its drive to the result.

#include <benchmark/benchmark.h>

#include "app/autopilot_run.h"
#include "engine/core/time.h"
#include "game/data/scene_numbers.h"
#include "scene_world.h"

namespace engine {
namespace {

void AutopilotPlaysALevel(benchmark::State& state, int scene, int level) {
  double simulated = 0.0;
  int finished = 0;
  for (auto _ : state) {
    bench::SceneWorld world({.scene = scene, .level = level, .seed = 1}, bench::AttachNoScreen);
    // The scene world has run its first two seconds; the driver takes over from there.
    simulated += 2.0;
    app::AutopilotRun run(scene, 1);
    for (int frame = 0; frame < 30 * 300 && !run.over(); ++frame) {
      world.Step();
      run.AfterFrame(Time::deltaTime);
    }
    simulated += run.report().seconds;
    finished += run.report().result == app::AutopilotExit::Finished;
  }
  state.counters["sim_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
  state.counters["sim_s_per_level"] = simulated / static_cast<double>(state.iterations());
  state.counters["finished"] = finished / static_cast<double>(state.iterations());
}

void AutopilotParkingLevel22(benchmark::State& state) { AutopilotPlaysALevel(state, game::SceneNumbers::kParking, 22); }
BENCHMARK(AutopilotParkingLevel22)->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(0.3);

void AutopilotParkingLevel30(benchmark::State& state) { AutopilotPlaysALevel(state, game::SceneNumbers::kParking, 30); }
BENCHMARK(AutopilotParkingLevel30)->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(0.3);

void AutopilotSlalomCourse12(benchmark::State& state) { AutopilotPlaysALevel(state, game::SceneNumbers::kSlalom, 12); }
BENCHMARK(AutopilotSlalomCourse12)->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(0.3);

}  // namespace
}  // namespace engine
