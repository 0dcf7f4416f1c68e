#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/scene/device_registry.h"

namespace engine {

class Camera;
class Material;
class RenderTexture;
class Mesh;
class MeshRenderer;

// Counts of one or more camera draws.
struct RenderStats {
  int cameras = 0;          // cameras drawn
  int drawCalls = 0;        // draws the device accepted
  int triangles = 0;        // triangles of those draws
  int culledByLayer = 0;    // renderers left out by a culling mask (once per camera)
  int culledByFrustum = 0;  // renderers whose bounds lay outside a view (once per camera)
  int culledByDistance = 0;  // renderers farther than their draw distance (once per camera)

  RenderStats& operator+=(const RenderStats& other);
};

// Draws one camera: sets its target and viewport, clears as it says, lights the scene, leaves out
// renderers by layer mask, draw distance and view volume, then draws opaque materials front to back and
// transparent ones after them back to front with alpha blending. Each LodGroup's level is picked
// for the camera first, and renderers marked `detail` are left out when the quality says so. Without a depth buffer in the
// target, opaque materials are also drawn back to front, so that nearer ones still cover farther
// ones. Scratch lists are kept between calls.
class CameraRenderer {
 public:
  // False when the camera's target cannot be made or its viewport is empty. A camera that draws
  // on the screen draws into `screenTarget` instead when one is given (a screen drawn at a
  // lower render scale), its rect taken of that target's size.
  bool Render(const Camera& camera, const AttachedDevice& device, RenderStats& stats,
              RenderTexture* screenTarget = nullptr);

 private:
  struct Item {
    MeshRenderer* renderer;
    Mesh* mesh;  // the renderer's, or its level of detail's
    Material* material;
    int subMesh;
    int queue;
    bool backToFront;
    float distance;  // of the bounds' centre along the camera's forward axis
    Matrix4 model;
  };

  void Collect(const Camera& camera, const Matrix4& worldToClip, bool hasDepth, RenderStats& stats);
  bool Draw(const Item& item, const AttachedDevice& device, const Matrix4& worldToClip);

  std::vector<Item> items_;
};

}  // namespace engine
