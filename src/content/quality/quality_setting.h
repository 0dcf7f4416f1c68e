#pragma once

#include "engine/render/scene/render_quality.h"

// The graphics quality the player chooses in either settings panel (preference "quality": 0 high,
// 1 medium, 2 low) made real: it sets the renderer's RenderQuality, which picks the levels of
// detail (a bias on every LodGroup), leaves out the soft shadows and other details at low, and
// draws the scene at a lower render scale below high.
namespace content::quality {

// What the renderer does at quality level `level` (anything but 1 and 2 is high, as the
// settings panels show it).
engine::RenderQuality ForLevel(int level);

// Reads the preference at the start of every frame and applies it, so a choice shows on the next
// frame. Installing again does nothing.
void InstallQualitySetting();
void UninstallQualitySetting();

}  // namespace content::quality
