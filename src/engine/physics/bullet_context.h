#pragma once

// Internal to the physics layer: the Bullet world and the rules it filters pairs with.

#include <memory>

#include "engine/physics/collision_matrix.h"
#include "engine/physics/physics_records.h"

namespace engine {

// Whether two physics objects may touch at all: not parts of the same body, on colliding
// layers, a trigger with something on a body, or two solid shapes of which one is dynamic.
bool ObjectsInteract(const PhysicsObject& a, const PhysicsObject& b);

// Owns Bullet's collision configuration, dispatcher, broadphase, solver and dynamics world,
// set up for this engine: pairs filtered by ObjectsInteract, compound parts by their layers,
// trigger pairs kept out of the contact solver (the contact tracker tests them itself), and
// friction and bounciness averaged over the two surfaces.
class BulletContext {
 public:
  explicit BulletContext(const CollisionMatrix& matrix);
  ~BulletContext();
  BulletContext(const BulletContext&) = delete;
  BulletContext& operator=(const BulletContext&) = delete;

  btDiscreteDynamicsWorld& world() { return *world_; }

 private:
  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btOverlapFilterCallback> filter_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
};

}  // namespace engine
