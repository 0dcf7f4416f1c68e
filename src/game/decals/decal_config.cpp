/*
 * Writes a decal layout as keyed text lines and reads such text back under a set of rules. The
 * reader splits the text first, then walks the counts and layers in the fixed order the writer
 * uses, taking one line at a time. The first broken rule throws a Stop, which ReadDecalConfig
 * turns into a line number and a reason. A layer joins the result only once it is complete, so
 * what was read before a stop remains usable.
 */
#include "game/decals/decal_config.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>

#include "engine/platform/culture.h"
#include "engine/platform/number_format.h"
#include "game/decals/decal_category.h"
#include "game/decals/save_parser.h"

namespace game {
namespace {

namespace lim = decal_limits;

std::string Fixed3(float v, const engine::Culture& culture) { return engine::ToString(v, "F3", culture); }
std::string General(float v, const engine::Culture& culture) { return engine::ToString(v, "G", culture); }

// The lines of a text, without their line feeds (and carriage returns before them). A final line
// feed does not start another line.
std::vector<std::string_view> Lines(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    // npos + 1 wraps to 0, so without this break a last line lacking its line feed would be pushed
    // again for ever.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// Stops the reading at the line being read.
struct Stop {
  std::string reason;
};

// A one-way cursor over the lines. next_ is the index of the next line to take and therefore also
// the number, from 1, of the line just taken, which is why a check made right after Take reports
// the correct line. The lines are views into the caller's text and the rules are held by
// reference, so both must outlive the reader.
class Reader {
 public:
  Reader(std::string_view text, const DecalConfigRules& rules) : lines_(Lines(text)), rules_(rules) {}

  void Read(DecalConfig& config) {
    // The upper bound alone lets a file have fewer areas than the rules name; only an exact
    // reading insists on equality.
    const int areas = Int("a=", "the area count", 0, rules_.areaCount < 0 ? 1'000'000 : rules_.areaCount);
    if (rules_.exact && areas != rules_.areaCount) {
      throw Stop{fmt::format("the area count is {}, not {}", areas, rules_.areaCount)};
    }
    for (int k = 0; k < areas; ++k) {
      const int layers = Int("l=", fmt::format("the layer count of area {}", k), 0, rules_.maxLayersPerArea);
      // The area is added before its layers are read. If the third layer of area 1 is broken, the
      // result holds area 0 whole and two layers in area 1.
      config.areas.emplace_back();
      for (int j = 0; j < layers; ++j) config.areas.back().push_back(Layer(k, j));
    }
    // The loop above stops at the first area the file has no line for, so only full files get here.
    if (rules_.exact && next_ < lines_.size()) {
      // Steps onto the first surplus line so that line() names it.
      ++next_;
      throw Stop{"more lines than the counts call for"};
    }
  }

  int line() const { return static_cast<int>(next_); }  // the line being read, from 1

 private:
  // Takes eight lines in the order WriteDecalConfig writes them. Each value is checked before the
  // next line is taken, so a failure is reported on the line that holds it.
  DecalLayerRecord Layer(int area, int index) {
    // Messages count layers from 1 but areas from 0.
    const std::string what = fmt::format("layer {} of area {}", index + 1, area);
    DecalLayerRecord r;
    r.category = Int("g=", "the category of " + what, 0, 1'000'000);
    const DecalCategory* category = nullptr;
    if (rules_.categories) {
      category = rules_.categories->At(r.category);
      if (!category) throw Stop{fmt::format("{} has no category {}", what, r.category)};
    }
    std::optional<engine::Vector3> p = SaveParser::GetVector3Server(Take("p=", "the position of " + what));
    if (!p) throw Stop{"the position of " + what + " is not three numbers"};
    InRange("the position x of " + what, p->x, lim::kMinX, lim::kMaxX);
    InRange("the position y of " + what, p->y, lim::kMinY, lim::kMaxY);
    InRange("the depth of " + what, p->z, lim::kMinZ, lim::kMaxZ);
    r.position = *p;
    r.rotation = Float("r=", "the rotation of " + what, -lim::kMaxRotation, lim::kMaxRotation);
    r.width = Size("w=", "the width of " + what);
    r.height = Size("h=", "the height of " + what);
    std::optional<engine::Color> c = SaveParser::GetColorServer(Take("c=", "the colour of " + what));
    if (!c) throw Stop{"the colour of " + what + " is not four numbers"};
    for (float channel : {c->r, c->g, c->b, c->a}) InRange("the colour of " + what, channel, 0.0f, 1.0f);
    r.color = *c;
    // Outside an exact reading every int is accepted and only 1 means mirrored, so 2 reads as not
    // mirrored.
    const int flip = Int("f=", "the mirroring of " + what, rules_.exact ? 0 : INT32_MIN, rules_.exact ? 1 : INT32_MAX);
    r.mirrored = flip == 1;
    r.image = Int("s=", "the image of " + what, 0, 1'000'000);
    // The category is null when the rules carry no category data, and then the image index has
    // only its numeric range to meet.
    if (category && !category->HasImage(r.image)) {
      throw Stop{fmt::format("{} has no image {} in category \"{}\"", what, r.image, category->name)};
    }
    return r;
  }

  // The next line, which must start with `key`.
  std::string_view Take(std::string_view key, const std::string& what) {
    if (next_ >= lines_.size()) {
      ++next_;  // the missing line
      throw Stop{"the file ends before " + what};
    }
    std::string_view line = lines_[next_++];
    if (!line.starts_with(key)) {
      throw Stop{fmt::format("expected \"{}\" ({}), found \"{}\"", key, what, Shortened(line))};
    }
    // The search starts after the key's own "=", so "g=3" passes and "g=3=4" does not.
    if (rules_.exact && line.find('=', key.size()) != std::string_view::npos) {
      throw Stop{fmt::format("{} has more than one \"=\"", what)};
    }
    // The key is still on the line; the value is split off by the SaveParser call that receives
    // it.
    return line;
  }

  int Int(std::string_view key, const std::string& what, int lo, int hi) {
    std::string_view value = SaveParser::GetString(Take(key, what));
    int out = 0;
    const char* end = value.data() + value.size();
    auto [ptr, error] = std::from_chars(value.data(), end, out);
    // from_chars stops at the first character it cannot use, so "12x" is caught by ptr falling
    // short of the end, and a number too large for int by the error code.
    if (value.empty() || error != std::errc() || ptr != end) {
      throw Stop{fmt::format("{} is not a whole number: \"{}\"", what, Shortened(value))};
    }
    if (out < lo || out > hi) throw Stop{fmt::format("{} is {}, outside {} to {}", what, out, lo, hi)};
    return out;
  }

  float Float(std::string_view key, const std::string& what, float lo, float hi) {
    std::optional<float> v = SaveParser::GetFloatServer(Take(key, what));
    if (!v) throw Stop{what + " is not a number"};
    InRange(what, *v, lo, hi);
    return *v;
  }

  float Size(std::string_view key, const std::string& what) {
    const float size = Float(key, what, 0.0f, lim::kMaxSize);
    // The bounds of InRange are inclusive, so zero needs its own refusal.
    if (size <= 0) throw Stop{what + " is not above 0"};
    return size;
  }

  static void InRange(const std::string& what, float v, float lo, float hi) {
    // NaN compares false with both bounds and would pass without the isfinite test.
    if (!std::isfinite(v) || v < lo || v > hi) throw Stop{fmt::format("{} is {}, outside {} to {}", what, v, lo, hi)};
  }

  static std::string Shortened(std::string_view text) {
    return text.size() <= 40 ? std::string(text) : std::string(text.substr(0, 40)) + "...";
  }

  std::vector<std::string_view> lines_;
  const DecalConfigRules& rules_;
  std::size_t next_ = 0;
};

}  // namespace

int DecalConfig::layerCount() const {
  int count = 0;
  for (const auto& area : areas) count += static_cast<int>(area.size());
  return count;
}

std::string WriteDecalConfig(const DecalConfig& config, const engine::Culture& culture) {
  std::string text;
  auto line = [&](std::string_view key, const std::string& value) {
    text.append(key);
    text.append(value);
    text.push_back('\n');
  };
  // Under a culture with a decimal point, 0.5, -0.25 and 1 become "0.500*-0.250*1.000". Finer
  // digits are rounded away, so a position or colour may read back slightly changed.
  auto joined = [&](std::initializer_list<float> values) {
    std::string out;
    for (float v : values) {
      if (!out.empty()) out.push_back('*');
      out += Fixed3(v, culture);
    }
    return out;
  };
  line("a=", std::to_string(config.areas.size()));
  for (const auto& area : config.areas) {
    line("l=", std::to_string(area.size()));
    for (const DecalLayerRecord& r : area) {
      line("g=", std::to_string(r.category));
      line("p=", joined({r.position.x, r.position.y, r.position.z}));
      line("r=", General(r.rotation, culture));
      line("w=", General(r.width, culture));
      line("h=", General(r.height, culture));
      line("c=", joined({r.color.r, r.color.g, r.color.b, r.color.a}));
      line("f=", r.mirrored ? "1" : "0");
      line("s=", std::to_string(r.image));
    }
  }
  return text;
}

DecalConfigReading ReadDecalConfig(std::string_view text, const DecalConfigRules& rules) {
  DecalConfigReading reading;
  Reader reader(text, rules);
  try {
    // Filled in place instead of returned, so the layers read before a stop survive the throw.
    reader.Read(reading.config);
  } catch (const Stop& stop) {
    reading.problem = DecalConfigProblem{std::max(reader.line(), 1), stop.reason};
  }
  return reading;
}

}  // namespace game
