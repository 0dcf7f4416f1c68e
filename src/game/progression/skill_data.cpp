#include "game/progression/skill_data.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace game {
namespace {

using Json = nlohmann::json;

// Reads one entry, or says what is wrong with it.
class EntryReader {
 public:
  EntryReader(const Json& entry, int index) : entry_(entry), index_(index) {}

  std::optional<Skill> Read() {
    if (!entry_.is_object()) return Fail("is not a JSON object");
    auto rank = Integer("rank", std::numeric_limits<std::int32_t>::min());
    if (!rank) return std::nullopt;
    if (*rank != index_) return Fail(fmt::format("has rank {}; the ranks must run from 0 in order", *rank));
    Skill skill;
    // Every member is read so that the first fault in member order is the one reported.
    const bool named = Name(skill.skillName);
    auto first = Mode("levelType_1");
    auto max1 = Integer("max_1", 1);
    auto second = Mode("levelType_2");
    auto max2 = Integer("max_2", 1);
    auto reward = Integer("reward", 0);
    if (!named || !first || !max1 || !second || !max2 || !reward) return std::nullopt;
    skill.levelType_1 = *first;
    skill.max_1 = *max1;
    skill.levelType_2 = *second;
    skill.max_2 = *max2;
    skill.reward = *reward;
    return skill;
  }

  const std::string& error() const { return error_; }

 private:
  std::nullopt_t Fail(std::string what) {
    if (error_.empty()) error_ = fmt::format("entry {} {}", index_, what);
    return std::nullopt;
  }

  // A whole number of 32 bits, at least `least`.
  std::optional<std::int32_t> Integer(const char* member, std::int64_t least) {
    auto found = entry_.find(member);
    if (found == entry_.end()) return Fail(fmt::format("has no \"{}\"", member));
    if (!found->is_number_integer()) return Fail(fmt::format("has a \"{}\" that is not a whole number", member));
    constexpr std::int64_t kMost = std::numeric_limits<std::int32_t>::max();
    // Large positive numbers are held unsigned; anything above 32 bits is out of range anyway.
    const std::int64_t value = found->is_number_unsigned() ? static_cast<std::int64_t>(std::min<std::uint64_t>(
                                                                 found->get<std::uint64_t>(), kMost + 1))
                                                           : found->get<std::int64_t>();
    if (value < least || value > kMost) {
      return Fail(fmt::format("has \"{}\" {}, outside {} to {}", member, found->dump(), least, kMost));
    }
    return static_cast<std::int32_t>(value);
  }

  std::optional<Enums::LevelTypes> Mode(const char* member) {
    auto found = entry_.find(member);
    if (found == entry_.end()) return Fail(fmt::format("has no \"{}\"", member));
    auto mode = found->is_string() ? EnumFromName<Enums::LevelTypes>(found->get<std::string>()) : std::nullopt;
    if (!mode) return Fail(fmt::format("has \"{}\" {}, which is not Parking, Slalom or Drift", member, found->dump()));
    return mode;
  }

  bool Name(std::string& name) {
    auto found = entry_.find("skillName");
    if (found == entry_.end()) {
      name = std::string(EnumName(static_cast<Enums::SkillLevel>(index_)));
      return true;
    }
    if (!found->is_string()) {
      Fail("has a \"skillName\" that is not text");
      return false;
    }
    name = found->get<std::string>();
    return true;
  }

  const Json& entry_;
  int index_;
  std::string error_;
};

std::nullopt_t LadderError(std::string_view source, std::string_view what) {
  engine::Log::Error("skill ladder {}: {}; the skill ranks are not available", source, what);
  return std::nullopt;
}

}  // namespace

const Skill* SkillData::Rank(int rank) const {
  if (rank < 0 || rank >= static_cast<int>(skillLevels.size())) return nullptr;
  return &skillLevels[static_cast<std::size_t>(rank)];
}

std::shared_ptr<engine::ui::Sprite> SkillData::SpriteOf(Enums::LevelTypes mode) const {
  switch (mode) {
    case Enums::LevelTypes::Parking: return spriteParking;
    case Enums::LevelTypes::Slalom: return spriteSlalom;
    case Enums::LevelTypes::Drift: return spriteDrift;
  }
  return nullptr;
}

std::optional<SkillData> SkillData::Load(const std::filesystem::path& file) {
  auto text = engine::files::ReadText(file);
  if (!text) return LadderError(file.string(), "the file cannot be read");
  return Parse(*text, file.string());
}

std::optional<SkillData> SkillData::Parse(std::string_view json, std::string_view source) {
  const Json root = Json::parse(json, nullptr, false);
  if (!root.is_object()) return LadderError(source, "the text is not a JSON object");
  auto levels = root.find("skillLevels");
  if (levels == root.end() || !levels->is_array()) return LadderError(source, "there is no \"skillLevels\" array");
  if (levels->size() != kRankCount) {
    return LadderError(source, fmt::format("there are {} ranks; the ladder has {}", levels->size(), kRankCount));
  }
  SkillData data;
  for (int i = 0; i < kRankCount; ++i) {
    EntryReader reader((*levels)[static_cast<std::size_t>(i)], i);
    auto skill = reader.Read();
    if (!skill) return LadderError(source, reader.error());
    data.skillLevels.push_back(std::move(*skill));
  }
  return data;
}

}  // namespace game
