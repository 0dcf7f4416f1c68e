// Cost of the two free-drive maps as the game runs them (scenes 4 and 5: the map's world, the
// free-drive manager with its pickups, the controls, the chase camera, the UI): building the
// airport (its world, and the merge of the ground vehicles on the first frame); one frame of each
// scene headless (logic, and the car's physics against the map's colliders) with the car at the
// start; and one frame drawn at 1280 x 720 by GL ES on Mesa's software driver (llvmpipe) from the
// chase camera at the start (view 0) and at a busy spot (view 1: the airport's apron among the
// parked aircraft, the city's downtown junction). Compare with ParkingFrameDrawnBySoftwareGl in
// the same run. (CityFrame* in city_frame_bench.cpp times the city's world on its own.)
//
// AirportDrawSteps draws the apron view with each of the map's drawing economies taken away in
// turn, to show what each buys: 0 as built; 1 without draw distances; 2 without the aircraft's
// plain far cut; 3 with each kind of scenery merged into one mesh for the whole map instead of
// per area; 4 without any of the three.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "content/airport/airport_world.h"
#include "content/city/city_plan.h"
#include "content/menu/scene_config.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/scene/lod_group.h"
#include "engine/render/scene/mesh_combiner.h"
#include "engine/render/scene/mesh_renderer.h"
#include "game/data/scene_numbers.h"
#include "game/levels/game_manager_airport.h"
#include "game/levels/game_manager_free.h"
#include "scene_world.h"

namespace engine {
namespace {

struct View {
  float x, z, heading;
};
constexpr View kStartView{50.0f, 150.0f, 270.0f};
// On the apron east of the stands, looking west along the parked aircraft with the terminal on
// the right and the remote stands on the left.
constexpr View kApronView{130.0f, 70.0f, 270.0f};

constexpr View kCityStartView{-184.0f, 210.0f, 270.0f};
// The junction in the middle of downtown, looking along a street of towers.
const View kCityJunctionView{content::city::StreetLine(5) - 3.5f, content::city::StreetLine(4) - 20.0f, 0.0f};

int AirportScene() { return content::SceneConfig::Configured().airport; }
int CityScene() { return content::SceneConfig::Configured().city; }

game::LevelSession* CurrentMap() {
  if (game::GameManagerAirport* airport = game::GameManagerAirport::instance) return airport;
  return game::GameManagerFree::instance.get();
}

// Puts the car at `view` and lets the chase camera settle behind it.
void MoveCarTo(const View& view) {
  game::LevelSession* map = CurrentMap();
  if (!map || !map->currentCar) return;
  auto* body = map->currentCar->gameObject()->GetComponentInParent<Rigidbody>();
  const Quaternion turn = AngleAxis(view.heading, {0, 1, 0});
  body->transform()->SetPositionAndRotation({view.x, 0.05f, view.z}, turn);
  body->setVelocity(Vector3(0));
  for (int frame = 0; frame < 60; ++frame) World::Get().Step(bench::kFrameTime);
}

void AllRenderers(const Transform& at, std::vector<MeshRenderer*>& out) {
  for (MeshRenderer* renderer : at.gameObject()->GetComponents<MeshRenderer>()) out.push_back(renderer);
  for (int i = 0; i < at.childCount(); ++i) AllRenderers(*at.GetChild(i), out);
}

std::vector<MeshRenderer*> SceneRenderers() {
  std::vector<MeshRenderer*> renderers;
  for (const auto& root : SceneManager::GetActiveScene().roots()) AllRenderers(*root->transform(), renderers);
  return renderers;
}

void WithoutDrawDistances() {
  for (MeshRenderer* renderer : SceneRenderers()) renderer->drawDistance = 0.0f;
}

// Every aircraft draws its detailed cut at every distance.
void WithoutFarCuts() {
  for (LodGroup* group : std::vector<LodGroup*>(LodGroup::allGroups())) {
    const std::vector<LodGroup::Level> levels = group->levels();
    if (levels.size() < 2) continue;
    for (std::size_t i = 1; i < levels.size(); ++i) {
      for (const auto& renderer : levels[i].renderers) {
        if (renderer) renderer->setEnabled(false);
      }
    }
    group->SetLevels({{0.0f, levels[0].renderers}});
  }
}

// A group of per-area cells (children named "<group> x,z") merged into one renderer.
void MergeAreaCells(Transform& at) {
  bool cells = at.childCount() > 0;
  for (int i = 0; i < at.childCount() && cells; ++i) {
    cells = at.GetChild(i)->gameObject()->name.rfind(at.gameObject()->name + " ", 0) == 0;
  }
  if (cells) {
    if (MeshRenderer* merged = CombineStaticRenderers(*at.gameObject())) merged->drawDistance = 0.0f;
    return;
  }
  for (int i = 0; i < at.childCount(); ++i) MergeAreaCells(*at.GetChild(i));
}
void WithoutAreaCells() {
  for (const auto& root : SceneManager::GetActiveScene().roots()) {
    if (root->name == "AirportWorld") MergeAreaCells(*root->transform());
  }
}

void AirportBuild(benchmark::State& state) {
  bench::SceneWorld world(game::SceneNumbers::kMenu, bench::AttachNoScreen);
  for (auto _ : state) {
    World::Get().Reset();
    content::airport::BuildAirportWorld();
    World::Get().Step(bench::kFrameTime);  // the ground vehicles merge on their first frame
  }
}
BENCHMARK(AirportBuild)->Unit(benchmark::kMillisecond)->Iterations(5);

void AirportFrameLogicAndPhysics(benchmark::State& state) {
  bench::SceneWorld map(AirportScene(), bench::AttachNoScreen);
  for (auto _ : state) map.Step();
  map.Report(state);
}
BENCHMARK(AirportFrameLogicAndPhysics)->Unit(benchmark::kMicrosecond);

void AirportFrameDrawnBySoftwareGl(benchmark::State& state) {
  const View view = state.range(0) == 0 ? kStartView : kApronView;
  bench::TimeGlOffscreenFrames(state, {.scene = AirportScene()}, [view] { MoveCarTo(view); });
}
BENCHMARK(AirportFrameDrawnBySoftwareGl)->ArgName("view")->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();

void AirportDrawSteps(benchmark::State& state) {
  const int variant = static_cast<int>(state.range(0));
  bench::TimeGlOffscreenFrames(state, {.scene = AirportScene()}, [variant] {
    if (variant == 1 || variant == 4) WithoutDrawDistances();
    if (variant == 2 || variant == 4) WithoutFarCuts();
    if (variant == 3 || variant == 4) WithoutAreaCells();
    MoveCarTo(kApronView);
  });
}
BENCHMARK(AirportDrawSteps)->ArgName("variant")->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseRealTime();

void CitySceneFrameLogicAndPhysics(benchmark::State& state) {
  bench::SceneWorld map(CityScene(), bench::AttachNoScreen);
  for (auto _ : state) map.Step();
  map.Report(state);
}
BENCHMARK(CitySceneFrameLogicAndPhysics)->Unit(benchmark::kMicrosecond);

void CitySceneFrameDrawnBySoftwareGl(benchmark::State& state) {
  const View view = state.range(0) == 0 ? kCityStartView : kCityJunctionView;
  bench::TimeGlOffscreenFrames(state, {.scene = CityScene()}, [view] { MoveCarTo(view); });
}
BENCHMARK(CitySceneFrameDrawnBySoftwareGl)->ArgName("view")->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace engine
