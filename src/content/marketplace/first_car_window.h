#pragma once

#include "engine/core/prefab.h"

namespace content::marketplace {

// The first-car marketplace window the menu opens over the dimmed menu on the very first start
// (the menu puts a RunOnceWindow on it; taking a car finishes it). Its paths, from the scene
// root: Canvas/FirstCar (the window, FirstCarDetail), .../Ribbon (the title), .../List with the
// cards Card0 ... Card4 (each with Picture, Title, Price/Value and the Examine button), and
// .../Details with Picture, Title, Price/Value, the feature rows Model, Year, Fuel, Km, Hp, Cc,
// Color (each with Value), the buttons Back and Buy, and the stamps SoldEN and SoldTR.
//
// Each listing's pictures are rendered from the garage's display car wearing the listing's
// parts and paint when the window opens.
engine::Prefab FirstCarMarketplace();

}  // namespace content::marketplace
