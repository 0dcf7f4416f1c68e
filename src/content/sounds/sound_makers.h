#pragma once

#include "content/sounds/sounds.h"

// One function per sound, each making its clip from scratch; sounds.cpp keeps the results.
namespace content::sounds {

Clip MakeMenuMusic();
Clip MakeButtonClick();
Clip MakePurchase();
Clip MakeButtonSlide();
Clip MakeDoorOpen();
Clip MakeDoorClose();
Clip MakeEngineLoop();
Clip MakeTyreSqueal();
Clip MakeHorn();
Clip MakeIndicatorTick();
Clip MakeGearShift();
Clip MakeSoldStamp();

}  // namespace content::sounds
