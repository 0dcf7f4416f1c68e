#include "content/scenes/level_scene_parts.h"

#include "content/level_ui/guide_notices.h"
#include "content/ui_kit/buttons.h"
#include "engine/core/game_object.h"
#include "engine/render/scene/camera.h"
#include "engine/ui/button.h"
#include "game/driving/camera_controller.h"
#include "game/driving/control_visuals.h"
#include "game/driving/mobile_drag.h"

namespace content::level_scene {

using engine::GameObject;

namespace {

constexpr float kChaseHeight = 1.5f;  // above the car's look-at point
constexpr float kChasePitch = 13.0f;  // degrees down at a standstill

}  // namespace

game::CameraController* BuildChaseCamera(const level_ui::LevelHud& hud, const engine::Color& sky) {
  GameObject* rig = GameObject::Create("CameraRig");
  GameObject* lens = GameObject::Create("Camera", rig->transform());
  auto* camera = lens->AddComponent<engine::Camera>();
  camera->fieldOfView = 60.0f;
  camera->nearClipPlane = 0.1f;
  camera->farClipPlane = 600.0f;
  camera->clearFlags = engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = sky;
  auto* controller = rig->AddComponent<game::CameraController>();
  // Framing of the chase view: a little lower and pitched further down than the defaults, so
  // the whole car sits in the lower third with the bay ahead in view.
  controller->TPSHeight = kChaseHeight;
  controller->TPSPitchAngle = kChasePitch;

  auto* drag = hud.dragArea->AddComponent<game::MobileDrag>();
  drag->camController = controller;
  controller->m_drag = drag;
  ui_kit::OnClick(hud.viewButton, drag, &game::MobileDrag::NextCam);
  level_ui::BindViewToast(hud, drag);
  return controller;
}

void BuildLightsAndHorn(const level_ui::LevelHud& hud) {
  auto* lights = hud.controlCanvas->AddComponent<game::ControlVisuals>();
  lights->headlightButton = hud.headlightButton;
  lights->signalLeftButton = hud.signalLeftButton;
  lights->signalRightButton = hud.signalRightButton;
  lights->signalAllButton = hud.signalAllButton;
  lights->hornButton = hud.hornButton;
}

}  // namespace content::level_scene
