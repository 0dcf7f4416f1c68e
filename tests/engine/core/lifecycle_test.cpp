#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/prefab.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

std::vector<std::string> calls;

class Recorder : public Component {
 public:
  std::string id = "r";
  void Awake() override { calls.push_back(id + ".Awake"); }
  void OnEnable() override { calls.push_back(id + ".OnEnable"); }
  void Start() override { calls.push_back(id + ".Start"); }
  void Update() override { calls.push_back(id + ".Update"); }
  void LateUpdate() override { calls.push_back(id + ".LateUpdate"); }
  void FixedUpdate() override { calls.push_back(id + ".FixedUpdate"); }
  void OnDisable() override { calls.push_back(id + ".OnDisable"); }
  void OnDestroy() override { calls.push_back(id + ".OnDestroy"); }
};

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Get().Reset();
    calls.clear();
  }
  void TearDown() override { World::Get().Reset(); }
  static void Frame(float dt = 1.0f / 30.0f) { World::Get().Step(dt); }
};

TEST_F(CoreTest, LifecycleRunsInOrderAndStartOnlyOnce) {
  auto* go = GameObject::Create("a");
  go->AddComponent<Recorder>();
  EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  calls.clear();
  Frame(0.02f);
  EXPECT_EQ(calls, (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
  calls.clear();
  go->SetActive(false);
  go->SetActive(true);
  Frame(0.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable", "r.OnEnable", "r.Update", "r.LateUpdate"}));
}

TEST_F(CoreTest, TemplateFieldsAreSetBeforeAwake) {
  Prefab prefab = [](Transform* parent) {
    auto* root = GameObject::Create("root", parent);
    auto* r = root->AddComponent<Recorder>();
    r->id = "built";
    EXPECT_TRUE(calls.empty());  // Awake waits for the builder to finish
    return root;
  };
  GameObject* copy = Instantiate(prefab);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"built.Awake", "built.OnEnable"}));
}

TEST_F(CoreTest, InactiveObjectAwakesOnFirstActivation) {
  auto* go = GameObject::Create("a");
  go->SetActive(false);
  auto* r = go->AddComponent<Recorder>();
  EXPECT_TRUE(calls.empty());
  r->setEnabled(false);
  go->SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake"}));
  r->setEnabled(true);
  EXPECT_EQ(calls.back(), "r.OnEnable");
}

TEST_F(CoreTest, ParentDeactivationReachesChildren) {
  auto* parent = GameObject::Create("p");
  auto* child = GameObject::Create("c", parent->transform());
  child->AddComponent<Recorder>()->id = "child";
  calls.clear();
  parent->SetActive(false);
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_EQ(calls, (std::vector<std::string>{"child.OnDisable"}));
}

TEST_F(CoreTest, DestroyIsDeferredAndRefsReadNull) {
  auto* go = GameObject::Create("a");
  auto* child = GameObject::Create("child", go->transform());
  Ref<Recorder> r = child->AddComponent<Recorder>();
  Ref<GameObject> ref = go;
  Frame();
  Destroy(go);
  EXPECT_TRUE(ref);
  calls.clear();
  Frame(0.0f);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(r);
  EXPECT_TRUE(r == nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
  EXPECT_TRUE(SceneManager::GetActiveScene().roots().empty());
}

TEST_F(CoreTest, DestroyImmediateDuringUpdateIsSafe) {
  struct Killer : Component {
    GameObject* victim = nullptr;
    void Update() override {
      DestroyImmediate(victim);
      DestroyImmediate(gameObject());
    }
  };
  auto* victim = GameObject::Create("victim");
  victim->AddComponent<Recorder>();
  auto* killer = GameObject::Create("killer")->AddComponent<Killer>();
  killer->victim = victim;
  calls.clear();
  Frame();
  Frame();
  EXPECT_EQ(World::Get().componentCount(), 0u);
}

TEST_F(CoreTest, ComponentQueriesRespectInactiveObjects) {
  auto* root = GameObject::Create("root");
  auto* a = GameObject::Create("a", root->transform());
  auto* b = GameObject::Create("b", a->transform());
  b->AddComponent<Recorder>()->id = "b";
  a->AddComponent<Recorder>()->id = "a";
  a->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
  auto all = root->GetComponentsInChildren<Recorder>(true);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->id, "a");  // depth first, parent before child
  EXPECT_EQ(all[1]->id, "b");
  EXPECT_EQ(FindFirstObjectByType<Recorder>(), nullptr);
  EXPECT_NE(FindFirstObjectByType<Recorder>(true), nullptr);
  EXPECT_EQ(root->transform()->Find("a/b"), b->transform());
  EXPECT_EQ(root->transform()->Find("a/x"), nullptr);
}

TEST_F(CoreTest, SiblingOrderAndReparentKeepWorldPose) {
  auto* p = GameObject::Create("p");
  p->transform()->setPosition({10, 0, 0});
  p->transform()->setEulerAngles({0, 90, 0});
  auto* c1 = GameObject::Create("c1", p->transform());
  auto* c2 = GameObject::Create("c2", p->transform());
  c2->transform()->SetSiblingIndex(0);
  EXPECT_EQ(p->transform()->GetChild(0), c2->transform());
  EXPECT_EQ(c1->transform()->GetSiblingIndex(), 1);

  auto* free = GameObject::Create("free");
  free->transform()->setPosition({10, 0, 5});
  free->transform()->SetParent(p->transform());
  Vector3 world = free->transform()->position();
  EXPECT_NEAR(world.x, 10, 1e-4);
  EXPECT_NEAR(world.z, 5, 1e-4);
  Vector3 local = free->transform()->localPosition();
  EXPECT_NEAR(local.x, -5, 1e-4);  // the parent faces +x, so world +z is its local -x
  EXPECT_NEAR(local.z, 0, 1e-4);
}

TEST(EulerTest, RollPitchYawConventionAndRange) {
  struct Case { Vector3 euler; Vector3 forward; };
  const Case cases[] = {
      {{0, 90, 0}, {1, 0, 0}},   // yaw right
      {{90, 0, 0}, {0, -1, 0}},  // pitch down
      {{0, 0, 90}, {0, 0, 1}},   // roll keeps forward
      {{30, 45, 0}, {0.6124f, -0.5f, 0.6124f}},
  };
  for (const auto& c : cases) {
    Vector3 f = EulerToQuaternion(c.euler) * Vector3(0, 0, 1);
    EXPECT_NEAR(f.x, c.forward.x, 1e-3);
    EXPECT_NEAR(f.y, c.forward.y, 1e-3);
    EXPECT_NEAR(f.z, c.forward.z, 1e-3);
  }
  Vector3 e = QuaternionToEuler(EulerToQuaternion({-30, 0, 0}));
  EXPECT_NEAR(e.x, 330, 1e-3);
  Vector3 mixed = QuaternionToEuler(EulerToQuaternion({20, 200, 10}));
  EXPECT_NEAR(mixed.x, 20, 1e-3);
  EXPECT_NEAR(mixed.y, 200, 1e-3);
  EXPECT_NEAR(mixed.z, 10, 1e-3);
  EXPECT_NEAR(Vector3(EulerToQuaternion({0, 0, 90}) * Vector3(1, 0, 0)).y, 1, 1e-4);
}

}  // namespace
