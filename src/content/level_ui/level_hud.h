#pragma once

#include <functional>
#include <string>

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {
class ControlUI;
class GameUI;
}  // namespace game

// The screens of a level scene: the driving controls and, over them, the dimming backdrop and
// the pause, failure, success and settings panels that the mode managers drive.
namespace content::level_ui {

// What the panels' buttons call; the scene builder binds them to its mode manager. An empty
// function makes its button do nothing.
struct LevelActions {
  std::function<void()> pause, continue_, settings, settingsBack, mainMenu, restart, nextLevel;
};

struct LevelHudOptions {
  // The mode's name and pictogram in the level's title (0: the parking sign's letter).
  std::string modeTitleKey = "mode_parking";
  char32_t modeIcon = 0;
  // The level number under the mode's name; 0 or less shows none (the free-drive maps).
  int levelNumber = 1;
  // Whether the success panel offers the next level.
  bool hasNextLevel = true;
  // The success panel's title and the captions of its three amounts.
  std::string completedTitleKey = "completed_title";
  std::string earningKey = "result_parking_earning";
  std::string bonusKey = "result_bonus";
  std::string totalKey = "result_total";
  // Whether the first amount is money (with the coin) or a score of the mode's own; and the
  // caption of a line between the bonus and the total for a count the mode writes ("3 x 120"),
  // none when empty.
  bool earningIsMoney = true;
  std::string comboKey;
  // The failure panel's message, and whether it shows the player's rank.
  std::string failedMessageKey = "failed_crash";
  std::string failedHintKey = "failed_hint";
  bool failureRank = false;
  // Whether the horn button sounds the horn through the control canvas (ControlUI::Horn on
  // press). Turn it off when a lights-and-horn controller binds its own horn to hornButton, so
  // the horn does not sound twice.
  bool hornThroughControls = true;
  // Whether the speedometer has the parking hint under it: how far the car still has to go into
  // the bay, and a green "in the bay" once it is within the lines.
  bool bayHint = false;
  // Whether the level opens with the tip to follow the guide arrows to the bay (parking).
  bool guideBanner = false;
  // Whether the screen has a clock of the time left (minutes ":" seconds) beside the speedometer,
  // for the timed modes.
  bool clock = false;
  // The timed parking controls: a GameUI on the control canvas with the four-position gear lever
  // (and its park hint) in place of the drive and reverse switch, the pedals bound to it, the
  // seconds left beside the speedometer, the park ring and the continue prompt.
  bool gearLever = false;
};

// What the mode managers and the scene builder are given. Every pointer is set, but the clock's
// texts, which are set only when the options ask for a clock.
struct LevelHud {
  // The driving controls, carrying the game::ControlUI (and the keyboard mapping); hidden while a
  // panel is up. controlUI is its controller.
  engine::GameObject* controlCanvas = nullptr;
  game::ControlUI* controlUI = nullptr;
  // The full-screen dimming backdrop behind the panels: inactive and transparent until a manager
  // fades it in, so it takes no pointer while hidden.
  engine::ui::RectTransform* background = nullptr;
  // The panels, inactive, resting at anchored Y 0.
  engine::GameObject* pause = nullptr;
  engine::GameObject* gameOver = nullptr;
  engine::GameObject* completed = nullptr;
  engine::GameObject* settings = nullptr;
  // The success panel's amounts ("0" until counted up) and the rank name.
  engine::ui::Text* parkingEarningText = nullptr;
  engine::ui::Text* bonusText = nullptr;
  engine::ui::Text* totalText = nullptr;
  engine::ui::Text* skillLevelText = nullptr;
  // The combo line's value and the failure panel's rank name, when the options ask for them.
  engine::ui::Text* comboText = nullptr;
  engine::ui::Text* failureRankText = nullptr;
  // The clock's minutes and seconds ("00"), or null without a clock.
  engine::ui::Text* timeMin = nullptr;
  engine::ui::Text* timeSec = nullptr;
  // With the gear lever (null otherwise): the controller of the timed parking scene, its lever,
  // the park hint, the seconds left on their card, the park ring with its fill and the continue
  // prompt.
  game::GameUI* gameUI = nullptr;
  engine::ui::Slider* gearLever = nullptr;
  engine::GameObject* parkHint = nullptr;
  engine::ui::Text* timeText = nullptr;
  engine::ui::RectTransform* timeCard = nullptr;
  engine::GameObject* parkRing = nullptr;
  engine::ui::Image* parkRingFill = nullptr;
  engine::GameObject* goOn = nullptr;
  // A transparent full-screen element under the controls that takes the pointer, for dragging
  // the camera around.
  engine::GameObject* dragArea = nullptr;
  // Cycles the camera view; the scene builder binds it.
  engine::ui::Button* viewButton = nullptr;
  engine::ui::Button* pauseButton = nullptr;
  // The lights and horn buttons. The icon of each is the third image (index 2) among the
  // button's images, so a controller can tint it to show the state.
  engine::ui::Button* headlightButton = nullptr;
  engine::ui::Button* signalLeftButton = nullptr;
  engine::ui::Button* signalRightButton = nullptr;
  engine::ui::Button* signalAllButton = nullptr;
  engine::ui::Button* hornButton = nullptr;
};

// Builds the level's canvas (a scene root named "LevelCanvas") with the driving controls and the
// panels, and binds the panels' buttons to `actions`.
LevelHud BuildLevelHud(const LevelHudOptions& options, const LevelActions& actions);

}  // namespace content::level_ui
