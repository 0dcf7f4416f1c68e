#pragma once

#include <functional>

#include "engine/core/math.h"

namespace engine {

class GameObject;
class Transform;

// A template object: a builder that creates a fresh hierarchy under the given parent (null: a
// scene root), wires its own references and sets its author-filled fields.
using Prefab = std::function<GameObject*(Transform* parent)>;

// Builds a copy of the template. The copy's Awake and OnEnable run once the builder returns.
// Returns null for an empty template.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

}  // namespace engine
