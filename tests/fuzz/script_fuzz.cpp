// The script parser and player on any text: parsing never fails but with a message, and a
// script that parses plays (for a bounded number of frames) against a small canvas without
// crashing or growing without bound. Screenshots are not written.
#include <memory>
#include <string_view>

#include "app/application_focus.h"
#include "app/script.h"
#include "app/script_player.h"
#include "engine/core/world.h"
#include "engine/runtime/headless_harness.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "fuzz/fuzz_target.h"

namespace {

constexpr int kMaxFrames = 120;

void BuildCanvas() {
  auto* canvas = engine::GameObject::CreateWith<engine::ui::RectTransform>("Canvas");
  canvas->AddComponent<engine::ui::Canvas>();
  auto* play = engine::GameObject::CreateWith<engine::ui::RectTransform>("Play", canvas->transform());
  play->GetComponent<engine::ui::RectTransform>()->setSizeDelta({200, 100});
  play->AddComponent<engine::ui::Image>();
  play->AddComponent<engine::ui::Button>();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  app::ScriptParse parsed = app::ParseScript(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!parsed.ok()) return 0;
  engine::HeadlessHarness harness;
  app::ApplicationFocus::Reset();
  BuildCanvas();
  app::ScriptPlayer player(std::move(parsed.commands));
  player.screenshot = [](const std::string&) { return true; };
  for (int frame = 0; frame < kMaxFrames; ++frame) {
    if (player.BeforeFrame() != app::ScriptPlayer::Status::Running) break;
    // However long the script's numbers, the player holds a few steps at a time.
    if (player.pendingSteps() > 8) __builtin_trap();
    harness.Frames(1);
  }
  return 0;
}
