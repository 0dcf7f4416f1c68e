#include "content/sounds/sounds.h"

#include "content/cache/cached_art.h"
#include "content/sounds/sound_makers.h"
#include "engine/audio/wav_file.h"

namespace content::sounds {

namespace {

// Each clip is made the first time it is asked for and shared from then on: synthesised on the
// game's first start, read back from the start-up cache (content/cache) on later ones.
template <Clip (*Make)()>
Clip Cached(const char* name) {
  static const Clip clip = cache::SynthesiseOnce(name, Make);
  return clip;
}

}  // namespace

Clip MenuMusic() { return Cached<MakeMenuMusic>("sound-menu-music"); }
Clip ButtonClick() { return Cached<MakeButtonClick>("sound-button-click"); }
Clip Purchase() { return Cached<MakePurchase>("sound-purchase"); }
Clip ButtonSlide() { return Cached<MakeButtonSlide>("sound-button-slide"); }
Clip DoorOpen() { return Cached<MakeDoorOpen>("sound-door-open"); }
Clip DoorClose() { return Cached<MakeDoorClose>("sound-door-close"); }
Clip EngineLoop() { return Cached<MakeEngineLoop>("sound-engine-loop"); }
Clip TyreSqueal() { return Cached<MakeTyreSqueal>("sound-tyre-squeal"); }
Clip Horn() { return Cached<MakeHorn>("sound-horn"); }
Clip IndicatorTick() { return Cached<MakeIndicatorTick>("sound-indicator-tick"); }
Clip GearShift() { return Cached<MakeGearShift>("sound-gear-shift"); }
Clip SoldStamp() { return Cached<MakeSoldStamp>("sound-sold-stamp"); }

std::vector<Clip> All() {
  return {MenuMusic(),  ButtonClick(), Purchase(), ButtonSlide(),   DoorOpen(),  DoorClose(),
          EngineLoop(), TyreSqueal(),  Horn(),     IndicatorTick(), GearShift(), SoldStamp()};
}

void Preload() { All(); }

bool WriteAll(const std::filesystem::path& directory) {
  bool ok = true;
  for (const Clip& clip : All()) ok = engine::WriteWav(directory / (clip->Name() + ".wav"), *clip) && ok;
  return ok;
}

}  // namespace content::sounds
