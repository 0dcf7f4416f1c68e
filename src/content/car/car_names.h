#pragma once

#include <array>
#include <string_view>

// Names of the objects in a car's hierarchy, for code that looks them up with Transform::Find.
//
//   PlayerCar                       root (carries CarLook: the car's paint, window, body materials)
//     body                          shell, bumpers, lamp lenses, grille backing, interior
//     doorL, doorR                  front doors, each pivoting at its front hinge about y
//     rearDoorL, rearDoorR          rear doors, pivoting at their front hinges
//     baggage                       boot lid pivot at its front edge, opening about x
//       baggageDoor1, baggageDoor2  the two lids (boot variant bit 0)
//       spoiler                     mount on the lid's rear edge
//     baggageInside1/2              boot contents (boot variant bit 1)
//     grill0, grill1                grille variants on the front (grill variant bit 1)
//     grill, hood, exhaust          mounts for grill, hood and exhaust templates
//     FL, FR, RL, RR                wheel mounts at the wheel centres
//       wheel                       the visual wheel (spun and steered by the vehicle), scaled
//                                   1 / kRimFitScale so that rims fitted at kRimFitScale fit
//         tyre, rim                 rubber (scale kRimFitScale), the fitted rim (same scale)
//     sticker                       sticker switch and material (its renderer has no mesh); the
//                                   strips it shows are "sticker" children of the four doors
//     plateF, plateB                number plates (background mesh), each with an anchor child
//       plateTextF, plateTextB      where the plate text goes: the anchor's x/y plane, its -z
//                                   side outwards, x reading right, centred on the plate
//     windowText                    same, on the upper rear window
//     lights                        group of switchable lamps (all hidden at first):
//       headlight                   headlamps and tail lamps
//       brakeLight, reverseLight    brake and reversing lamps
//       leftSignal, rightSignal     indicators (front, side repeaters, rear)
//     driverView, hoodView          camera points: driver's eyes, on the bonnet (looking +z)
//     shadow                        soft dark patch on the ground under the car
//
//   ParkedCar                       a parked car: body, doors, baggage, grill0, wheel mounts,
//                                   plates and shadow as above (their renderers off), and
//     batch                         the one renderer that draws them all
namespace content::car::names {

inline constexpr std::string_view kPlayerCar = "PlayerCar";
inline constexpr std::string_view kParkedCar = "ParkedCar";
inline constexpr std::string_view kBody = "body";
inline constexpr std::string_view kDoorLeft = "doorL";
inline constexpr std::string_view kDoorRight = "doorR";
inline constexpr std::string_view kRearDoorLeft = "rearDoorL";
inline constexpr std::string_view kRearDoorRight = "rearDoorR";
// Front left, front right, rear left, rear right.
inline constexpr std::array<std::string_view, 4> kDoors = {kDoorLeft, kDoorRight, kRearDoorLeft, kRearDoorRight};
inline constexpr std::string_view kBaggage = "baggage";
inline constexpr std::array<std::string_view, 2> kBaggageDoors = {"baggageDoor1", "baggageDoor2"};
inline constexpr std::array<std::string_view, 2> kBaggageInsides = {"baggageInside1", "baggageInside2"};
inline constexpr std::array<std::string_view, 2> kGrills = {"grill0", "grill1"};
inline constexpr std::string_view kSpoiler = "spoiler";
inline constexpr std::string_view kHood = "hood";
inline constexpr std::string_view kExhaust = "exhaust";
inline constexpr std::string_view kGrill = "grill";
// In the vehicle's wheel order: front left, front right, rear left, rear right.
inline constexpr std::array<std::string_view, 4> kWheelMounts = {"FL", "FR", "RL", "RR"};
inline constexpr std::string_view kWheel = "wheel";
inline constexpr std::string_view kTyre = "tyre";
inline constexpr std::string_view kRim = "rim";
inline constexpr std::string_view kSticker = "sticker";
inline constexpr std::string_view kPlateFront = "plateF";
inline constexpr std::string_view kPlateRear = "plateB";
inline constexpr std::string_view kPlateTextFront = "plateTextF";
inline constexpr std::string_view kPlateTextRear = "plateTextB";
inline constexpr std::string_view kWindowText = "windowText";
inline constexpr std::string_view kLights = "lights";
inline constexpr std::string_view kHeadlight = "headlight";
inline constexpr std::string_view kBrakeLight = "brakeLight";
inline constexpr std::string_view kReverseLight = "reverseLight";
inline constexpr std::string_view kLeftSignal = "leftSignal";
inline constexpr std::string_view kRightSignal = "rightSignal";
inline constexpr std::string_view kDriverView = "driverView";
inline constexpr std::string_view kHoodView = "hoodView";
inline constexpr std::string_view kShadow = "shadow";
inline constexpr std::string_view kParkedBatch = "batch";
// The parked car seen from afar, drawn instead of the batch by the car's LodGroup.
inline constexpr std::string_view kParkedFar = "far";

}  // namespace content::car::names
