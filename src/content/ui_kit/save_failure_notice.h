#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace content::ui_kit {

// A banner across the top of the screen telling the player, in the current language, that the
// game could not save their progress and keeps trying. It shows when the save manager reports
// that saving stopped working and hides itself after kShowSeconds of real time (a paused level
// does not hold it up). It lives on its own canvas above every scene's and survives scene loads.
class SaveFailureNotice : public engine::Component {
 public:
  static inline engine::Ref<SaveFailureNotice> instance;
  static constexpr float kShowSeconds = 6.0f;
  static constexpr const char* kTextKey = "save_failed";

  engine::Ref<engine::GameObject> banner;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void Show();
  bool Showing() const;

 private:
  float shownFor_ = 0.0f;
};

// Builds the notice once per run (later calls do nothing) and returns it.
SaveFailureNotice* EnsureSaveFailureNotice();

}  // namespace content::ui_kit
