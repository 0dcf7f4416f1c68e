#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "game/data/enums.h"
#include "game/data/part_catalogues.h"
#include "game/data/price_data.h"

namespace game {

class CameraRotate;
class MenuCar;
struct FirstCarData;

// The garage controller of the menu scene. It keeps ready-made copies of every optional part
// (the pools), shows on the garage car whatever part the player points at, and decides whether
// that part is simply selected (it is owned, or lent) or offered for sale in the buy panel. It
// opens the part screens with the garage camera's preset views, runs the purchase through its
// confirmation, tells the lock icons when a part becomes owned, fits a first car's parts free,
// and holds the free settings (plates, window text, ride height, camber, doors and boot lid).
//
// The pools and the display car are made when the garage is first needed (`Prepare`), not when
// the menu starts, so a player who never opens the garage pays nothing for it.
class Customize : public engine::Component {
 public:
  template <class T>
  using Ref = engine::Ref<T>;
  using GameObjects = std::vector<Ref<engine::GameObject>>;

  static inline Ref<Customize> instance;
  // Raised with a part kind and a part index when that part becomes owned. Listeners come and
  // go at any time (a lock icon listens while it is enabled).
  static inline engine::Event<CarParts, int> OnPartLockAction;

  // Makes the garage's scene objects (the display cars with their MenuCar, the holders, the
  // camera) and fills the fields below; called once, by Prepare.
  std::function<void(Customize&)> build;
  // The decal editor's screen, told when the decal button opens it (set with the editor).
  std::function<void()> openDecalEditor;

  GameObjects cars;
  SpoilerData spoilerData;
  RimData rimData;
  HoodData hoodData;
  ExhaustData exhaustData;
  ColorData carColorData;
  ColorData windowColorData;
  StickerData stickerData;
  PriceData priceData;
  Ref<CameraRotate> camRotate;
  int carIndex = 0;
  Ref<engine::Transform> spoiler;
  Ref<engine::Transform> hood;
  Ref<engine::Transform> exhaust;
  Ref<engine::Transform> rimParent;

  int spoilerIndex = 0, carColorIndex = 0, rimIndex = 0, stickerIndex = 0, hoodIndex = 0, exhaustIndex = 0,
      baggageIndex = 0, windowColorIndex = 0, grillIndex = 0;

  GameObjects wheelsFR, wheelsFL, wheelsRR, wheelsRL;
  GameObjects spoilers, hoods, exhausts;
  std::vector<Ref<MenuCar>> menuCars;
  CarParts carParts = CarParts::GRILL;
  int currentPartPrice = 0;
  int currentPartIndex = 0;

  // The garage's 3D scene (showroom, display car, camera), made by `build`.
  Ref<engine::GameObject> showroom;
  // Shown for a moment when the player asks to buy a part they cannot afford.
  Ref<engine::GameObject> notEnoughMoney;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Builds the garage once (see `build`), the pools and the saved look. True once ready.
  bool Prepare();
  bool ready() const { return ready_; }

  void InitCustomize();
  void SetCurrentCarOnly();
  void UpdateCurrentCarAtMenu();

  void HandleSpoiler(int newIndex);
  void HandleCarColor(int newIndex);
  void HandleRims(int newIndex);
  void HandleSticker(int newIndex);
  void HandleHood(int newIndex);
  void HandleExhaust(int newIndex);
  void HandleBaggage(int newIndex);
  void HandleWindowColor(int newIndex);
  void HandleGrill(int newIndex);
  // The Handle operation of a kind.
  void Handle(CarParts kind, int newIndex);

  void SelectSpoiler(int i);
  void SelectCarColor(int i);
  void SelectRim(int i);
  void SelectSticker(int i);
  void SelectHood(int i);
  void SelectExhaust(int i);
  void SelectBaggage(int i);
  void SelectWindowColor(int i);
  void SelectGrill(int i);
  // The Select operation of a kind.
  void Select(CarParts kind, int i);

  void CustomizeSpoiler();
  void CustomizeCarColor();
  void CustomizeRim();
  void CustomizeSticker();
  void CustomizePlate();
  void CustomizeWindowText();
  void CustomizeHood();
  void CustomizeExhaust();
  void CustomizeBaggage();
  void CustomizeSuspension();
  void CustomizeCamber();
  void CustomizeWindowColor();
  void CustomizeGrill();
  void CustomizeDecal();

  void BuyCarPart();
  void BuyYes();
  void BuyCancel();
  void UpdateLocks();
  void PurchaseAllParts();
  bool CheckIfRented(int partIndex) const;
  void SetFirstCarDetails(const FirstCarData& firstCarData);

  // Tells the listeners, if there are any, that part `partIndex` of kind `carParts` is owned now.
  static void PartLockAction(CarParts carParts, int partIndex);

  // ---- free settings (customize_settings.cpp) ----
  void PlateSet();
  void PlateRemove();
  void SetWindowText();
  void HandleWindowText();
  void SetSuspensionF();
  void HandleSuspensionF();
  void SetSuspenionB();
  void HandleSuspensionB();
  void SetCamber();
  void HandleCamber();
  void OpenDoors();
  void OpenBaggage();
  void CloseBaggage();
  void CheckDoors();
  // Opens the lid (over 1 s, no sound) when it is closed, as the boot screen does.
  void OpenBaggageForScreen();

 private:
  MenuCar* Car() const;
  // Puts the stored ride height and camber on the garage car's colliders (nothing is stored).
  void ApplyStance(float front, float back, float camber);
  void ShowPooled(GameObjects& pool, int& shown, int newIndex, engine::Transform* holder, engine::Transform* mount);
  void OpenScreen(engine::Transform* panel, const engine::Vector3& view);
  void ShowNotEnoughMoney();

  bool ready_ = false;
  bool building_ = false;
};

}  // namespace game
