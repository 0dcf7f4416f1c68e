#pragma once

#include <array>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/scene/material.h"
#include "game/data/part_catalogues.h"

namespace engine {
class VehiclePhysics;
}

namespace game {

// On the level car: when the car starts it puts on the look saved in the garage (spoiler, paint,
// rims, sticker, hood, exhaust, window tint and grill from the car record of car 0) and sets its
// wheels' ride height and camber from the preferences ("sf0", "sb0", "cb0"). The car's
// VehiclePhysics (on the same object, added before this) gives the wheels, in the order front
// left, front right, rear left, rear right.
//
// A record index outside the catalogue shows part 0 (one warning; the record is not changed);
// a stored ride height or camber outside its slider's range uses the default.
//
// Camber leans the visual wheels only (right-hand wheels by +camber about the forward axis, the
// left-hand ones by -camber): the wheel colliders stay upright, so the handling is the same at
// every camber setting.
class ModifiedCar : public engine::Component {
 public:
  template <class T>
  using Ref = engine::Ref<T>;

  SpoilerData spoilerData;
  RimData rimData;
  HoodData hoodData;
  ExhaustData exhaustData;
  GrillData grillData;
  ColorData carColorData;
  ColorData windowColorData;
  StickerData stickerData;
  Ref<engine::GameObject> sticker;
  Ref<engine::Transform> spoilerTransform;
  Ref<engine::Transform> hoodTransform;
  Ref<engine::Transform> exhaustTransform;
  Ref<engine::Transform> grillTransform;
  std::shared_ptr<engine::Material> carMaterial;
  std::shared_ptr<engine::Material> windowMaterial;

  // The suspension spring a low or raked car gets (spring, damper, target position).
  static constexpr float kLowSpring = 30000.0f;
  static constexpr float kLowDamper = 4000.0f;
  static constexpr float kLowTarget = 0.49f;
  // Where the front wheel colliders move sideways on a lowered car.
  static constexpr float kLowFrontTrackX = 0.63f;

  void Start() override;
  void LateUpdate() override;

  void CreateSpoiler();
  void SetCarColor();
  void CreateRims();
  void SetSticker();
  void CreateHood();
  void CreateExhaust();
  void SetWindowColor();
  void CreateGrill();

  // What the car read when it started.
  int rimIndex() const { return rimIndex_; }
  int spoilerIndex() const { return spoilerIndex_; }
  int carColorIndex() const { return carColorIndex_; }
  int stickerIndex() const { return stickerIndex_; }
  int hoodIndex() const { return hoodIndex_; }
  int exhaustIndex() const { return exhaustIndex_; }
  int windowIndex() const { return windowIndex_; }
  int grillIndex() const { return grillIndex_; }
  float camber() const { return camber_; }
  float suspensionFront() const { return suspensionFront_; }
  float suspensionBack() const { return suspensionBack_; }
  bool isDown() const { return isDown_; }
  bool isFrontUp() const { return isFrontUp_; }

 private:
  engine::VehiclePhysics* Vehicle() const;
  void ReadRecord();
  void ReadSettings();

  int rimIndex_ = 0, spoilerIndex_ = 0, carColorIndex_ = 0, stickerIndex_ = 0, hoodIndex_ = 0, exhaustIndex_ = 0,
      windowIndex_ = 0, grillIndex_ = 0;
  float camber_ = 0.0f;
  float suspensionFront_ = 0.24f;
  float suspensionBack_ = 0.24f;
  bool isDown_ = false;
  bool isFrontUp_ = false;
};

}  // namespace game
