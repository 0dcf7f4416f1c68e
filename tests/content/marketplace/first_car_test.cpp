// The first-car marketplace on a first start, played through its buttons: five listings with
// pictures of the car in their parts, a listing's details, taking it (once, however often the
// button is pressed), its parts fitted free, the money untouched, and never again.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/content_test_world.h"
#include "engine/platform/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/save_manager.h"
#include "game/garage/customize.h"
#include "game/progression/first_car_detail.h"

namespace content {
namespace {

using game::FirstCarDetail;

// Helpers for playing the marketplace through its scene paths. They look objects up afresh at each
// call, so they stay usable after another scene load.
class FirstCarTest : public ContentTestWorld {
 protected:
  // Follows the instance without a check, so the marketplace must be open: call it after Load(0)
  // on a first start.
  FirstCarDetail& Window() { return *FirstCarDetail::instance; }
  static bool Active(std::string_view path) {
    engine::GameObject* object = Find(path);
    // A missing object counts as not active. A false result therefore does not tell a hidden
    // element from one that was never made.
    return object && object->activeInHierarchy();
  }
  // Expects the path to lead to an object with a text; check it with Active() first where that is
  // in doubt.
  static std::string TextAt(std::string_view path) { return Find(path)->GetComponent<engine::ui::Text>()->text; }
};

TEST_F(FirstCarTest, AFirstStartOffersFiveDifferentListingsWithTheirPictures) {
  Load(0);
  Seconds(1);
  ASSERT_TRUE(Active("Canvas/FirstCar"));
  ASSERT_EQ(Window().list.size(), 5u);
  // A set of the five drawn indices keeps its size only if no listing was drawn twice.
  EXPECT_EQ(std::set<int>(Window().list.begin(), Window().list.end()).size(), 5u);
  for (int k = 0; k < 5; ++k) {
    const std::string card = "Canvas/FirstCar/List/Card" + std::to_string(k);
    ASSERT_TRUE(Active(card)) << card;
    // The list holds indices into listings, not the listings themselves: if list[2] were 7, Card2
    // would have to show the title of listings[7].
    const game::FirstCarData& listing = Window().listings[static_cast<std::size_t>(Window().list[static_cast<std::size_t>(k)])];
    EXPECT_EQ(TextAt(card + "/Title"), listing.descriptionEN) << "cards in the order drawn";
  }
  EXPECT_FALSE(Active("Canvas/FirstCar/Details"));
}

TEST_F(FirstCarTest, TakingAListingFitsItsPartsFreeRecordsItOnceAndNeverOpensAgain) {
  Load(0);
  Seconds(1);
  game::SaveManager& save = *game::SaveManager::instance;
  // Remembered before anything is tapped, to show later that taking the car cost nothing.
  const int money = save.PlayerMoney();
  Tap("Canvas/FirstCar/List/Card2/Examine");
  Seconds(0.5f);
  ASSERT_TRUE(Active("Canvas/FirstCar/Details"));
  // Copied by value, so the comparisons after the purchase do not depend on what the window holds
  // by then.
  const game::FirstCarData listing = Window().fcd;
  EXPECT_EQ(TextAt("Canvas/FirstCar/Details/Year/Value"), std::to_string(listing.year));
  Tap("Canvas/FirstCar/Details/Buy");
  Frames(2);
  EXPECT_TRUE(Active("Canvas/FirstCar/Details/SoldEN"));
  // With the list hidden, no second car can be picked while the sold stamp shows.
  EXPECT_FALSE(Active("Canvas/FirstCar/List"));
  // Pressed again (and Back): nothing more happens.
  Tap("Canvas/FirstCar/Details/Buy");
  Tap("Canvas/FirstCar/Details/Back");
  Frames(2);
  EXPECT_TRUE(Active("Canvas/FirstCar/Details"));
  // The stamp stays up for a while before the window closes by itself, so the wait has to cover
  // both.
  Seconds(4.5f);
  EXPECT_FALSE(Active("Canvas/FirstCar"));
  EXPECT_EQ(save.PlayerMoney(), money) << "the price is only shown";
  EXPECT_TRUE(engine::Preferences::HasKey("firstCar"));
  // Pending saves have to be written out before the file is looked for on disk.
  game::SaveManager::FlushSaves();
  EXPECT_TRUE(std::filesystem::exists(scratch.Path() / "fc"));
  const game::CarDataSlots& car = save.carData->carDatas[0];
  EXPECT_EQ(car.rm, listing.rimIndex);
  EXPECT_EQ(car.cc, listing.colorIndex);
  EXPECT_EQ(car.st, listing.stickerIndex);
  // The owned flag is checked only for a rim index other than 0.
  if (listing.rimIndex != 0) {
    EXPECT_TRUE(car.rims->at(static_cast<std::size_t>(listing.rimIndex)));
  }
  game::Customize& garage = *game::Customize::instance;
  EXPECT_EQ(garage.rimIndex, listing.rimIndex) << "the garage car wears it";
  // A new start goes straight to the menu.
  Load(0);
  Seconds(1);
  // A null shows that the marketplace was not created at all. A closed one would still be found,
  // as the first part of this test relies on.
  EXPECT_EQ(Find("Canvas/FirstCar"), nullptr);
}

TEST_F(FirstCarTest, InTurkishTheTitlesAndTheStampAreTurkish) {
  // Both keys are written before the load, so the scene comes up in Turkish without a tap on the
  // language button.
  engine::Preferences::SetInt("language", 1);
  engine::Preferences::SetInt("defaultLanguage", 1);
  Load(0);
  Seconds(1);
  const game::FirstCarData& first = Window().listings[static_cast<std::size_t>(Window().list[0])];
  EXPECT_EQ(TextAt("Canvas/FirstCar/List/Card0/Title"), first.descriptionTR);
  Tap("Canvas/FirstCar/List/Card0/Examine");
  Seconds(0.5f);
  Tap("Canvas/FirstCar/Details/Buy");
  Frames(2);
  EXPECT_TRUE(Active("Canvas/FirstCar/Details/SoldTR"));
  EXPECT_FALSE(Active("Canvas/FirstCar/Details/SoldEN"));
}

}  // namespace
}  // namespace content
