// Cost of the city map: building it (the scenery, its colliders and the merge of every block's
// meshes on the first frame), one frame of its logic and physics with the drivable car at the
// start, and one frame drawn at 1280 x 720 by GL ES on Mesa's software driver (llvmpipe) from
// behind the car at the start (view 0) and at the busiest junction, downtown between the
// towers (view 1). The scene is the map's world, the car and a camera where the chase camera
// sits; compare with ParkingFrameDrawnBySoftwareGl in the same run.

#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include "content/car/drivable_car.h"
#include "content/city/city_world.h"
#include "engine/core/prefab.h"
#include "engine/core/scene.h"
#include "engine/render/scene/camera.h"
#include "game/data/scene_numbers.h"
#include "scene_world.h"

namespace engine {
namespace {

constexpr int kCityBenchScene = 90;

struct View {
  Vector3 car;
  float heading;
};
// The start, and the junction in the middle of downtown looking along a street of towers.
constexpr View kViews[] = {
    {content::city::kStartPosition, content::city::kStartHeading},
    {{content::city::StreetLine(5) - 3.5f, 0.0f, content::city::StreetLine(4) - 20.0f}, 0.0f},
};

int chosenView = 0;

// The map, the car at the chosen view and a camera 6.5 m behind it and 2.6 m up, looking just
// over the car, as the chase camera frames it.
void BuildCityBenchScene() {
  content::city::BuildCityWorld();
  const View& view = kViews[chosenView];
  const Quaternion turn = AngleAxis(view.heading, {0, 1, 0});
  Instantiate(content::car::DrivableCarPrefab(), view.car, turn);
  auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
  camera->gameObject()->tag = "MainCamera";
  camera->fieldOfView = 60.0f;
  camera->nearClipPlane = 0.1f;
  camera->farClipPlane = 600.0f;
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = content::city::kSkyColor;
  const Vector3 forward = turn * Vector3(0, 0, 1);
  camera->transform()->setPosition(view.car - 6.5f * forward + Vector3(0, 2.6f, 0));
  camera->transform()->LookAt(view.car + 4.0f * forward + Vector3(0, 1.0f, 0));
}

void RegisterCityBenchScene(int view) {
  chosenView = view;
  SceneManager::Register(kCityBenchScene, "city bench", [] { BuildCityBenchScene(); });
}

void CityBuild(benchmark::State& state) {
  bench::SceneWorld world(game::SceneNumbers::kMenu, bench::AttachNoScreen);
  for (auto _ : state) {
    World::Get().Reset();
    content::city::BuildCityWorld();
    World::Get().Step(bench::kFrameTime);  // the blocks merge on their first frame
  }
}
BENCHMARK(CityBuild)->Unit(benchmark::kMillisecond)->Iterations(5);

void CityFrameLogicAndPhysics(benchmark::State& state) {
  RegisterCityBenchScene(0);
  bench::SceneWorld level(kCityBenchScene, bench::AttachNoScreen);
  for (auto _ : state) level.Step();
  level.Report(state);
}
BENCHMARK(CityFrameLogicAndPhysics)->Unit(benchmark::kMicrosecond);

void CityFrameDrawnBySoftwareGl(benchmark::State& state) {
  RegisterCityBenchScene(static_cast<int>(state.range(0)));
  bench::TimeGlOffscreenFrames(state, {.scene = kCityBenchScene});
}
BENCHMARK(CityFrameDrawnBySoftwareGl)->ArgName("view")->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace engine
