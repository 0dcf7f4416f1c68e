#include "game/progression/progression_fixture.h"

#include <map>
#include <sstream>

#include "engine/core/game_object.h"
#include "engine/platform/analytics.h"
#include "engine/platform/data_directory.h"
#include "engine/platform/files.h"
#include "engine/platform/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/data/const.h"
#include "game/data/record_json.h"

namespace game {

using engine::GameObject;
using engine::ui::RectTransform;

void ProgressionFixture::SetUp() {
  engine::DataDirectory::Set(scratch.Path());
  engine::Analytics::SetDirectory(scratch.Path());
  SaveManager::SetStoreDirectory(scratch.Path());
  culture_ = std::make_unique<engine::ScopedCulture>(engine::Culture::English());
  harness_ = std::make_unique<engine::HeadlessHarness>(kFrame);
  std::map<std::string, std::string, std::less<>> english;
  for (const char* key : {"beginner", "amateur", "disciple", "rookie", "driftking", "f1racer", "pilot", "master",
                          "newskillunlock", "lastskillunlock"}) {
    english[key] = std::string("EN ") + key;
  }
  engine::Localization::Instance()->SetTexts("English", english);
}

void ProgressionFixture::TearDown() {
  harness_.reset();
  culture_.reset();
  SaveManager::SetStoreDirectory({});
  engine::Analytics::SetDirectory({});
  engine::DataDirectory::Set({});
}

std::shared_ptr<SkillData> ShippedLadder() {
  auto data = SkillData::Load(std::filesystem::path(MARVEK_SOURCE_DIR) / "assets" / SkillData::kAssetFile);
  EXPECT_TRUE(data) << "the shipped ladder does not load";
  return std::make_shared<SkillData>(data.value_or(SkillData{}));
}

SaveManager* ProgressionFixture::NewSave(int rank, int parking, int slalom, int drift) {
  auto* save = GameObject::Create("SaveManager")->AddComponent<SaveManager>();
  save->skillLevel = rank;
  save->UnlockedParking(parking);
  save->UnlockedSlalom(slalom);
  save->UnlockedDrift(drift);
  return save;
}

namespace {

RectTransform* Element(const std::string& name, engine::Transform* parent, float scale = 1.0f) {
  auto* rect = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
  rect->setLocalScale({scale, scale, scale});
  return rect;
}

engine::ui::Text* Label(const std::string& name, engine::Transform* parent) {
  return Element(name, parent)->gameObject()->AddComponent<engine::ui::Text>();
}

}  // namespace

engine::Prefab ProgressionFixture::PopTemplate() {
  return [this](engine::Transform* parent) {
    ++copies;
    GameObject* root = GameObject::CreateWith<RectTransform>("SkillPop", parent);
    root->AddComponent<engine::ui::Canvas>();
    auto* pop = root->AddComponent<SkillPop>();
    pop->background = Element("background", root->transform());
    pop->background->gameObject()->AddComponent<engine::ui::Image>()->color.a = 0.0f;
    pop->background->gameObject()->SetActive(false);
    pop->infoImg = Element("info", root->transform(), 0.0f);
    pop->okBtn = Element("ok", root->transform(), 0.0f);
    pop->titleText = Label("title", pop->infoImg);
    pop->newSkillText = Label("rank", pop->infoImg);
    pop->rewardText = Label("reward", pop->infoImg);
    for (int i = 0; i < SkillPop::kStarCount; ++i) {
      GameObject* star = Element("star " + std::to_string(i), pop->infoImg, 0.0f)->gameObject();
      star->SetActive(false);
      pop->stars[static_cast<std::size_t>(i)] = star;
    }
    return root;
  };
}

std::vector<std::string> ProgressionFixture::AnalyticsLines() const {
  std::vector<std::string> lines;
  std::istringstream in(engine::files::ReadText(scratch / engine::Analytics::kFileName).value_or(""));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

GameData ProgressionFixture::StoredProgress() {
  engine::RecordLoad load = SaveManager::Store().Load(Const::GAME_DATA_FILE);
  if (load.status != engine::RecordLoadStatus::Ok) return GameData{};
  return ParseRecord<GameData>(load.json).value_or(GameData{});
}

}  // namespace game
