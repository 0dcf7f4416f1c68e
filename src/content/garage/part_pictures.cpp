/*
 * Works through a queue of shots, at most one per LateUpdate, and puts each finished picture on
 * the shot's target image. The queue stands still until the showroom is active and a render device
 * exists, so shots may be added early. The car belongs to Customize and is only borrowed within a
 * single call.
 */
#include "content/garage/part_pictures.h"

#include "engine/core/game_object.h"
#include "content/garage/photo_camera.h"
#include "engine/render/scene/render_system.h"
#include "engine/ui/sprite.h"
#include "game/garage/customize.h"

namespace content::garage {
namespace {

constexpr int kWidth = 240, kHeight = 180;

// Take uses this to learn what to put back. A kind without a case yields 0, so a kind that gets
// queued needs its case here.
int ShownIndex(const game::Customize& g, game::CarParts kind) {
  switch (kind) {
    case game::CarParts::SPOILER: return g.spoilerIndex;
    case game::CarParts::CAR_COLOR: return g.carColorIndex;
    case game::CarParts::RIM: return g.rimIndex;
    case game::CarParts::STICKER: return g.stickerIndex;
    case game::CarParts::HOOD: return g.hoodIndex;
    case game::CarParts::EXHAUST: return g.exhaustIndex;
    case game::CarParts::BAGGAGE: return g.baggageIndex;
    case game::CarParts::WINDOW_COLOR: return g.windowColorIndex;
    case game::CarParts::GRILL: return g.grillIndex;
  }
  return 0;
}

}  // namespace

void PartPictures::LateUpdate() {
  game::Customize* g = garage;
  // Only while the showroom is up: its lights and the car are what the pictures show.
  if (queue.empty() || !g || !g->ready() || !g->showroom || !g->showroom->activeInHierarchy()) return;
  // Without a device (a headless run that takes no screenshots) there is nothing to draw with.
  if (!engine::RenderSystem::Main().device()) return;
  Shot shot = queue.front();
  // The shot leaves the queue before it is taken, so one with a lost target or a failed photo is
  // not tried again.
  queue.pop_front();
  if (shot.target) Take(shot);
}

void PartPictures::Take(const Shot& shot) {
  game::Customize& g = *garage;
  if (!camera_) camera_ = PhotoCamera("PartCamera", transform(), 40.0f, engine::Color::FromBytes(28, 34, 48));
  const int before = ShownIndex(g, shot.kind);
  const game::CarParts lastKind = g.carParts;
  g.Handle(shot.kind, shot.index);
  const engine::Quaternion turn = engine::EulerToQuaternion({shot.pitch, shot.yaw, 0});
  // The camera backs off from the look point along its own view direction: with pitch and yaw 0
  // and distance 3 it stands at look minus 3 on z.
  camera_->transform()->setPosition(shot.look - turn * engine::Vector3(0, 0, shot.distance));
  camera_->transform()->LookAt(shot.look);
  auto picture = TakePhoto(camera_, kWidth, kHeight);
  // Put back ahead of the null check, so a failed photo also leaves the car as it was.
  g.Handle(shot.kind, before);
  g.carParts = lastKind;
  if (!picture) return;
  shot.target->sprite = std::move(picture);
  shot.target->color = engine::Color::White();
  ++taken_;
}

}  // namespace content::garage
