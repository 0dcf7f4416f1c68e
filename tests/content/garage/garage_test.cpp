// The garage in the menu scene as the game builds it, played through its buttons: a part shows
// on the car the moment its button is pressed; owned (or lent) parts are selected, the others
// offered at their price; buying takes the money and keeps the part, too little money says so
// and takes nothing; the lock icons and ticks follow ownership; the free settings go straight
// to the preferences.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "content/car/car_names.h"
#include "content/content_test_world.h"
#include "engine/platform/preferences.h"
#include <filesystem>
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/data/save_manager.h"
#include "game/garage/car_label.h"
#include "game/garage/customize.h"
#include "game/garage/rent_car_part.h"
#include "game/menu/menu_car.h"
#include "game/menu/ui_manager.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Preferences;
using game::CarParts;
using game::Customize;

// Fixture that plays the garage as a player does: SetUp loads the menu, tests tap objects by their
// path under the canvas, let time run so that a screen can change, and then read the outcome back
// from the live singletons. Index 0 is used throughout for the car, in the saved record, in the
// garage's cars and at the end of preference keys such as "sf0".
class GarageTest : public ContentTestWorld {
 protected:
  void SetUp() override {
    ContentTestWorld::SetUp();
    SkipFirstRun();
    // Comes last, so that what SkipFirstRun sets up is already in place when the scene starts.
    Load(0);
  }

  static game::SaveManager& Save() { return *game::SaveManager::instance; }
  // Returned by reference: a test that writes through it edits the live record the garage reads,
  // not a copy.
  static game::CarDataSlots& Record() { return Save().carData->carDatas[0]; }
  static Customize& Garage() { return *Customize::instance; }
  static game::MenuCar& Car() { return *Garage().menuCars[0]; }

  void OpenGarage() {
    Tap("Canvas/DownMenu/Garage");
    Seconds(1);
  }
  // The name serves twice, as the button in the garage's grid and, in TapPart, as the screen under
  // the canvas. It starts from the menu, so a test already in the garage taps the grid button
  // itself instead.
  void OpenScreen(const std::string& screen) {
    OpenGarage();
    Tap("Canvas/Customize/Items/Grid/" + screen);
    Seconds(1);
  }
  // The index is both the button's name and the part's place in the catalogue lists. One frame is
  // all it waits, because a preview has to appear at once.
  void TapPart(const std::string& screen, int index) {
    Tap("Canvas/" + screen + "/Items/Parts/" + std::to_string(index));
    Frames(1);
  }
  // The pooled copy under a mount (beside a wheel mount's own tyre), or null.
  static GameObject* Fitted(engine::Transform* mount) {
    // Switched-off children are passed over, so a copy that is still parented here but not shown
    // does not count as fitted.
    for (int i = 0; i < mount->childCount(); ++i) {
      GameObject* child = mount->GetChild(i)->gameObject();
      if (child->activeSelf() && child->name != car::names::kWheel) return child;
    }
    return nullptr;
  }
  // A path that finds nothing counts as not active, so false covers both a hidden object and one
  // that has not been built.
  static bool Active(std::string_view path) {
    GameObject* object = Find(path);
    return object && object->activeInHierarchy();
  }
  // The lock is shown by enabling its graphic, not by activating its object, so Active would not
  // answer this. The index must name an existing button, since the object found is used directly.
  static bool LockShown(const std::string& screen, int index) {
    GameObject* lock = Find("Canvas/" + screen + "/Items/Parts/" + std::to_string(index) + "/Lock");
    return lock->GetComponent<engine::ui::Graphic>()->enabled();
  }
};

TEST_F(GarageTest, TheGarageIsBuiltWhenFirstOpenedAndShowsTheShowroomInsteadOfTheScenery) {
  EXPECT_FALSE(Garage().ready()) << "nothing is built for a player who never opens the garage";
  EXPECT_TRUE(Active("Canvas/Backdrop"));
  OpenGarage();
  EXPECT_TRUE(Garage().ready());
  EXPECT_TRUE(Active("Garage/GarageCamera"));
  EXPECT_FALSE(Active("Canvas/Backdrop"));
  // The catalogue sizes the other tests rely on: spoilers run from 0 to 5 and wheels from 0 to 7.
  EXPECT_EQ(Garage().spoilers.size(), 6u);
  EXPECT_EQ(Garage().wheelsRL.size(), 8u);
  Tap("Canvas/Customize/Back");
  Seconds(1.5f);
  EXPECT_TRUE(Active("Canvas/Backdrop"));
  EXPECT_FALSE(Active("Garage/GarageCamera"));
}

TEST_F(GarageTest, AnUnownedPartIsPreviewedAndOfferedAnOwnedOneIsSelected) {
  OpenScreen("Spoiler");
  TapPart("Spoiler", 3);
  // On the car at once, offered at its price, the record unchanged.
  EXPECT_EQ(Fitted(Car().spoiler), Garage().spoilers[3].get());
  // A preview changes only the car; the record still names spoiler 0, which is what lets the
  // screen put it back later.
  EXPECT_EQ(Record().sp, 0);
  EXPECT_TRUE(Active("Canvas/BuyPart"));
  EXPECT_EQ(game::UIManager::instance->buyPartPrice->text, "5,000");
  // The part the car has is owned: selected, the offer withdrawn.
  TapPart("Spoiler", 0);
  EXPECT_EQ(Record().sp, 0);
  EXPECT_FALSE(Active("Canvas/BuyPart"));
  // Every colour costs the same.
  Tap("Canvas/Spoiler/Back");
  // The grid has to be showing again before another screen's button can be tapped.
  Seconds(1);
  Tap("Canvas/Customize/Items/Grid/CarColor");
  Seconds(1);
  TapPart("CarColor", 7);
  EXPECT_EQ(game::UIManager::instance->buyPartPrice->text, "1,500");
  EXPECT_EQ(Car().carPaintMat->color(), Garage().carColorData.colors[7]);
}

TEST_F(GarageTest, LeavingAPartScreenPutsTheSavedPartBack) {
  OpenScreen("Rim");
  TapPart("Rim", 6);
  // Each wheel position has its own list of copies, so a rim is compared with the list of the
  // wheel it sits on.
  EXPECT_EQ(Fitted(Car().FR), Garage().wheelsFR[6].get());
  Tap("Canvas/Rim/Back");
  Seconds(1);
  // The record was never written, so going back fits rim 0 again, checked on one front and one
  // rear wheel.
  EXPECT_EQ(Fitted(Car().FR), Garage().wheelsFR[0].get());
  EXPECT_EQ(Fitted(Car().RL), Garage().wheelsRL[0].get());
  EXPECT_FALSE(Active("Canvas/BuyPart"));
}

TEST_F(GarageTest, BuyingTakesThePriceKeepsThePartAndUnlocksItsButton) {
  // With an argument PlayerMoney sets the balance, without one it reads it. Spoiler 2 costs 3,000,
  // so 5,000 leaves the 2,000 expected below.
  Save().PlayerMoney(5000);
  OpenScreen("Spoiler");
  EXPECT_TRUE(LockShown("Spoiler", 2));
  EXPECT_FALSE(LockShown("Spoiler", 0));
  TapPart("Spoiler", 2);
  // Buying takes two steps: this button only opens the confirmation, and the money goes when Yes
  // is tapped.
  Tap("Canvas/BuyPart/Buy");
  Seconds(1);
  EXPECT_TRUE(Active("Canvas/BuyPopUp"));
  Tap("Canvas/BuyPopUp/Yes");
  Seconds(1);
  EXPECT_EQ(Save().PlayerMoney(), 2000);
  EXPECT_EQ(Record().sp, 2);
  EXPECT_TRUE(Record().spoilers->at(2));
  // The button is brought up to date while its screen stays open, with no need to leave and come
  // back.
  EXPECT_FALSE(LockShown("Spoiler", 2));
  EXPECT_TRUE(Active("Canvas/Spoiler/Items/Parts/2/Tick"));
  EXPECT_FALSE(Active("Canvas/Spoiler/Items/Parts/2/Price"));
  EXPECT_FALSE(Active("Canvas/BuyPart"));
  // Both records are on disk.
  game::SaveManager::FlushSaves();
  // The flush above has to come first, or the files might not have been written yet when they are
  // looked for.
  EXPECT_TRUE(std::filesystem::exists(scratch.Path() / "cd"));
  EXPECT_TRUE(std::filesystem::exists(scratch.Path() / "gd"));
  // Leaving the screen keeps what was bought.
  Tap("Canvas/Spoiler/Back");
  Seconds(1);
  // The same way back that undoes a mere preview now fits spoiler 2, because the record names it.
  EXPECT_EQ(Fitted(Car().spoiler), Garage().spoilers[2].get());
}

TEST_F(GarageTest, TooLittleMoneySaysSoAndTakesNothing) {
  // One less than the price, so together with the 3,000 set further down it pins the comparison on
  // both sides of its limit.
  Save().PlayerMoney(2999);
  OpenScreen("Spoiler");
  TapPart("Spoiler", 2);  // 3,000
  Tap("Canvas/BuyPart/Buy");
  Seconds(1);
  EXPECT_FALSE(Active("Canvas/BuyPopUp"));
  EXPECT_TRUE(Active("Canvas/BuyPart/NotEnoughMoney"));
  EXPECT_EQ(Save().PlayerMoney(), 2999);
  EXPECT_EQ(Record().sp, 0);
  EXPECT_FALSE(Record().spoilers->at(2));
  // With exactly the price the confirmation opens.
  Save().PlayerMoney(3000);
  // The part is not tapped again: the offer is still open, and the balance is compared anew at
  // each press of Buy.
  Tap("Canvas/BuyPart/Buy");
  Seconds(1);
  EXPECT_TRUE(Active("Canvas/BuyPopUp"));
  Tap("Canvas/BuyPopUp/No");
  Seconds(1);
  EXPECT_EQ(Save().PlayerMoney(), 3000);
  EXPECT_EQ(Fitted(Car().spoiler), Garage().spoilers[2].get()) << "the preview stays until the screen is left";
}

TEST_F(GarageTest, ALentPartIsSelectedWithoutBuying) {
  OpenScreen("Hood");
  // Added after the screen has opened, so the loan must be looked up when the part is tapped and
  // not when the screen is built.
  game::RentCarPart::instance->list.emplace_back(static_cast<int>(CarParts::HOOD), 3);
  TapPart("Hood", 3);
  EXPECT_EQ(Record().hd, 3);
  EXPECT_FALSE(Active("Canvas/BuyPart"));
  // Lent is not owned, and only the lent kind and index count.
  EXPECT_FALSE(Record().hoods->at(3));
  TapPart("Hood", 2);
  EXPECT_TRUE(Active("Canvas/BuyPart"));
  // Only the index is passed, so these calls are made while the Hood screen is the one in use.
  EXPECT_TRUE(Garage().CheckIfRented(3));
  EXPECT_FALSE(Garage().CheckIfRented(2));
  game::RentCarPart::instance->list.clear();
  EXPECT_FALSE(Garage().CheckIfRented(3));
}

TEST_F(GarageTest, UnlockingEverythingHidesEveryLockWhenItsScreenIsNextOpened) {
  OpenScreen("Exhaust");
  EXPECT_TRUE(LockShown("Exhaust", 3));
  // Called directly with the screen still open; the locks are checked only after it has been left
  // and opened again.
  Garage().PurchaseAllParts();
  Tap("Canvas/Exhaust/Back");
  Seconds(1);
  Tap("Canvas/Customize/Items/Grid/Exhaust");
  Seconds(1);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(LockShown("Exhaust", i)) << i;
  EXPECT_EQ(Record().ex, 0) << "the selection is unchanged";
}

TEST_F(GarageTest, ARecordNamingAPartOutsideTheCatalogueShowsPartZeroAndIsNotChanged) {
  // The ownership list is stretched to twelve so that index 11 is valid and owned there. What
  // remains out of range is the catalogue, which has six spoilers.
  Record().spoilers->resize(12, true);
  Record().sp = 11;
  OpenGarage();
  EXPECT_EQ(Fitted(Car().spoiler), Garage().spoilers[0].get());
  EXPECT_EQ(Record().sp, 11);
  // Exactly one warning is expected, so neither silence nor a repeated message passes.
  EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                          [](const std::string& w) { return w.find("SPOILER index 11") != std::string::npos; }),
            1);
}

TEST_F(GarageTest, FreeSettingsStartAtTheirDefaultsAndAreStoredAtOnce) {
  OpenScreen("Suspension");
  auto& ui = *game::UIManager::instance;
  EXPECT_FLOAT_EQ(ui.suspensionFSlider->value(), 0.24f);
  EXPECT_FLOAT_EQ(ui.suspensionBSlider->value(), 0.24f);
  EXPECT_FLOAT_EQ(ui.camberSlider->value(), 0.0f);
  // The sliders show defaults that have not been stored: no key exists until a slider is moved.
  EXPECT_FALSE(Preferences::HasKey("sf0"));
  ui.suspensionFSlider->setValue(0.15f);
  ui.suspensionBSlider->setValue(0.32f);
  ui.camberSlider->setValue(-6.0f);
  EXPECT_FLOAT_EQ(Preferences::GetFloat("sf0"), 0.15f);
  EXPECT_FLOAT_EQ(Preferences::GetFloat("sb0"), 0.32f);
  EXPECT_FLOAT_EQ(Preferences::GetFloat("cb0"), -6.0f);
  // The garage car leans colliders 0 and 2 by the camber and 1 and 3 the other way.
  auto roll = [&](int i) {
    // Folds angles above 180 to their negative, so that 354 reads as -6 and can be compared with
    // the camber.
    float z = engine::QuaternionToEuler(Car().wc[static_cast<std::size_t>(i)]->transform()->rotation()).z;
    return z > 180 ? z - 360 : z;
  };
  EXPECT_NEAR(roll(0), -6.0f, 1e-3f);
  EXPECT_NEAR(roll(2), -6.0f, 1e-3f);
  EXPECT_NEAR(roll(1), 6.0f, 1e-3f);
  EXPECT_NEAR(roll(3), 6.0f, 1e-3f);
}

TEST_F(GarageTest, PlateAndWindowTextTakeAnyLettersAndAnEmptyPlateShowsNothing) {
  OpenScreen("Plate");
  auto& ui = *game::UIManager::instance;
  ui.plateInput->setText("34 ĞÜŞ İÇÖ 123");  // cut to the field's ten characters
  // The limit counts characters, not bytes: two digits, two spaces and six letters make ten,
  // although those letters take two bytes each in UTF-8.
  EXPECT_EQ(ui.plateInput->text(), "34 ĞÜŞ İÇÖ");
  Tap("Canvas/Plate/Items/Set");
  EXPECT_EQ(Preferences::GetString("plate0"), "34 ĞÜŞ İÇÖ");
  EXPECT_EQ(Car().plateTextF->text(), "34 ĞÜŞ İÇÖ");
  EXPECT_EQ(Car().plateTextB->text(), "34 ĞÜŞ İÇÖ");
  Tap("Canvas/Plate/Items/Remove");
  // Remove stores an empty text and keeps the key, so a plate that was cleared can be told from
  // one never set.
  EXPECT_TRUE(Preferences::HasKey("plate0"));
  EXPECT_EQ(Preferences::GetString("plate0"), "");
  EXPECT_EQ(ui.plateInput->text(), "");
  EXPECT_EQ(Car().plateTextF->text(), "");
  Tap("Canvas/Plate/Back");
  Seconds(1);
  Tap("Canvas/Customize/Items/Grid/WindowText");
  Seconds(1);
  EXPECT_FALSE(Car().windowText->gameObject()->activeSelf()) << "no window text stored";
  ui.windowInput->setText("Güle güle");
  Tap("Canvas/WindowText/Items/Set");
  EXPECT_TRUE(Car().windowText->gameObject()->activeSelf());
  EXPECT_EQ(Preferences::GetString("windowText0"), "Güle güle");
}

TEST_F(GarageTest, DoorsAndTheBootOpenAndCloseAndLeavingTheGarageClosesThem) {
  OpenGarage();
  // Axis 0 is x and 1 is y. Angles above 180 are folded, so a door at 324 reads as -36.
  auto angle = [](engine::Transform* t, int axis) {
    float a = engine::QuaternionToEuler(t->localRotation())[axis];
    return a > 180 ? a - 360 : a;
  };
  Tap("Canvas/OpenDoor");
  Seconds(1);
  // The doors mirror each other about the upright axis, hence the opposite signs; the boot turns
  // about x.
  EXPECT_NEAR(angle(Car().doorL, 1), 36.0f, 0.5f);
  EXPECT_NEAR(angle(Car().doolR, 1), -36.0f, 0.5f);
  Tap("Canvas/OpenBaggage");
  Seconds(1);
  EXPECT_NEAR(angle(Car().baggage->transform(), 0), 60.0f, 0.5f);
  // Leaving the garage closes both.
  Tap("Canvas/Customize/Back");
  Seconds(1.5f);
  EXPECT_NEAR(angle(Car().doorL, 1), 0.0f, 0.5f);
  EXPECT_NEAR(angle(Car().baggage->transform(), 0), 0.0f, 0.5f);
}

}  // namespace
}  // namespace content
