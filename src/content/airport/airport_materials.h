#pragma once

#include <array>

#include "content/parking/parking_materials.h"

namespace content::airport {

using parking::MaterialPtr;

// The airport's own materials, made once and shared; the lot's (ParkingMaterials) serve for the
// grass, the taxiways' asphalt, the paint, glass, metal and the trees.
struct AirportMaterials {
  // Paving: the runways' darker, rubber-marked asphalt and the aprons' concrete slabs.
  MaterialPtr runway, apron;
  // Aircraft: the white fuselage, the grey belly and engines, the windows and tyres, and the tail
  // colours of three airlines.
  MaterialPtr aircraftWhite, aircraftGrey, aircraftDark;
  std::array<MaterialPtr, 3> tails;
  // Buildings.
  MaterialPtr cladding, hangarDoor, terminalWall, roofLight, fireRed, tankWhite;
  // Lights and signs.
  MaterialPtr lightBlue, lightRed, lightGreen, signYellow, signBlack, windsock;

  static const AirportMaterials& Get();
};

}  // namespace content::airport
