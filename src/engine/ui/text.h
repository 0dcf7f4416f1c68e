#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine::ui {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// A text in the element's rectangle. The text is UTF-8; the renderer lays it out (wrapping at the
// rectangle's width when wrap is set) with the font of the given name (empty: the default font).
class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 32.0f;  // canvas units
  TextAnchor alignment = TextAnchor::UpperLeft;
  FontStyle fontStyle = FontStyle::Normal;
  std::string font;
  float lineSpacing = 1.0f;
  bool wrap = true;
  // Shrinks the text, when it does not fit its rectangle at fontSize, to the largest size down to
  // minFontSize at which it does (a text that does not fit even then is drawn at minFontSize).
  bool bestFit = false;
  float minFontSize = 10.0f;

  bool bold() const { return fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic; }
  bool italic() const { return fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic; }
  // The anchor's fractions: 0 left / bottom, 0.5 centre, 1 right / top.
  static Vector2 AlignmentFractions(TextAnchor anchor);
};

}  // namespace engine::ui
