#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

namespace game {

// The menu scene's UI elements by role, filled in by the scene author. It has no behaviour beyond
// claiming the scene's singleton `instance` when created.
class UIManager : public engine::Component {
 public:
  template <class T>
  using Ref = engine::Ref<T>;
  using RectTransform = engine::ui::RectTransform;

  static inline Ref<UIManager> instance;

  // Main panels.
  Ref<RectTransform> downMenu;  // bottom menu bar
  Ref<RectTransform> gameMode;  // mode choice
  Ref<RectTransform> settings;
  Ref<RectTransform> skillLevel;  // skill ladder
  Ref<RectTransform> googlePlay;  // social rewards
  Ref<RectTransform> quitPopUp;
  Ref<RectTransform> levelGrid;  // a level mode's levels, reached from the mode choice

  // Backdrops: behind the main pop-ups and the first-car window; behind the purchase confirmation.
  Ref<RectTransform> blueBackground;
  Ref<RectTransform> blackBackground;

  // The garage root panel and its sub-panels.
  Ref<RectTransform> customize;
  Ref<RectTransform> spoiler;
  Ref<RectTransform> carColor;
  Ref<RectTransform> rim;
  Ref<RectTransform> sticker;
  Ref<RectTransform> plate;
  Ref<RectTransform> windowText;
  Ref<RectTransform> hood;
  Ref<RectTransform> exhaust;
  Ref<RectTransform> baggage;
  Ref<RectTransform> suspension;
  Ref<RectTransform> camber;
  Ref<RectTransform> windowColor;
  Ref<RectTransform> grill;
  Ref<RectTransform> topLeftRect;  // top-left corner group
  Ref<RectTransform> openDoor;
  Ref<RectTransform> openBaggage;
  Ref<RectTransform> buyPopUp;  // purchase confirmation

  // Texts.
  Ref<engine::ui::Text> moneyText;  // money balance
  Ref<engine::ui::Text> processParking;
  Ref<engine::ui::Text> processSlalom;
  Ref<engine::ui::Text> processDrift;
  Ref<engine::ui::Text> skillProcess;
  Ref<engine::ui::Text> skillLevelName;
  Ref<engine::ui::Text> buyPartPrice;

  // Sliders of the suspension and camber panels.
  Ref<engine::ui::Slider> suspensionFSlider;
  Ref<engine::ui::Slider> suspensionBSlider;
  Ref<engine::ui::Slider> camberSlider;

  // Images.
  Ref<engine::ui::Image> loadingImg;   // loading progress fill
  Ref<engine::ui::Image> languageImg;  // current language flag
  Ref<engine::ui::Image> arrowImg;     // control-type choices
  Ref<engine::ui::Image> sliderImg;
  Ref<engine::ui::Image> steeringImg;
  Ref<engine::ui::Image> lowImg;  // quality choices
  Ref<engine::ui::Image> midImg;
  Ref<engine::ui::Image> highImg;
  Ref<engine::ui::Image> skillFillImg;

  // Objects.
  Ref<engine::GameObject> buyPart;  // buy button group of the garage
  Ref<engine::GameObject> loading;  // loading screen
  Ref<engine::GameObject> tMusic;   // toggle marks
  Ref<engine::GameObject> tSound;
  Ref<engine::GameObject> decalCanvas;
  Ref<engine::GameObject> decalSystem;  // held; no behaviour reads it

  // Input fields of the plate and window-text panels.
  Ref<engine::ui::InputField> plateInput;
  Ref<engine::ui::InputField> windowInput;

  // Language flags. Sprites are shared pictures rather than scene objects, so they are held by
  // shared ownership.
  std::shared_ptr<engine::ui::Sprite> flagEN;
  std::shared_ptr<engine::ui::Sprite> flagTR;

  void Awake() override;
};

}  // namespace game
