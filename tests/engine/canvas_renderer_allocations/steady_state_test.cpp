#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/canvas_renderer/canvas_test_support.h"
#include "engine/canvas_renderer/showcase_scene.h"

// Every allocation of this test program is counted, so a test can tell what a frame allocates.
// Replacing the global allocation functions changes them for the whole executable, so this test
// has a binary of its own. Every form the program may call (single and array, throwing and
// nothrow) is replaced, and every matching delete, so memory is always returned to the allocator
// it came from (AddressSanitizer checks that); the over-aligned forms are left alone, paired.
namespace {
std::atomic<long> allocations{0};

void* Allocate(std::size_t size) noexcept {
  ++allocations;
  return std::malloc(size ? size : 1);
}
void* AllocateOrThrow(std::size_t size) {
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace canvas_test {
namespace {

// Once a screen has been drawn, drawing it again reuses every buffer, layout and texture: the
// renderer allocates nothing of its own (what is left is the UI model's list of root canvases).
// The counter sees every form, the nothrow ones included.
TEST(AllocationCounter, CountsEveryForm) {
  // Called as functions: a compiler may leave out the allocation of a new-expression whose
  // result is deleted at once.
  const long before = allocations.load();
  ::operator delete(::operator new(8));
  ::operator delete[](::operator new[](8));
  ::operator delete(::operator new(8, std::nothrow), std::nothrow);
  ::operator delete[](::operator new[](8, std::nothrow), std::nothrow);
  EXPECT_EQ(allocations.load() - before, 4);
}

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
