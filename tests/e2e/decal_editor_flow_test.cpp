// The decal editor from the menu, through the game binary as a player plays it: with money in
// the progress record, a decal from the shapes is added to the right side and moved, scaled and
// turned by a swipe, a pinch and a twist, recoloured red and mirrored; flames go on the roof.
// Leaving the editor writes the configuration file (its lines checked under an English and a
// Turkish culture) and the baked texture (its size, alpha and pixels); the money goes down by the
// two prices; a restart rebuilds the same layers; a parking level's car wears them.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/files.h"
#include "engine/platform/png.h"
#include "game_run_fixture.h"

namespace e2e {
namespace {

constexpr int kStartMoney = 5000;
constexpr int kShapesPrice = 300;  // assets/decals/categories.json
constexpr int kFlamesPrice = 650;

// The screen is the headless window's 1280 x 720; the car's side fills its middle.
const std::string kEditor = "Canvas/DecalCanvas/";
const std::string kOverTheCar = "640 380";

std::string Thumbnail(const std::string& category, int image) {
  return "\"" + kEditor + "Category/Band/Thumbnails/Viewport/Content " + category + "/Thumbnail" +
         std::to_string(image) + "/Button\"";
}

// Into the garage and its decal editor (which opens on the right-hand view).
const std::string kOpenEditor =
    "wait 1\ntap Canvas/DownMenu/Garage\nwait 2\ntap Canvas/Customize/Items/Grid/Decal\nwait 1.5\n"
    "expect-active Canvas/DecalCanvas/Main\n";

// The layout: a circle from the shapes on the right side, moved 60 pixels to the right, spread
// to 1.5 times its size, turned 30 degrees anticlockwise, coloured red (full saturation at hue
// 0) and mirrored; the first flame on the roof, as it comes.
std::string EditingScript() {
  return kOpenEditor +
         "tap " + kEditor + "Main/Layers/Add\nwait 0.5\n"
         "tap " + kEditor + "Category/Band/Tabs/Abstract\n"
         "tap " + Thumbnail("Abstract", 0) + "\nwait 0.5\n"
         "expect-active " + kEditor + "Edit\n"
         "swipe " + kOverTheCar + " 60 0 0.5\nwait 0.3\n"
         "pinch " + kOverTheCar + " 200 1.5 0.5\nwait 0.3\n"
         "twist " + kOverTheCar + " 200 30 0.5\nwait 0.3\n"
         "drag " + kEditor + "Edit/Panel/Picker/Saturation/Slider 300 0 0.3\nwait 0.3\n"
         "tap " + kEditor + "Edit/Panel/Mirror\nwait 0.3\n"
         "tap " + kEditor + "Edit/Panel/Ok\nwait 0.5\n"
         "expect-active " + kEditor + "Main\n"
         "tap " + kEditor + "Main/Views/Top\nwait 1\n"
         "tap " + kEditor + "Main/Layers/Add\nwait 0.5\n"
         "tap " + kEditor + "Category/Band/Tabs/Flames\n"
         "tap " + Thumbnail("Flames", 0) + "\nwait 0.5\n"
         "tap " + kEditor + "Edit/Panel/Ok\nwait 0.5\n"
         "tap " + kEditor + "Back\nwait 1\nquit\n";
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A number as the file writes it under the culture (`comma` for a decimal comma).
double Number(std::string text, bool comma) {
  if (comma) {
    EXPECT_EQ(text.find('.'), std::string::npos) << text;
    for (char& c : text) c = c == ',' ? '.' : c;
  } else {
    EXPECT_EQ(text.find(','), std::string::npos) << text;
  }
  return std::stod(text);
}

class DecalEditorFlow : public GameRun {
 protected:
  // A first start that takes a car, then money in the progress record.
  void StartWithMoney(const fs::path& data, const std::string& lang) {
    ASSERT_EQ(RunScript(kPastWelcome + "quit\n", data, lang), 0) << last.output;
    const fs::path gd = root / "gd.json";
    std::ofstream(gd) << R"({"ownedCarIndex":0,"playerMoney":)" << kStartMoney
                      << R"(,"skillLevel":0,"unlockedParking":1,"unlockedSlalom":1,"unlockedDrift":1,)"
                         R"("isRemovedAds":false,"isAirport":false,"isCity":false,"isPurchasedAllParts":false})";
    ASSERT_EQ(RunMarvek({"save", "encode", "gd", gd.string(), "--data-dir", data.string()}, Locale(lang),
                        root / "encode.txt", limit)
                  .exitCode,
              0);
  }

  static std::string Config(const fs::path& data) {
    return engine::files::ReadText(data / "Zentho" / "646563616c" / "636f6e666967.sv").value_or("");
  }
  static fs::path Baked(const fs::path& data) { return data / "Tex" / "0tex.png"; }

  // The file against the layout: the exact text of every line but the rotations and sizes, which
  // carry the float sums of the gestures and are read as numbers.
  static void ExpectLayout(const std::string& text, bool comma) {
    const std::string d = comma ? "," : ".";
    struct Line {
      std::string exact;  // the whole line, or
      std::string key;    // the key of a number near `value`
      double value = 0, tolerance = 0;
    };
    auto n = [](const char* key, double value, double tolerance) { return Line{"", key, value, tolerance}; };
    auto t = [](std::string exact) { return Line{std::move(exact), "", 0, 0}; };
    auto p = [&](const char* x, const char* y) {
      return "p=" + std::string(x).replace(1, 1, d) + "*" + std::string(y).replace(2, 1, d) + "*1" + d + "000";
    };
    const std::string one = "1" + d + "000", zero = "0" + d + "000";
    const std::vector<Line> want = {
        t("a=3"),
        t("l=0"),
        // The roof: the first flame, at the roof's default place, sized by the flame's aspect.
        t("l=1"),
        t("g=2"),
        t(p("0.500", "-0.500")),
        t("r=0"),
        n("w=", 0.24, 0.005),
        t("h=0" + d + "1"),
        t("c=" + one + "*" + one + "*" + one + "*" + one),
        t("f=0"),
        t("s=0"),
        // The right side: the circle 60 render-target pixels right of its default place (0.473,
        // -0.878), 1.5 times its 0.08, turned 30 degrees, red and mirrored.
        t("l=1"),
        t("g=0"),
        t(p("0.531", "-0.878")),
        n("r=", 30, 0.05),
        n("w=", 0.12, 0.001),
        n("h=", 0.12, 0.001),
        t("c=" + one + "*" + zero + "*" + zero + "*" + one),
        t("f=1"),
        t("s=0"),
    };
    const std::vector<std::string> got = Lines(text);
    ASSERT_EQ(got.size(), want.size()) << text;
    for (std::size_t i = 0; i < want.size(); ++i) {
      SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + got[i]);
      if (!want[i].exact.empty()) {
        EXPECT_EQ(got[i], want[i].exact);
        continue;
      }
      ASSERT_TRUE(got[i].starts_with(want[i].key));
      EXPECT_NEAR(Number(got[i].substr(want[i].key.size()), comma), want[i].value, want[i].tolerance);
    }
    EXPECT_TRUE(text.ends_with("\n")) << "every line ends with a line feed";
  }

  // The parking level's first frame as the chase camera shows it, with the same parked cars.
  fs::path ParkingShot(const fs::path& data, const std::string& name) {
    const fs::path shot = root / name;
    extraArgs = {"--seed", "3"};
    EXPECT_EQ(RunScript("wait 1\ntap Canvas/DownMenu/Play\nwait 1\ntap Canvas/GameMode/Parking\nwait 3\n"
                        "expect-scene 1\nscreenshot " + shot.string() + "\nquit\n",
                        data),
              0)
        << last.output;
    extraArgs = {};
    return shot;
  }

  // Runs the whole flow in one culture.
  void Flow(const std::string& lang, bool comma) {
    const fs::path data = Data(lang);
    StartWithMoney(data, lang);
    if (HasFatalFailure()) return;
    const fs::path plain = ParkingShot(data, "plain-" + lang + ".png");

    ASSERT_EQ(RunScript(EditingScript(), data, lang), 0) << last.output;
    const std::string config = Config(data);
    ExpectLayout(config, comma);
    EXPECT_EQ(Money(data), kStartMoney - kShapesPrice - kFlamesPrice);

    // The baked texture: 1024 x 1024 with alpha, the circle red and opaque at its centre
    // (0.531, 0.878 of the texture, top row first), nothing where no decal is.
    auto bytes = engine::files::ReadBytes(Baked(data));
    ASSERT_TRUE(bytes && bytes->size() > 33);
    EXPECT_EQ((*bytes)[25], 6) << "an RGBA picture";
    auto baked = engine::LoadPng(Baked(data));
    ASSERT_TRUE(baked);
    ASSERT_EQ(baked->Width(), 1024);
    ASSERT_EQ(baked->Height(), 1024);
    const engine::Rgba8 inside = baked->At(544, 899);
    EXPECT_EQ(inside.a, 255);
    EXPECT_GT(inside.r, 230);
    EXPECT_LT(inside.g, 25);
    EXPECT_LT(inside.b, 25);
    EXPECT_EQ(baked->At(1019, 1019).a, 0) << "the neutral corner";
    EXPECT_EQ(baked->At(512, 200).a, 0) << "the left side has no decals";

    // A restart rebuilds the same layers: the right side's layer has its button, and leaving the
    // editor again writes the same layout. The file keeps positions to three decimals, so this
    // first rebuild may move a decal by up to half a pixel (only edge pixels change); from then
    // on the file and the picture stay exactly as they are.
    ASSERT_EQ(RunScript(kOpenEditor + "expect-active \"" + kEditor +
                            "Main/Layers/List/Viewport/Content Right/NewLayer\"\n"
                            "tap " + kEditor + "Back\nwait 1\nquit\n",
                        data, lang),
              0)
        << last.output;
    ExpectLayout(Config(data), comma);
    auto rebuilt = engine::LoadPng(Baked(data));
    ASSERT_TRUE(rebuilt);
    ASSERT_EQ(rebuilt->Width(), 1024);
    int moved = 0;
    for (int y = 0; y < 1024; ++y) {
      for (int x = 0; x < 1024; ++x) moved += !(baked->At(x, y) == rebuilt->At(x, y));
    }
    EXPECT_LT(moved, 1000) << "only the decals' edges may move";
    EXPECT_EQ(rebuilt->At(544, 899), inside);
    const std::string settled = Config(data);
    ASSERT_EQ(RunScript(kOpenEditor + "tap " + kEditor + "Back\nwait 1\nquit\n", data, lang), 0) << last.output;
    EXPECT_EQ(Config(data), settled);
    auto again = engine::LoadPng(Baked(data));
    ASSERT_TRUE(again);
    EXPECT_TRUE(*again == *rebuilt) << "the rebuilt layers bake the same pixels";

    // The parking level's car wears them: its frame differs from the plain car's where the
    // decals are.
    const fs::path decorated = ParkingShot(data, "decals-" + lang + ".png");
    auto before = engine::LoadPng(plain), after = engine::LoadPng(decorated);
    ASSERT_TRUE(before && after);
    ASSERT_EQ(before->Width(), after->Width());
    int changed = 0;
    for (int y = 0; y < before->Height(); ++y) {
      for (int x = 0; x < before->Width(); ++x) {
        const engine::Rgba8 a = before->At(x, y), b = after->At(x, y);
        if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60) ++changed;
      }
    }
    EXPECT_GT(changed, 300) << "the flames on the roof show from the chase camera";
  }
};

TEST_F(DecalEditorFlow, EnglishCultureWritesDecimalPoints) { Flow("en_US.UTF-8", false); }

TEST_F(DecalEditorFlow, TurkishCultureWritesDecimalCommas) { Flow("tr_TR.UTF-8", true); }

}  // namespace
}  // namespace e2e
