#include "content/sounds/sounds.h"

#include "content/sounds/sound_makers.h"
#include "engine/audio/wav_file.h"

namespace content::sounds {

namespace {

// Each clip is made the first time it is asked for and shared from then on.
template <Clip (*Make)()>
Clip Cached() {
  static const Clip clip = Make();
  return clip;
}

}  // namespace

Clip MenuMusic() { return Cached<MakeMenuMusic>(); }
Clip ButtonClick() { return Cached<MakeButtonClick>(); }
Clip Purchase() { return Cached<MakePurchase>(); }
Clip ButtonSlide() { return Cached<MakeButtonSlide>(); }
Clip DoorOpen() { return Cached<MakeDoorOpen>(); }
Clip DoorClose() { return Cached<MakeDoorClose>(); }
Clip EngineLoop() { return Cached<MakeEngineLoop>(); }
Clip TyreSqueal() { return Cached<MakeTyreSqueal>(); }
Clip Horn() { return Cached<MakeHorn>(); }
Clip IndicatorTick() { return Cached<MakeIndicatorTick>(); }
Clip GearShift() { return Cached<MakeGearShift>(); }
Clip SoldStamp() { return Cached<MakeSoldStamp>(); }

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
