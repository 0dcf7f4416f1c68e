#pragma once

#include <string>

#include "engine/core/math.h"
#include "game/data/enums.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

struct RimData;

// Static helpers shared by every screen: panel transitions and animated texts (each starts one or
// two tweens and returns at once), and the economy operations that move garage parts into the
// player's ownership.
class Utils {
 public:
  using RectTransform = engine::ui::RectTransform;
  using Text = engine::ui::Text;
  using GameObject = engine::GameObject;

  // ---- transitions (utils_transitions.cpp) ----
  static void ShowMenu(RectTransform* on, RectTransform* off, float outPos);
  static void AlphaMenu(RectTransform* back, RectTransform* menuRect);
  static void AlphaMenu(RectTransform* back, RectTransform* menuRect, float amount);
  static void AlphaMenuOff(RectTransform* rect, RectTransform* menuRect);
  static void AlphaRect(RectTransform* rect);
  static void AlphaRect(RectTransform* rect, float to);
  static void AlphaRectOff(RectTransform* rect);
  static void ScaleUp(GameObject* up);
  static void MoveX(RectTransform* rect, float xPos);
  static void MoveXOut(RectTransform* rect, float xPos);
  static void MoveY(RectTransform* rect, float to);
  static void MoveYLate(RectTransform* rect, float to, float delay);
  static void MoveYOut(RectTransform* rect, float to);
  static void MoneyTextAnimUp(Text* text);
  static void MoneyTextAnimDown(Text* text);
  static void MoneyUpAnim(RectTransform* rect);
  static void SimpleTextUp(Text* text);
  static GameObject* CreateRims(int i, const RimData& rimData, engine::Transform* parent);

  // ---- economy and enum texts (utils_economy.cpp) ----
  static void BuySomething(CarParts obj, int carIndex, int price, int partIndex);
  static void UnlockAllParts(int carIndex);
  static void GetFreeSomething(CarParts obj, int carIndex, int partIndex);
  static std::string GetCarModel(Enums::CarModel model);
  static std::string GetHorsePower(Enums::HorsePower hp);
  static std::string GetEngineCapacity(Enums::EngineCapacity cc);
  static void GetSkillName(int i, Text* text);
};

}  // namespace game
