#pragma once

#include "content/parking/ground_geometry.h"

// The airport's plan, seen from above (world x east, z north, metres). Everything the builders
// place is laid out from these numbers, so that the pavements meet and the buildings keep off
// them.
//
//   - runway 09/27 along x in the south, its parallel taxiway A to the north with five links;
//   - the short runway 18/36 along z in the east, with taxiway B beside it;
//   - the main apron in the middle with six stands at the terminal's edge and three remote ones,
//     joined on its north edge by the airside service road (the start is on it, facing west);
//   - north of the road the terminal, the control tower, the fire station and the car park;
//   - the maintenance apron with two hangars in the east, the cargo apron and the fuel farm in
//     the west, the light aircraft apron in the north east;
//   - a fence around it all, 900 by 650 m, with grass and trees beyond.
namespace content::airport {

using parking::Vector2;

// An axis-aligned rectangle of ground.
struct Area {
  float x0, z0, x1, z1;
  constexpr float cx() const { return 0.5f * (x0 + x1); }
  constexpr float cz() const { return 0.5f * (z0 + z1); }
  constexpr float halfX() const { return 0.5f * (x1 - x0); }
  constexpr float halfZ() const { return 0.5f * (z1 - z0); }
  constexpr bool Contains(float x, float z) const { return x >= x0 && x <= x1 && z >= z0 && z <= z1; }
};

inline constexpr Area kFence{-450.0f, -320.0f, 450.0f, 330.0f};

inline constexpr Area kRunway{-410.0f, -242.5f, 410.0f, -197.5f};       // 09/27, 45 m wide
inline constexpr Area kShortRunway{380.0f, -150.0f, 410.0f, 290.0f};     // 18/36, 30 m wide
inline constexpr Area kTaxiwayA{-400.0f, -151.0f, 400.0f, -129.0f};      // parallel to 09/27
inline constexpr float kTaxiwayLinks[] = {-380.0f, -200.0f, 0.0f, 200.0f, 380.0f};  // x of each link
inline constexpr float kTaxiwayHalfWidth = 11.0f;
inline constexpr Area kTaxiwayB{344.0f, -129.0f, 362.0f, 290.0f};        // beside 18/36
inline constexpr float kShortRunwayLinks[] = {-80.0f, 110.0f, 250.0f};   // z of each link to 18/36

inline constexpr Area kMainApron{-262.0f, -129.0f, 172.0f, 143.0f};
inline constexpr Area kServiceRoad{-330.0f, 143.0f, 344.0f, 157.0f};
inline constexpr Area kMaintenanceApron{180.0f, -129.0f, 344.0f, 24.0f};
inline constexpr Area kCargoApron{-402.0f, -129.0f, -270.0f, 70.0f};
inline constexpr Area kLightAircraftApron{250.0f, 157.0f, 344.0f, 250.0f};
inline constexpr Area kCarPark{-232.0f, 222.0f, 30.0f, 300.0f};
inline constexpr Area kLandsideRoad{-330.0f, 206.0f, 120.0f, 218.0f};

// Buildings (their footprints).
inline constexpr Area kTerminal{-230.0f, 166.0f, 30.0f, 202.0f};
inline constexpr Vector2 kTowerBase{-290.0f, 186.0f};
inline constexpr Area kFireStation{60.0f, 168.0f, 110.0f, 196.0f};
inline constexpr Area kHangars[] = {{190.0f, 34.0f, 256.0f, 96.0f}, {268.0f, 34.0f, 334.0f, 96.0f}};
inline constexpr Area kCargoShed{-440.0f, 80.0f, -350.0f, 130.0f};
inline constexpr Area kFuelFarm{-430.0f, 170.0f, -350.0f, 290.0f};
inline constexpr Area kLightAircraftHangar{270.0f, 262.0f, 330.0f, 300.0f};

// The stands: where an airliner's nose wheel stops, and its heading.
struct Stand {
  float x, z, heading;
};
inline constexpr Stand kTerminalStands[] = {{-230, 100, 0}, {-170, 100, 0}, {-110, 100, 0},
                                            {-50, 100, 0},  {10, 100, 0},   {70, 100, 0}};
inline constexpr Stand kRemoteStands[] = {{-200, 0, 90}, {-110, 0, 90}, {-20, 0, 90}};

}  // namespace content::airport
