#pragma once

#include "engine/core/math.h"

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

// The menu half of the static helpers shared by every screen: panel transitions and animated
// texts. Each starts one or two tweens and returns at once. The economy operations of the same
// helper family live with the player data (game/data/utils_economy.h).
namespace Utils {

using RectTransform = engine::ui::RectTransform;
using Text = engine::ui::Text;
using GameObject = engine::GameObject;

void ShowMenu(RectTransform* on, RectTransform* off, float outPos);
void AlphaMenu(RectTransform* back, RectTransform* menuRect);
void AlphaMenu(RectTransform* back, RectTransform* menuRect, float amount);
void AlphaMenuOff(RectTransform* rect, RectTransform* menuRect);
void AlphaRect(RectTransform* rect);
void AlphaRect(RectTransform* rect, float to);
void AlphaRectOff(RectTransform* rect);
void ScaleUp(GameObject* up);
void MoveX(RectTransform* rect, float xPos);
void MoveXOut(RectTransform* rect, float xPos);
void MoveY(RectTransform* rect, float to);
void MoveYLate(RectTransform* rect, float to, float delay);
void MoveYOut(RectTransform* rect, float to);
void MoneyTextAnimUp(Text* text);
void MoneyTextAnimDown(Text* text);
void MoneyUpAnim(RectTransform* rect);
void SimpleTextUp(Text* text);
GameObject* CreateRims(int i, const RimData& rimData, engine::Transform* parent);

}  // namespace Utils
}  // namespace game
