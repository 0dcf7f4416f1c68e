#include "game/menu/menu_test_world.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/audio/audio_frame_system.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/data_directory.h"
#include "engine/platform/preferences.h"
#include "engine/ui/canvas.h"

namespace game {

using engine::GameObject;
using engine::ui::RectTransform;

namespace {
// UIManager fields of one element type with the names their objects get.
template <class T>
using Named = std::initializer_list<std::pair<engine::Ref<T> UIManager::*, const char*>>;
}  // namespace

void MenuTestWorld::SetUp() {
  engine::DataDirectory::Set(scratch.Path());
  engine::Preferences::SetDirectory(scratch.Path());
  SaveManager::SetStoreDirectory(scratch.Path());
  harness_ = std::make_unique<engine::HeadlessHarness>(kFrame);
  engine::AudioFrameSystem::Install();
}

void MenuTestWorld::TearDown() {
  harness_.reset();
  SaveManager::SetStoreDirectory({});
  engine::Preferences::SetDirectory({});
  engine::DataDirectory::Set({});
}

SaveManager* MenuTestWorld::NewSaveManager() {
  return GameObject::Create("SaveManager")->AddComponent<SaveManager>();
}

namespace {
std::shared_ptr<const engine::AudioClip> Silence(const char* name, float seconds) {
  constexpr int kRate = 8000;
  return engine::AudioClip::FromFloat(name, kRate, 1, std::vector<float>(static_cast<std::size_t>(seconds * kRate)));
}
}  // namespace

SoundManager* MenuTestWorld::NewSoundManager() {
  GameObject* holder = GameObject::Create("SoundManager");
  holder->SetActive(false);
  holder->AddComponent<engine::AudioSource>()->playOnAwake = false;
  GameObject::Create("Music", holder->transform())->AddComponent<engine::AudioSource>()->playOnAwake = false;
  auto* sound = holder->AddComponent<SoundManager>();
  sound->clipMusic = Silence("music", 4.0f);
  sound->clipButton = Silence("button", 0.1f);
  sound->clipPurchase = Silence("purchase", 0.1f);
  sound->clipButtonSlide = Silence("slide", 0.1f);
  sound->clipOpenDoor = Silence("open door", 0.1f);
  sound->clipCloseDoor = Silence("close door", 0.1f);
  holder->SetActive(true);
  return sound;
}

RectTransform* MenuTestWorld::NewPanel(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                                       bool active) {
  GameObject* o = GameObject::CreateWith<RectTransform>(name, parent);
  auto* rect = static_cast<RectTransform*>(o->transform());
  rect->setAnchoredPosition(at);
  o->AddComponent<engine::ui::Image>();
  o->SetActive(active);
  return rect;
}

engine::ui::Image* MenuTestWorld::NewImage(const std::string& name, engine::Transform* parent) {
  return GameObject::CreateWith<RectTransform>(name, parent)->AddComponent<engine::ui::Image>();
}

GameObject* MenuTestWorld::NewMark(const std::string& name, engine::Transform* parent, bool active) {
  GameObject* o = GameObject::CreateWith<RectTransform>(name, parent);
  o->SetActive(active);
  return o;
}

UIManager* MenuTestWorld::NewMenuUi() {
  GameObject* root = GameObject::CreateWith<RectTransform>("Canvas");
  root->AddComponent<engine::ui::Canvas>();
  engine::Transform* canvas = root->transform();
  auto* ui = root->AddComponent<UIManager>();
  const engine::Vector2 hidden{0.0f, 500.0f};
  const engine::Vector2 below{0.0f, -500.0f};

  ui->downMenu = NewPanel("downMenu", canvas, {0.0f, 0.0f}, true);
  ui->blueBackground = NewPanel("blueBackground", canvas, {0.0f, 0.0f}, false);
  ui->blueBackground->gameObject()->GetComponent<engine::ui::Image>()->color.a = 0.0f;
  ui->blackBackground = NewPanel("blackBackground", canvas, {0.0f, 0.0f}, false);
  ui->gameMode = NewPanel("gameMode", canvas, hidden, false);
  ui->settings = NewPanel("settings", canvas, hidden, false);
  ui->skillLevel = NewPanel("skillLevel", canvas, hidden, false);
  ui->googlePlay = NewPanel("googlePlay", canvas, hidden, false);
  ui->quitPopUp = NewPanel("quitPopUp", canvas, hidden, false);

  ui->customize = NewPanel("customize", canvas, below, false);
  for (auto [field, name] : Named<RectTransform>{{&UIManager::spoiler, "spoiler"}, {&UIManager::carColor, "carColor"},
                             {&UIManager::rim, "rim"}, {&UIManager::sticker, "sticker"}, {&UIManager::plate, "plate"},
                             {&UIManager::windowText, "windowText"}, {&UIManager::hood, "hood"},
                             {&UIManager::exhaust, "exhaust"}, {&UIManager::baggage, "baggage"},
                             {&UIManager::suspension, "suspension"}, {&UIManager::camber, "camber"},
                             {&UIManager::windowColor, "windowColor"}, {&UIManager::grill, "grill"}}) {
    ui->*field = NewPanel(name, canvas, below, false);
  }
  ui->topLeftRect = NewPanel("topLeftRect", canvas, {15.0f, 0.0f}, true);
  ui->openDoor = NewPanel("openDoor", canvas, {-100.0f, 0.0f}, false);
  ui->openBaggage = NewPanel("openBaggage", canvas, {-100.0f, 0.0f}, false);
  ui->buyPopUp = NewPanel("buyPopUp", canvas, hidden, false);

  for (auto [field, name] : Named<engine::ui::Text>{{&UIManager::moneyText, "moneyText"}, {&UIManager::processParking, "processParking"},
                             {&UIManager::processSlalom, "processSlalom"}, {&UIManager::processDrift, "processDrift"}}) {
    ui->*field = GameObject::CreateWith<RectTransform>(name, canvas)->AddComponent<engine::ui::Text>();
  }
  for (auto [field, name] : Named<engine::ui::Image>{{&UIManager::loadingImg, "loadingImg"}, {&UIManager::languageImg, "languageImg"},
                             {&UIManager::arrowImg, "arrowImg"}, {&UIManager::sliderImg, "sliderImg"},
                             {&UIManager::steeringImg, "steeringImg"}, {&UIManager::lowImg, "lowImg"},
                             {&UIManager::midImg, "midImg"}, {&UIManager::highImg, "highImg"}}) {
    ui->*field = NewImage(name, canvas);
  }
  ui->loadingImg->fillAmount = 0.0f;
  ui->buyPart = NewMark("buyPart", canvas, true);
  ui->loading = NewMark("loading", canvas, false);
  ui->tMusic = NewMark("tMusic", canvas, false);
  ui->tSound = NewMark("tSound", canvas, false);
  ui->decalCanvas = NewMark("decalCanvas", canvas, false);
  ui->flagEN = std::make_shared<engine::ui::Sprite>();
  ui->flagTR = std::make_shared<engine::ui::Sprite>();
  return ui;
}

}  // namespace game
