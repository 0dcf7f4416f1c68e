// From a first start to a customised car in a level, through the game binary as a player plays
// it: the marketplace's car is taken (its parts fitted, the money untouched); with money stored
// in the progress record a spoiler and a paint colour are bought through the confirmation; the
// records on disk show them owned and selected and the money reduced; the parking level's car
// wears them; and after a restart everything is still there.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "game_run_fixture.h"

namespace e2e {
namespace {

class GarageFlow : public GameRun {
 protected:
  nlohmann::json Car() { return (*Record(Data(), "cd"))["carDatas"][0]; }

  // The first index of a list of flags that is not set.
  static int FirstUnowned(const nlohmann::json& flags) {
    for (std::size_t i = 0; i < flags.size(); ++i) {
      if (!flags[i].get<bool>()) return static_cast<int>(i);
    }
    return -1;
  }
  static std::string Buy(const std::string& screen, int part) {
    return "tap Canvas/Customize/Items/Grid/" + screen + "\nwait 1.5\ntap Canvas/" + screen + "/Items/Parts/" +
           std::to_string(part) + "\nwait 0.5\ntap Canvas/BuyPart/Buy\nwait 1\nexpect-active Canvas/BuyPopUp\n"
           "tap Canvas/BuyPopUp/Yes\nwait 1\nexpect-inactive Canvas/BuyPart\ntap Canvas/" + screen +
           "/Back\nwait 1.5\n";
  }
};

TEST_F(GarageFlow, AFirstCarThenBoughtPartsReachTheLevelAndSurviveARestart) {
  // The marketplace on a first start: a listing examined and taken; the garage shows its parts.
  ASSERT_EQ(RunScript("wait 1\nexpect-active Canvas/FirstCar\ntap Canvas/FirstCar/List/Card3/Examine\nwait 0.5\n"
                      "expect-active Canvas/FirstCar/Details\ntap Canvas/FirstCar/Details/Buy\nwait 4.5\n"
                      "expect-inactive Canvas/FirstCar\nquit\n",
                      Data()),
            0)
      << last.output;
  ASSERT_TRUE(Record(Data(), "fc"));
  EXPECT_EQ(Money(Data()), 0) << "taking a car costs nothing";
  const nlohmann::json taken = Car();
  const int rim = taken["rm"], paint = taken["cc"];
  EXPECT_TRUE(taken["rims"][static_cast<std::size_t>(rim)].get<bool>());
  ASSERT_EQ(RunScript("wait 1\ntap Canvas/DownMenu/Garage\nwait 1.5\ntap Canvas/Customize/Items/Grid/Rim\nwait 1.5\n"
                      "expect-active Canvas/Rim/Items/Parts/" + std::to_string(rim) + "/Selected\n"
                      "expect-active Canvas/Rim/Items/Parts/" + std::to_string(rim) + "/Tick\nquit\n",
                      Data()),
            0)
      << last.output;

  // Money through a stored progress record, then a spoiler and a colour bought.
  const std::filesystem::path gd = root / "gd.json";
  std::ofstream(gd) << R"({"ownedCarIndex":0,"playerMoney":30000,"skillLevel":0,"unlockedParking":1,)"
                       R"("unlockedSlalom":1,"unlockedDrift":1,"isRemovedAds":false,"isAirport":false,)"
                       R"("isCity":false,"isPurchasedAllParts":false})";
  ASSERT_EQ(RunMarvek({"save", "encode", "gd", gd.string(), "--data-dir", Data().string()}, Locale("en_US.UTF-8"),
                      root / "encode.txt", limit)
                .exitCode,
            0);
  const int spoiler = FirstUnowned(taken["spoilers"]), colour = FirstUnowned(taken["colors"]);
  ASSERT_GE(spoiler, 1);
  ASSERT_GE(colour, 1);
  ASSERT_EQ(RunScript("wait 1\ntap Canvas/DownMenu/Garage\nwait 1.5\n" + Buy("Spoiler", spoiler) +
                          Buy("CarColor", colour) + "tap Canvas/Customize/Back\nwait 1.5\nquit\n",
                      Data()),
            0)
      << last.output;
  const nlohmann::json bought = Car();
  EXPECT_EQ(bought["sp"], spoiler);
  EXPECT_EQ(bought["cc"], colour);
  EXPECT_TRUE(bought["spoilers"][static_cast<std::size_t>(spoiler)].get<bool>());
  EXPECT_TRUE(bought["colors"][static_cast<std::size_t>(colour)].get<bool>());
  EXPECT_EQ(bought["rm"], rim) << "the first car's parts are kept";
  // Spoilers cost more the further down the list; every colour costs 1,500.
  const int spoilerPrices[] = {0, 1500, 3000, 5000, 8000, 12000};
  EXPECT_EQ(Money(Data()), 30000 - spoilerPrices[spoiler] - 1500);
  EXPECT_NE(paint, colour);

  // The parking level's car wears them (its look is logged when it starts).
  extraArgs = {"--verbose"};
  const std::string look = "car look: spoiler " + std::to_string(spoiler) + ", paint " + std::to_string(colour) +
                           ", rims " + std::to_string(rim);
  ASSERT_EQ(RunScript("wait 1\ntap Canvas/DownMenu/Play\nwait 1\ntap Canvas/GameMode/Parking\nwait 2\n"
                      "expect-scene 1\nwait 1\nquit\n",
                      Data()),
            0)
      << last.output;
  EXPECT_NE(last.output.find(look), std::string::npos) << last.output;

  // A restart: the records and the garage still show all of it.
  extraArgs = {};
  const int money = Money(Data());
  ASSERT_EQ(RunScript("wait 1\nexpect-inactive Canvas/FirstCar\ntap Canvas/DownMenu/Garage\nwait 1.5\n"
                      "tap Canvas/Customize/Items/Grid/Spoiler\nwait 1.5\n"
                      "expect-active Canvas/Spoiler/Items/Parts/" + std::to_string(spoiler) + "/Selected\n"
                      "expect-active Canvas/Spoiler/Items/Parts/" + std::to_string(spoiler) + "/Tick\nquit\n",
                      Data()),
            0)
      << last.output;
  EXPECT_EQ(Car(), bought);
  EXPECT_EQ(Money(Data()), money);
}

}  // namespace
}  // namespace e2e
