#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "content/sounds/sound_makers.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/null_audio_device.h"

namespace {

using content::sounds::Clip;

struct SoundMaker {
  const char* name;
  Clip (*make)();
};

// Every sound the game generates at start-up.
constexpr SoundMaker kMakers[] = {
    {"menu_music", content::sounds::MakeMenuMusic},   {"button_click", content::sounds::MakeButtonClick},
    {"purchase", content::sounds::MakePurchase},      {"button_slide", content::sounds::MakeButtonSlide},
    {"door_open", content::sounds::MakeDoorOpen},     {"door_close", content::sounds::MakeDoorClose},
    {"engine_loop", content::sounds::MakeEngineLoop}, {"tyre_squeal", content::sounds::MakeTyreSqueal},
    {"horn", content::sounds::MakeHorn},              {"indicator_tick", content::sounds::MakeIndicatorTick},
    {"gear_shift", content::sounds::MakeGearShift},   {"sold_stamp", content::sounds::MakeSoldStamp},
};

// One benchmark per sound.
const int registered = [] {
  for (const SoundMaker& maker : kMakers) {
    benchmark::RegisterBenchmark((std::string("BM_MakeSound/") + maker.name).c_str(),
                                 [make = maker.make](benchmark::State& state) {
                                   for (auto _ : state) benchmark::DoNotOptimize(make());
                                 })
        ->Unit(benchmark::kMillisecond);
  }
  return 0;
}();

// All of them, as Preload makes them at start-up (without the cache).
void BM_MakeAllSounds(benchmark::State& state) {
  for (auto _ : state) {
    for (const SoundMaker& maker : kMakers) benchmark::DoNotOptimize(maker.make());
  }
}
BENCHMARK(BM_MakeAllSounds)->Unit(benchmark::kMillisecond);

// One frame of the audio service with a scene's worth of sources, each with a running one-shot.
void BM_AudioServiceFrame(benchmark::State& state) {
  engine::AudioService service(std::make_unique<engine::NullAudioDevice>(1024));
  const Clip click = content::sounds::ButtonClick();
  const auto sources = static_cast<int>(state.range(0));
  for (int i = 0; i < sources; ++i) {
    const auto source = service.CreateSource();
    service.SetClip(source, content::sounds::EngineLoop());
    service.SetLoop(source, true);
    service.Play(source);
  }
  int frame = 0;
  for (auto _ : state) {
    service.PlayOneShot(static_cast<engine::AudioService::SourceId>(1 + frame++ % sources), click);
    service.Update(1.0f / 30.0f);
  }
}
BENCHMARK(BM_AudioServiceFrame)->Arg(16)->Arg(128);

}  // namespace
