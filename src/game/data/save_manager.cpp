#include "game/data/save_manager.h"

#include <cstddef>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/background_writer.h"
#include "engine/platform/data_directory.h"
#include "engine/platform/files.h"
#include "game/data/car_data_asset.h"
#include "game/data/const.h"
#include "game/data/record_json.h"
#include "game/data/saturated.h"
#include "game/data/singleton.h"

namespace game {
namespace {

std::filesystem::path& StoreDirectoryOverride() {
  static std::filesystem::path directory;
  return directory;
}

// Whether the player has been told that saving fails, since the last save that worked.
bool saveFailureShown = false;

// Copies the stored flags over the live ones, element by element for the stored length; a longer
// stored array grows the live one so no owned part is lost.
void CopyFlags(const OwnershipFlags& stored, OwnershipFlags& live) {
  if (!stored) return;
  if (!live) live.emplace();
  if (live->size() < stored->size()) live->resize(stored->size(), false);
  for (std::size_t k = 0; k < stored->size(); ++k) (*live)[k] = (*stored)[k];
}

// What a car record written before grills existed is taken to own: four variants, the first.
void GrantDefaultGrills(CarDataSlots& live) {
  if (!live.grills) live.grills.emplace();
  if (live.grills->size() < 4) live.grills->resize(4, false);
  (*live.grills)[0] = true;
  for (std::size_t k = 1; k < 4; ++k) (*live.grills)[k] = false;
  live.gr = 0;
}

}  // namespace

SaveManager::SaveManager() : carData(SharedCarDataAsset()) {}

void SaveManager::SetStoreDirectory(std::filesystem::path directory) {
  StoreDirectoryOverride() = std::move(directory);
}

engine::RecordStore SaveManager::Store() {
  const std::filesystem::path& chosen = StoreDirectoryOverride();
  return engine::RecordStore(chosen.empty() ? engine::DataDirectory::Get() : chosen, Const::ENCODE_PASSWORD);
}

GameData SaveManager::FirstRunGameData() {
  GameData data;
  data.unlockedParking = 1;
  data.unlockedSlalom = 1;
  data.unlockedDrift = 1;
  return data;
}

// ---- lifecycle -------------------------------------------------------------------------------

void SaveManager::Awake() {
  // A copy made when the menu scene loads again still loads: it re-applies the stored car
  // record to the shared car data before it is removed at the end of the frame.
  ClaimInstance(instance, this);
  engine::DontDestroyOnLoad(gameObject());
  Load();
}

void SaveManager::Update() { ReportWrites(); }

// Going to the background may be the last the game hears before the system ends it.
void SaveManager::OnApplicationPause(bool paused) {
  if (paused) FlushSaves();
}

void SaveManager::OnDestroy() {
  if (instance.get() == this || !instance) FlushSaves();
}

// ---- money -----------------------------------------------------------------------------------

void SaveManager::PlayerMoney(std::int32_t value) {
  const std::int32_t old = playerMoney;
  playerMoney = value;
  OnMoneyChanged.Invoke(old, value);
}

void SaveManager::AddMoney(std::int64_t amount) { PlayerMoney(SaturatedAdd(playerMoney, amount)); }

// ---- loading ---------------------------------------------------------------------------------

void SaveManager::Load() {
  const engine::RecordStore store = Store();
  // This run's own writes finish first, so the temporary files left are those of killed runs.
  FlushSaves();
  engine::files::RemoveStaleTemporaries(store.Directory());
  LoadGameData(store);
  LoadCarData(store);
}

void SaveManager::LoadGameData(const engine::RecordStore& store) {
  GameData data = FirstRunGameData();
  bool rewrite = false;
  if (store.Exists(Const::GAME_DATA_FILE)) {
    engine::RecordLoad load = store.Load(Const::GAME_DATA_FILE);
    if (load.status == engine::RecordLoadStatus::Ok) {
      // Members that do not read keep their first-run value: zeroed counters would lock every mode.
      RecordRead<GameData> read = ReadRecord<GameData>(load.json, FirstRunGameData());
      if (!read.Clean()) {
        store.SetAside(Const::GAME_DATA_FILE, read.Problem());
        engine::Log::Error("save manager: the progress record does not parse as progress ({}); {}", read.Problem(),
                           read.record ? "the members that did read are kept" : "first-run progress is used");
      }
      if (read.record) data = *read.record;
      gd = data;
      rewrite = read.record && !read.Clean();
    } else if (load.status == engine::RecordLoadStatus::Unreadable) {
      engine::Log::Warning("save manager: the progress record is unreadable; first-run progress is used");
    }
  }
  ApplyGameData(data);
  if (rewrite) SaveGameData();
}

void SaveManager::ApplyGameData(const GameData& data) {
  ownedCarIndex = data.ownedCarIndex;
  playerMoney = data.playerMoney;
  skillLevel = data.skillLevel;
  unlockedParking = data.unlockedParking;
  unlockedSlalom = data.unlockedSlalom;
  unlockedDrift = data.unlockedDrift;
  isRemovedAds = data.isRemovedAds;
  isAirport = data.isAirport;
  isCity = data.isCity;
  isPurchasedAllParts = data.isPurchasedAllParts;
}

void SaveManager::LoadCarData(const engine::RecordStore& store) {
  if (!store.Exists(Const::CAR_DATA_FILE)) return;
  engine::RecordLoad load = store.Load(Const::CAR_DATA_FILE);
  if (load.status == engine::RecordLoadStatus::Unreadable) {
    engine::Log::Warning("save manager: the car record is unreadable; the first-run car data is kept");
    return;
  }
  if (load.status != engine::RecordLoadStatus::Ok) return;
  RecordRead<CarData> read = ReadRecord<CarData>(load.json);
  if (!read.Clean()) {
    store.SetAside(Const::CAR_DATA_FILE, read.Problem());
    engine::Log::Error("save manager: the car record does not parse as car data ({}); {}", read.Problem(),
                       read.record ? "the members that did read are kept" : "the first-run car data is kept");
  }
  if (!read.record) {
    cd = CarData{};
    return;
  }
  cd = std::move(*read.record);
  SetCarFeatures(0);
  if (!read.Clean()) SaveCars();
}

void SaveManager::SetCarFeatures(int i) {
  if (!carData || i < 0 || static_cast<std::size_t>(i) >= cd.carDatas.size() ||
      static_cast<std::size_t>(i) >= carData->carDatas.size()) {
    engine::Log::Warning("save manager: there is no car {} in both the stored and the live car data", i);
    return;
  }
  const CarDataSlots& stored = cd.carDatas[static_cast<std::size_t>(i)];
  CarDataSlots& live = carData->carDatas[static_cast<std::size_t>(i)];
  for (CarParts kind : kAllCarParts) {
    auto from = SlotOf(stored, kind);
    auto to = SlotOf(live, kind);
    if (kind == CarParts::GRILL && !stored.grills) {
      GrantDefaultGrills(live);
      continue;
    }
    // A selection stays only where the stored record owns it; anything else falls back to the
    // part every car has.
    *to->selected = IsOwned(*from->owned, *from->selected) ? *from->selected : 0;
    CopyFlags(*from->owned, *to->owned);
  }
}

// ---- saving ----------------------------------------------------------------------------------

bool SaveManager::SaveGameData() {
  GameData data;
  data.ownedCarIndex = static_cast<std::uint8_t>(ownedCarIndex);  // stored in 8 bits
  data.playerMoney = playerMoney;
  data.skillLevel = skillLevel;
  data.unlockedParking = unlockedParking;
  data.unlockedSlalom = unlockedSlalom;
  data.unlockedDrift = unlockedDrift;
  data.isRemovedAds = isRemovedAds;
  data.isAirport = isAirport;
  data.isCity = isCity;
  data.isPurchasedAllParts = isPurchasedAllParts;
  gd = data;
  return SaveRecord(Const::GAME_DATA_FILE, ToJson(gd));
}

bool SaveManager::SaveCars() {
  if (!carData) {
    engine::Log::Error("save manager: there is no car data to save");
    return false;
  }
  return SaveRecord(Const::CAR_DATA_FILE, ToJson(*carData));
}

bool SaveManager::SaveFirstCarDetails(FirstCarFeatures carDetails) {
  return SaveRecord(Const::FIRST_CAR_DETAIL, ToJson(carDetails));
}

bool SaveManager::SaveRecord(const std::string& id, const std::string& json) {
  const bool queued = Store().SaveInBackground(id, json);
  if (!queued) ReportWrite(false);
  return queued;
}

void SaveManager::FlushSaves() {
  engine::BackgroundWriter::Shared().Flush();
  ReportWrites();
}

void SaveManager::ReportWrites() {
  for (const engine::BackgroundWriter::Outcome& outcome : engine::BackgroundWriter::Shared().TakeOutcomes()) {
    if (!outcome.ok()) engine::Log::Error("save manager: {}; the next save tries again", outcome.error);
    ReportWrite(outcome.ok());
  }
}

void SaveManager::ReportWrite(bool saved) {
  if (saved) {
    saveFailureShown = false;
  } else if (!saveFailureShown) {
    saveFailureShown = true;
    OnSaveFailed.Invoke();
  }
}

void SaveManager::SetEditor() {
  engine::Log::Info("parking: {}", unlockedParking);
  SaveGameData();
}

// ---- ownership -------------------------------------------------------------------------------

bool SaveManager::IsOwnedPart(CarParts kind, int car, int part) const {
  if (!carData || car < 0 || static_cast<std::size_t>(car) >= carData->carDatas.size()) return false;
  auto slot = SlotOf(std::as_const(carData->carDatas[static_cast<std::size_t>(car)]), kind);
  return slot && IsOwned(*slot->owned, part);
}

bool SaveManager::IsSpoiler(int car, int part) const { return IsOwnedPart(CarParts::SPOILER, car, part); }
bool SaveManager::IsCarColor(int car, int part) const { return IsOwnedPart(CarParts::CAR_COLOR, car, part); }
bool SaveManager::IsRim(int car, int part) const { return IsOwnedPart(CarParts::RIM, car, part); }
bool SaveManager::IsSticker(int car, int part) const { return IsOwnedPart(CarParts::STICKER, car, part); }
bool SaveManager::IsHood(int car, int part) const { return IsOwnedPart(CarParts::HOOD, car, part); }
bool SaveManager::IsExhaust(int car, int part) const { return IsOwnedPart(CarParts::EXHAUST, car, part); }
bool SaveManager::IsBaggage(int car, int part) const { return IsOwnedPart(CarParts::BAGGAGE, car, part); }
bool SaveManager::IsWindowColor(int car, int part) const { return IsOwnedPart(CarParts::WINDOW_COLOR, car, part); }
bool SaveManager::IsGrill(int car, int part) const { return IsOwnedPart(CarParts::GRILL, car, part); }

}  // namespace game
