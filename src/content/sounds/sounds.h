#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

// The game's sounds, all made by the synthesiser when first asked for and kept for the rest of
// the run. Loops (music, engine, tyres, indicator) are seamless; the others are one-shots that
// start and end in silence.
namespace content::sounds {

using Clip = std::shared_ptr<const engine::AudioClip>;

// Menu music: 8 bars at 120 beats per minute (16 s), stereo, loops.
Clip MenuMusic();

// Interface sounds of the sound manager.
Clip ButtonClick();
Clip Purchase();
Clip ButtonSlide();
Clip DoorOpen();
Clip DoorClose();

// The car. The engine loop is the sound of the engine turning at kEngineLoopRpm: play it
// looping with pitch = rpm / kEngineLoopRpm (the audio service allows 0.01 to 3).
inline constexpr float kEngineLoopRpm = 2000.0f;
Clip EngineLoop();
Clip TyreSqueal();  // loops; its volume follows the tyres' slip
Clip Horn();
// One full blink: a tick as the light goes on and a tock 0.4 s later as it goes off; loops.
Clip IndicatorTick();
Clip GearShift();  // the gear lever
Clip SoldStamp();  // the marketplace's sold stamp

// Makes every clip now, so no sound is generated in the middle of play. Call at start-up.
void Preload();
// Every clip, in the order above.
std::vector<Clip> All();
// Debugging aid: writes every clip as <name>.wav into directory. False when one failed.
bool WriteAll(const std::filesystem::path& directory);

}  // namespace content::sounds
