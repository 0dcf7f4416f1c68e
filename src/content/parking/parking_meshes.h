#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/car/mesh_builder.h"
#include "content/parking/ground_geometry.h"
#include "content/parking/parking_materials.h"
#include "engine/core/game_object.h"
#include "engine/render/scene/mesh_renderer.h"

// Low-poly shapes of the lot's props and scenery, with normals and UVs, facing outwards.
namespace content::parking {

using engine::MeshData;

// A box with flat faces; UVs in metres.
MeshData BoxMesh(const Vector3& size, const Vector3& center = Vector3(0));
// A box whose two long sides lean in: `bottomWidth` across at the foot, `topWidth` at the top,
// `length` along z, standing on y = 0.
MeshData TaperedBox(float bottomWidth, float topWidth, float length, float height);
// A flat rectangle facing up at height y; UVs are world metres times `uvPerMetre`.
MeshData GroundPatch(const GroundRect& rect, float y, float uvPerMetre = 1.0f);
// A painted stripe `width` wide from a to b at height y.
MeshData Stripe(const Vector2& a, const Vector2& b, float width, float y);
// A cylinder or a cone's frustum standing on the y axis, with its top closed.
MeshData FrustumY(float bottomRadius, float topRadius, float y0, float y1, int segments);
// A ball of `rows` bands on the y axis, its middle at `center`, squashed by `scale`.
MeshData BallMesh(float radius, int rows, int segments, const Vector3& center, const Vector3& scale = Vector3(1));

// A mesh placed by a position and a heading about y.
MeshData Placed(MeshData mesh, const Vector3& position, float heading = 0.0f);

// An object drawing `mesh` with one material per submesh.
engine::MeshRenderer* Draw(engine::GameObject* object, std::shared_ptr<engine::Mesh> mesh,
                           std::vector<MaterialPtr> materials);
// A child object of `parent` at (position, heading) that draws the builder's parts.
engine::GameObject* DrawnChild(engine::Transform* parent, std::string name, const car::MeshBuilder& parts,
                               std::vector<MaterialPtr> materials, const GroundPose& pose = {});

}  // namespace content::parking
