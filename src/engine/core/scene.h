#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: the root objects it owns.
class Scene {
 public:
  Scene(int buildIndex, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  int buildIndex() const { return buildIndex_; }
  const std::string& name() const { return name_; }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  // A root object by name, or null.
  GameObject* FindRoot(std::string_view name) const;

 private:
  friend class GameObject;
  friend class Transform;
  friend class World;
  int buildIndex_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

// Progress of an asynchronous scene load: 0 to 0.9 while the scene is built, 1 once it is active.
struct AsyncOperation {
  float progress = 0.0f;
  bool isDone = false;
};

// Scene builders by number, and loading. The builder creates the scene's objects; their Awake
// and OnEnable run when the scene becomes active, after the previous scene was unloaded (apart
// from the objects marked to survive loads).
class SceneManager {
 public:
  using Builder = std::function<void()>;

  static void Register(int buildIndex, std::string name, Builder builder);
  static bool IsRegistered(int buildIndex);
  static void ClearRegistry();

  // Loads the scene over the next frames: it is built at the end of the next frame (progress
  // 0.9), that state is shown for one frame, and it replaces the active scene at the end of the
  // frame after that (progress 1). Unknown numbers are refused with an error and a null result.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  // Replaces the active scene at the end of this frame.
  static void LoadScene(int buildIndex);

  static Scene& GetActiveScene();
  static bool IsLoading();
};

}  // namespace engine
