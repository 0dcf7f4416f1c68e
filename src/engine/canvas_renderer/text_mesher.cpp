#include "engine/canvas_renderer/text_mesher.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas_renderer/text_settings.h"
#include "engine/core/game_object.h"

namespace engine::ui {

namespace {

// Frames a layout is kept for a text that is not drawn.
constexpr int kUnusedFrames = 120;
// How far up the hierarchy an input field may sit above the text it shows.
constexpr int kFieldSearchDepth = 4;

bool SameSettings(const TextLayoutSettings& a, const TextLayoutSettings& b) {
  return a.rect.x == b.rect.x && a.rect.y == b.rect.y && a.rect.width == b.rect.width &&
         a.rect.height == b.rect.height && a.fontSize == b.fontSize && a.pixelsPerUnit == b.pixelsPerUnit &&
         a.horizontal == b.horizontal && a.vertical == b.vertical && a.lineSpacing == b.lineSpacing &&
         a.wrap == b.wrap && a.overflow == b.overflow && a.minFontSize == b.minFontSize;
}

InputField* FindField(const Text& text) {
  const GameObject* object = text.gameObject();
  for (int level = 0; object && level < kFieldSearchDepth; ++level, object = object->parent()) {
    InputField* field = object->GetComponent<InputField>();
    if (field && field->textComponent.get() == &text) return field;
  }
  return nullptr;
}

}  // namespace

void TextMesher::BeginFrame(float now) {
  now_ = now;
  if (fonts_.Atlas().GlyphCount() < glyphsAtEnd_) ++generation_;
}

void TextMesher::EndFrame() {
  ++frame_;
  glyphsAtEnd_ = fonts_.Atlas().GlyphCount();
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (!it->second.owner || frame_ - it->second.lastUsed > kUnusedFrames) {
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

TextMesher::Entry& TextMesher::EntryFor(const Text& text) {
  Entry& entry = entries_[&text];
  if (entry.owner.get() != &text) {
    // New, or a text made where a destroyed one was.
    entry = Entry{};
    entry.owner = const_cast<Text*>(&text);
    entry.field = FindField(text);
  } else if (entry.field && entry.field->textComponent.get() != &text) {
    entry.field = FindField(text);
  }
  entry.lastUsed = frame_;
  return entry;
}

void TextMesher::Build(const Text& text, const Rect& rect, const PixelTransform& toPixels, float pixelsPerUnit,
                       const Vector4& color, const UiMaterialKey& clip, UiBatcher& batcher) {
  const Font* font = fonts_.Find(text.font, text.bold());
  if (!font || !(pixelsPerUnit > 0)) return;
  Entry& entry = EntryFor(text);
  const TextLayoutSettings settings = TextSettingsFor(text, rect, pixelsPerUnit);
  if (entry.font != font || entry.generation != generation_ || entry.text != text.text ||
      !SameSettings(entry.settings, settings)) {
    entry.font = font;
    entry.generation = generation_;
    entry.text = text.text;
    entry.settings = settings;
    LayOutText(entry.text, *font, fonts_.Atlas(), settings, entry.layout);
    ++layouts_;
  }

  // Drawn upright at the size it was rendered for, the text moves to whole pixels.
  Vector2 snap(0.0f);
  const float tolerance = 1e-3f * pixelsPerUnit;
  if (toPixels.IsAxisAligned() && std::abs(toPixels.ScaleX() - pixelsPerUnit) < tolerance &&
      std::abs(toPixels.ScaleY() - pixelsPerUnit) < tolerance) {
    const Vector2 corner = toPixels.Apply(rect.min());
    snap = glm::round(corner) - corner;
  }
  AddGlyphs(entry, toPixels, snap, text.italic(), color, clip, batcher);
  AddCaret(entry, toPixels, snap, color, clip, batcher);
}

void TextMesher::AddGlyphs(const Entry& entry, const PixelTransform& toPixels, Vector2 snap, bool italic,
                           const Vector4& color, const UiMaterialKey& clip, UiBatcher& batcher) const {
  const auto& quads = entry.layout.quads;
  if (quads.empty()) return;
  int firstPage = quads.front().page, lastPage = firstPage;
  for (const GlyphQuad& q : quads) {
    firstPage = std::min(firstPage, q.page);
    lastPage = std::max(lastPage, q.page);
  }
  const float slant = italic ? kItalicSlant : 0.0f;
  const float middle = entry.layout.bounds.y + entry.layout.bounds.height * 0.5f;
  auto place = [&](float x, float y) { return toPixels.Apply({x + (y - middle) * slant, y}) + snap; };
  UiGeometry& out = batcher.geometry();
  for (int page = firstPage; page <= lastPage; ++page) {
    UiMaterialKey key = clip;
    key.atlasPage = page;
    batcher.BeginPiece(key);
    for (const GlyphQuad& q : quads) {
      if (q.page != page) continue;
      auto a = out.AddVertex(place(q.min.x, q.min.y), q.uvMin, color);
      auto b = out.AddVertex(place(q.max.x, q.min.y), {q.uvMax.x, q.uvMin.y}, color);
      auto c = out.AddVertex(place(q.max.x, q.max.y), q.uvMax, color);
      auto d = out.AddVertex(place(q.min.x, q.max.y), {q.uvMin.x, q.uvMax.y}, color);
      out.AddQuad(a, b, c, d);
    }
    batcher.EndPiece();
  }
}

void TextMesher::AddCaret(Entry& entry, const PixelTransform& toPixels, Vector2 snap, const Vector4& color,
                          const UiMaterialKey& clip, UiBatcher& batcher) {
  InputField* field = entry.field.get();
  const bool focused = field && field->isActiveAndEnabled() && field->isFocused();
  if (!focused) {
    entry.focused = false;
    return;
  }
  // The caret shows at once when the field gains the focus and whenever it moves.
  if (!entry.focused || entry.caret != field->caretPosition()) {
    entry.focused = true;
    entry.caret = field->caretPosition();
    entry.blinkStart = now_;
  }
  if (std::fmod(std::max(now_ - entry.blinkStart, 0.0f), kCaretBlinkPeriod) >= 0.5f * kCaretBlinkPeriod) return;

  const Rect bar = CaretRect(entry.text, entry.caret, *entry.font, entry.settings, entry.layout.fontSize);
  UiGeometry& out = batcher.geometry();
  batcher.BeginPiece(clip);
  auto a = out.AddVertex(toPixels.Apply(bar.min()) + snap, {0.5f, 0.5f}, color);
  auto b = out.AddVertex(toPixels.Apply({bar.xMax(), bar.yMin()}) + snap, {0.5f, 0.5f}, color);
  auto c = out.AddVertex(toPixels.Apply(bar.max()) + snap, {0.5f, 0.5f}, color);
  auto d = out.AddVertex(toPixels.Apply({bar.xMin(), bar.yMax()}) + snap, {0.5f, 0.5f}, color);
  out.AddQuad(a, b, c, d);
  batcher.EndPiece();
}

}  // namespace engine::ui
