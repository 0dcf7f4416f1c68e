#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/canvas_renderer/pixel_transform.h"
#include "engine/canvas_renderer/ui_batcher.h"
#include "engine/core/object.h"
#include "engine/text/font_catalog.h"
#include "engine/text/text_layout.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace engine::ui {

// Turns texts into glyph quads through the text layout and the catalog's glyph atlas. A text's
// layout is kept and reused while the text, its font, size, rectangle and alignment stay the
// same, so a still screen lays nothing out. Glyphs are rendered at the canvas's pixel size and,
// when the text is drawn unrotated at that size, land on whole pixels so that they are copied
// from the atlas texel for texel. The caret of a focused input field blinks after its text.
class TextMesher {
 public:
  // Seconds of one caret blink (shown for the first half).
  static constexpr float kCaretBlinkPeriod = 1.0f;
  // Horizontal shear of italic text (the faces have no italic cut).
  static constexpr float kItalicSlant = 0.2f;

  explicit TextMesher(FontCatalog& fonts) : fonts_(fonts) {}

  // Starts a frame at `now` seconds (the caret's clock).
  void BeginFrame(float now);
  // Adds a text's glyphs to the batcher, one piece per atlas page used, and its caret when an
  // input field shows the text and has the focus. `pixelsPerUnit` is the canvas's pixel scale;
  // `clip` carries the item's clipping.
  void Build(const Text& text, const Rect& rect, const PixelTransform& toPixels, float pixelsPerUnit,
             const Vector4& color, const UiMaterialKey& clip, UiBatcher& batcher);
  // Forgets layouts of texts that were not drawn for a while.
  void EndFrame();

  std::size_t cachedLayoutCount() const { return entries_.size(); }
  // Layouts made (not reused) since the counter was last taken.
  int TakeLayoutCount() {
    int n = layouts_;
    layouts_ = 0;
    return n;
  }

 private:
  struct Entry {
    Ref<Text> owner;
    // What the layout was made from.
    std::string text;
    const Font* font = nullptr;
    TextLayoutSettings settings;
    std::uint64_t generation = 0;
    TextLayout layout;
    int lastUsed = 0;
    // The input field that shows this text, and its caret's blink.
    Ref<InputField> field;
    bool focused = false;
    int caret = -1;
    float blinkStart = 0;
  };

  Entry& EntryFor(const Text& text);
  void AddGlyphs(const Entry& entry, const PixelTransform& toPixels, Vector2 snap, bool italic, const Vector4& color,
                 const UiMaterialKey& clip, UiBatcher& batcher) const;
  void AddCaret(Entry& entry, const PixelTransform& toPixels, Vector2 snap, const Vector4& color,
                const UiMaterialKey& clip, UiBatcher& batcher);

  FontCatalog& fonts_;
  std::unordered_map<const Text*, Entry> entries_;
  // Grows when the atlas was cleared, which makes every layout's texture coordinates stale.
  std::uint64_t generation_ = 1;
  std::size_t glyphsAtEnd_ = 0;
  int frame_ = 0;
  float now_ = 0;
  int layouts_ = 0;
};

}  // namespace engine::ui
