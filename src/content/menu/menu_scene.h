#pragma once

namespace content::menu {

// Builds scene 0, the menu scene: the save manager and the sound manager (both survive scene
// loads), the menu's controllers and the one root canvas with every screen of the menu.
//
// Root objects: "SaveManager", "SoundManager" (its child "Music" plays the music), "Menu" (Menu,
// SettingsMenu, Gift, LevelSelect, LowMemoryTrigger), "DecalSystem" (held for the decal editor)
// and "Canvas" (the canvas and the UIManager). Elements by path from the scene root, as scripts
// name them (later siblings draw on top):
//
//   Canvas/Backdrop                   the scenery: sky, city, showroom disc and car
//   Canvas/TopLeft                    unlock counters (topLeftRect); .../Parking/Value is
//                                     processParking, likewise Slalom and Drift
//   Canvas/Money/Value                moneyText
//   Canvas/DownMenu                   bottom menu bar (downMenu) with the game's Title and
//                                     Tagline; buttons Garage, Skill, Play, Rewards, Settings
//   Canvas/OpenDoor, OpenBaggage      the garage's corner buttons
//   Canvas/Customize                  garage root panel: Ribbon, Back, Items (the part buttons)
//   Canvas/Spoiler, CarColor, Rim, Sticker, Plate, WindowText, Hood, Exhaust, Baggage,
//     Suspension, Camber, WindowColor, Grill
//                                     garage part panels, each with Ribbon, Back and Items;
//                                     Plate/Items/PlateInput, WindowText/Items/WindowInput,
//                                     Suspension/Items/Front/Slider, Suspension/Items/Rear/Slider,
//                                     Camber/Items/Camber/Slider
//   Canvas/BuyPart                    buy button group: Buy, Price/Value (buyPartPrice)
//   Canvas/BlueBackground             backdrop behind the pop-ups
//   Canvas/GameMode                   mode cards Parking, Slalom, Drift, Airport, City,
//                                     TimedParking; Back
//   Canvas/Settings                   Music, Sound (their Check/Tick are tMusic and tSound),
//                                     Controls/Steering|Arrows|Tilt, Quality/Low|Medium|High,
//                                     Language (its Flag is languageImg); Back
//   Canvas/SkillLevel                 Rank/Name, Rank/Progress/Fill, Rank/Percent/Value; Rows
//                                     (the scrolling list of ranks) with Viewport/Content/Row0
//                                     ... Row7, one per rank, each with Name, Info, First/Value,
//                                     Second/Value, Reward/Value and the marks Bonus, Tick, Lock;
//                                     Back
//   Canvas/GooglePlay                 Facebook, Instagram, Youtube, Rate (Check/Tick); Back
//   Canvas/QuitPopUp                  Question, Yes (quits), No
//   Canvas/BlackBackground            backdrop behind the purchase confirmation
//   Canvas/BuyPopUp                   Question, Yes, No
//   Canvas/DecalCanvas                decal editor screen: Ribbon, Back; Main (Views/Left, Top,
//                                     Right; Layers/Add, Layers/Header/Count and the layer
//                                     buttons in Layers/List/Viewport/"Content <area>"), Edit
//                                     (Panel/Picker/Hue|Saturation|Value/Slider, Panel/Mirror,
//                                     Panel/Locks/LockX|LockY, Panel/Delete, Panel/Ok), Category
//                                     (Band/Tabs/<category>, Band/Close, the thumbnails in
//                                     Band/Thumbnails/Viewport/"Content <category>"/Thumbnail<i>/
//                                     Button), History/Undo, History/Redo (content/decal_editor)
//   Canvas/Loading                    loading screen; Bar/Fill is loadingImg
//   Canvas/FirstCar                   the first-run marketplace (see FirstCarMarketplace); taking
//                                     a car closes it
//
// Every window's title is Ribbon/Title (Canvas/Settings/Ribbon/Title).
void BuildMenuScene();

}  // namespace content::menu
