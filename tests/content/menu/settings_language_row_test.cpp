// The language row of both settings panels, the menu's and the level's, as the renderer lays it
// out: the caption, the language's name and the flag stand apart in either language.

#include <gtest/gtest.h>

#include <string>

#include "content/content_test_world.h"
#include "engine/canvas_renderer/text_settings.h"
#include "engine/core/game_object.h"
#include "engine/platform/preferences.h"
#include "engine/text/font_catalog.h"
#include "engine/text/text_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace content {
namespace {

using engine::ui::RectTransform;

class SettingsLanguageRowTest : public ContentTestWorld {
 protected:
  // The left and right canvas x of the glyphs of the text on the element at `path`.
  std::pair<float, float> GlyphSpan(const std::string& path) {
    engine::GameObject* element = Find(path);
    EXPECT_NE(element, nullptr) << path;
    if (!element) return {0, 0};
    auto* text = element->GetComponentInChildren<engine::ui::Text>(true);
    auto* rect = text->rectTransform();
    const engine::TextLayout layout = engine::LayOutText(text->text, *fonts.Find(text->font, text->bold()),
                                                         fonts.Atlas(),
                                                         engine::ui::TextSettingsFor(*text, rect->rect(), 1.0f));
    const engine::Matrix4 toCanvas = rect->localToCanvasMatrix();
    const float left = (toCanvas * engine::Vector4(layout.bounds.x, 0, 0, 1)).x;
    const float right = (toCanvas * engine::Vector4(layout.bounds.xMax(), 0, 0, 1)).x;
    return {left, right};
  }
  float LeftEdge(const std::string& path) {
    auto* rect = static_cast<RectTransform*>(Find(path)->transform());
    return rect->GetWorldCorners()[0].x;
  }

  engine::FontCatalog fonts;
};

TEST_F(SettingsLanguageRowTest, CaptionNameAndFlagStandApartInBothLanguages) {
  ASSERT_TRUE(fonts.LoadBundled());
  struct Panel {
    int scene;
    std::string window;
  };
  for (const Panel& panel : {Panel{0, "Canvas/Settings"}, Panel{1, "LevelCanvas/Settings"}}) {
    const std::string row = panel.window + "/Language";
    for (int language : {0, 1}) {
      SCOPED_TRACE(row + (language ? " in Turkish" : " in English"));
      SkipFirstRun();
      engine::Preferences::SetInt("language", language);
      Load(panel.scene);
      Find(panel.window)->SetActive(true);  // its texts are written when it shows
      Frames(2);
      const auto caption = GlyphSpan(row + "/Caption");
      const auto name = GlyphSpan(row + "/Name");
      EXPECT_GT(name.second - name.first, 40.0f);  // the name is there
      EXPECT_GE(name.first - caption.second, 20.0f) << "caption ends at " << caption.second << ", name starts at "
                                                    << name.first;
      EXPECT_GE(LeftEdge(row + "/Flag") - name.second, 12.0f);
    }
  }
}

}  // namespace
}  // namespace content
