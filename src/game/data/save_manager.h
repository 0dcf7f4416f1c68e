#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/platform/record_store.h"
#include "game/data/car_data.h"
#include "game/data/first_car_features.h"
#include "game/data/game_data.h"

namespace game {

// The one owner of the player's progress and customisation while the game runs. Created in the
// menu scene, it survives every scene load; a copy created when the menu loads again re-reads the
// stored records (re-applying the stored car record to the shared car data) and removes itself.
// Every other part of the game reads and changes progress through `instance` and asks it to save.
//
// The records live in the data directory as "gd" (progress), "cd" (per-car customisation) and
// "fc" (first-car details), encrypted by the record store under the build's save password.
class SaveManager : public engine::Component {
 public:
  static inline engine::Ref<SaveManager> instance;

  // The live per-car customisation: a data asset shared by every save manager of the run, whose
  // authored contents are the first-run values. Every customisation change is made here.
  std::shared_ptr<CarData> carData;
  // The per-car record read at load, kept after its values went into carData.
  CarData cd;
  // The progress record last read or last built for saving.
  GameData gd;

  std::int32_t playerMoney = 0;  // change it through PlayerMoney(value)
  std::int32_t ownedCarIndex = 0;
  std::int32_t skillLevel = 0;     // an Enums::SkillLevel value
  std::int32_t selectedLevel = 0;  // level number the next level scene builds; not saved
  std::int32_t unlockedParking = 0;
  std::int32_t unlockedSlalom = 0;
  std::int32_t unlockedDrift = 0;
  bool isRemovedAds = false;
  bool isPurchasedAllParts = false;
  bool isCity = false;
  bool isAirport = false;

  // Raised by every write of the balance, with the old and the new value (also when they are
  // equal): the screens that show the balance listen to it.
  static inline engine::Event<std::int32_t, std::int32_t> OnMoneyChanged;
  // Raised once when a record cannot be written (a read-only or full disk, a folder where the file
  // belongs), and again only after a later save has succeeded and then one fails. Every later
  // save tries again.
  static inline engine::Event<> OnSaveFailed;

  SaveManager();

  // The money balance. Setting it stores the value and raises OnMoneyChanged.
  std::int32_t PlayerMoney() const { return playerMoney; }
  void PlayerMoney(std::int32_t value);
  // Adds `amount` (negative to take money) through PlayerMoney, held within 32 bits.
  void AddMoney(std::int64_t amount);

  std::int32_t OwnedCarIndex() const { return ownedCarIndex; }
  void OwnedCarIndex(std::int32_t value) { ownedCarIndex = value; }
  std::int32_t UnlockedParking() const { return unlockedParking; }
  void UnlockedParking(std::int32_t value) { unlockedParking = value; }
  std::int32_t UnlockedSlalom() const { return unlockedSlalom; }
  void UnlockedSlalom(std::int32_t value) { unlockedSlalom = value; }
  std::int32_t UnlockedDrift() const { return unlockedDrift; }
  void UnlockedDrift(std::int32_t value) { unlockedDrift = value; }

  // Reads "gd" into the live fields (first-run values when it is absent or unreadable) and "cd"
  // into `cd`, then applies car 0 to carData. A record that decrypts but holds members of the
  // wrong kind keeps every member that did read; its file is set aside (never overwritten, an
  // error names it) and the record is written afresh from what was kept, so nothing that read
  // is lost at the next start either. A record that is no record at all (not JSON, or with arrays
  // far beyond any catalogue) is set aside and stands as absent. Writes nothing otherwise.
  // Removes the temporary files of writes killed part way first.
  void Load();
  // Builds a GameData from the live fields, keeps it as `gd` and stores it as "gd".
  //
  // The save operations decide and encrypt at once and leave the writing to the background
  // writer, in the order of the calls, so the frame that saves does not wait for the disk. They
  // return false only when the record could not be encoded; a write that fails is reported
  // (OnSaveFailed) in the next frame or by FlushSaves. Every pending write is finished when the
  // game goes to the background, when the surviving save manager is destroyed (the game closes),
  // and at process exit.
  bool SaveGameData();
  // Stores carData as "cd".
  bool SaveCars();
  // Stores the chosen first car as "fc".
  bool SaveFirstCarDetails(FirstCarFeatures carDetails);
  // Waits until every save made so far is on disk, and reports those that failed.
  static void FlushSaves();
  // Transfers car i of `cd` into carData: a selected index stays only where its part is owned in
  // the stored record (else 0); the stored ownership flags replace the live ones (the live array
  // grows when the stored one is longer); a record without grills gets grill 0 selected and only
  // grill variant 0 owned.
  void SetCarFeatures(int i);

  // Whether car `car` owns part `part` of the kind; false for indices outside the arrays.
  bool IsSpoiler(int car, int part) const;
  bool IsCarColor(int car, int part) const;
  bool IsRim(int car, int part) const;
  bool IsSticker(int car, int part) const;
  bool IsHood(int car, int part) const;
  bool IsExhaust(int car, int part) const;
  bool IsBaggage(int car, int part) const;
  bool IsWindowColor(int car, int part) const;
  bool IsGrill(int car, int part) const;
  // The same for any kind.
  bool IsOwnedPart(CarParts kind, int car, int part) const;

  // Developer operation: logs the parking counter and saves the progress record.
  void SetEditor();

  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  // Where the records are kept: the data directory unless a directory was set here (tests and
  // tools point it at a scratch directory; an empty path goes back to the data directory).
  static void SetStoreDirectory(std::filesystem::path directory);
  static engine::RecordStore Store();

  // Progress of a first run: no money, rank 0, every mode at level 1, no flags.
  static GameData FirstRunGameData();

 private:
  void ApplyGameData(const GameData& data);
  void LoadGameData(const engine::RecordStore& store);
  void LoadCarData(const engine::RecordStore& store);
  // Hands one record to the background writer.
  bool SaveRecord(const std::string& id, const std::string& json);
  // Tells the player, once, when saving stops working, from the writer's outcomes.
  static void ReportWrites();
  static void ReportWrite(bool saved);
};

}  // namespace game
