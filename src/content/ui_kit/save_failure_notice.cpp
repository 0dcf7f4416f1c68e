#include "content/ui_kit/save_failure_notice.h"

#include "content/ui_kit/graphics.h"
#include "content/ui_kit/layout.h"
#include "content/ui_kit/theme_names.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "game/data/save_manager.h"
#include "game/data/singleton.h"

namespace content::ui_kit {
namespace {

constexpr int kAboveEveryScreen = 1000;  // canvas order: over the menu's and the levels' canvases
constexpr char32_t kWarningIcon = 0xF071;  // the warning triangle
constexpr float kBannerHeight = 150;

}  // namespace

void SaveFailureNotice::Awake() { game::ClaimInstance(instance, this); }

void SaveFailureNotice::OnEnable() { game::SaveManager::OnSaveFailed.Subscribe(this, &SaveFailureNotice::Show); }

void SaveFailureNotice::OnDisable() { game::SaveManager::OnSaveFailed.Unsubscribe(this, &SaveFailureNotice::Show); }

void SaveFailureNotice::Show() {
  if (!banner) return;
  banner->SetActive(true);
  shownFor_ = 0.0f;
}

bool SaveFailureNotice::Showing() const { return banner && banner->activeSelf(); }

void SaveFailureNotice::Update() {
  if (!Showing()) return;
  shownFor_ += engine::Time::unscaledDeltaTime;
  if (shownFor_ >= kShowSeconds) banner->SetActive(false);
}

SaveFailureNotice* EnsureSaveFailureNotice() {
  if (SaveFailureNotice::instance) return SaveFailureNotice::instance.get();
  engine::GameObject* root = engine::GameObject::CreateWith<RectTransform>("SaveFailureNotice");
  root->AddComponent<engine::ui::Canvas>()->sortingOrder = kAboveEveryScreen;
  engine::DontDestroyOnLoad(root);

  RectTransform* banner = StretchAcross(Element("Banner", root->transform()), 1, 24, kBannerHeight, 260);
  // A message, not a control: fingers pass through it to the buttons beneath.
  AddShape(banner, theme::ThemeSprite::Card, palette::kCancel)->raycastTarget = false;
  RectTransform* words = Layer("Text", banner, {40, 10, 40, 10});
  AddLabel(words, SaveFailureNotice::kTextKey, Bold(typography::kBodySize), IconPrefix(kWarningIcon))->raycastTarget =
      false;
  banner->gameObject()->SetActive(false);

  auto* notice = root->AddComponent<SaveFailureNotice>();
  notice->banner = banner->gameObject();
  return notice;
}

}  // namespace content::ui_kit
