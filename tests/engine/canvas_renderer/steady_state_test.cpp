#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/canvas_renderer/canvas_test_support.h"
#include "engine/canvas_renderer/showcase_scene.h"

// Every allocation of this test program is counted, so a test can tell what a frame allocates.
namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace canvas_test {
namespace {

// Once a screen has been drawn, drawing it again reuses every buffer, layout and texture: the
// renderer allocates nothing of its own (what is left is the UI model's list of root canvases).
TEST_F(CanvasRenderTest, DrawingAStillScreenAgainAllocatesNothingOfItsOwn) {
  SetScreen(640, 360);
  BuildShowcase();
  engine::ui::Canvas::UpdateCanvases();
  auto& renderer = engine::ui::CanvasRenderer::Main();
  const engine::AttachedDevice device = engine::RenderSystem::Main().attachedDevice();
  renderer.Render(device);
  renderer.Render(device);
  long before = allocations.load();
  (void)engine::ui::Canvas::ActiveRootCanvases();
  const long listing = allocations.load() - before;
  before = allocations.load();
  renderer.Render(device);
  const long during = allocations.load() - before;
  EXPECT_EQ(Stats().textLayouts, 0);
  EXPECT_EQ(Stats().textureUploads, 0);
  EXPECT_GT(Stats().drawCalls, 3);
  EXPECT_EQ(during - listing, 0) << "allocations in one frame";
}

}  // namespace
}  // namespace canvas_test
