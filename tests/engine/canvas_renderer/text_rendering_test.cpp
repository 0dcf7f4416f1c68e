#include <gtest/gtest.h>

#include "engine/canvas_renderer/canvas_test_support.h"
#include "engine/core/utf8.h"
#include "engine/ui/input_field.h"

namespace canvas_test {
namespace {

using engine::Color;
using engine::ui::TextAnchor;

struct AlignmentCase {
  const char* name;
  TextAnchor anchor;
  float x;  // 0 left, 0.5 centre, 1 right
  float y;  // 0 bottom, 0.5 middle, 1 top
};

class TextAlignment : public CanvasRenderTest, public ::testing::WithParamInterface<AlignmentCase> {};

// A 600 x 300 rectangle centred on the screen (660..1260 by 390..690).
TEST_P(TextAlignment, GlyphsStayInsideTheRectangleOnTheAlignedSide) {
  const AlignmentCase& c = GetParam();
  auto* canvas = MakeCanvas();
  auto* text = MakeText(canvas->transform(), {0, 0}, {600, 300}, "Hamburg", 48);
  text->alignment = c.anchor;
  PixelBox box = LitBox(Frame());
  ASSERT_FALSE(box.Empty());
  EXPECT_GE(box.x0, 660);
  EXPECT_LE(box.x1, 1260);
  EXPECT_GE(box.y0, 390);
  EXPECT_LE(box.y1, 690);
  const float width = static_cast<float>(box.x1 - box.x0), height = static_cast<float>(box.y1 - box.y0);
  // The text's box sits at the aligned place, within the glyphs' side bearings and line gaps.
  EXPECT_NEAR(box.x0, 660 + (600 - width) * c.x, 8) << "left edge";
  EXPECT_NEAR(box.y0, 390 + (300 - height) * c.y, 14) << "bottom edge";
}

INSTANTIATE_TEST_SUITE_P(Anchors, TextAlignment,
                         ::testing::Values(AlignmentCase{"UpperLeft", TextAnchor::UpperLeft, 0, 1},
                                           AlignmentCase{"MiddleCenter", TextAnchor::MiddleCenter, 0.5f, 0.5f},
                                           AlignmentCase{"LowerRight", TextAnchor::LowerRight, 1, 0},
                                           AlignmentCase{"MiddleRight", TextAnchor::MiddleRight, 1, 0.5f},
                                           AlignmentCase{"UpperCenter", TextAnchor::UpperCenter, 0.5f, 1}),
                         [](const ::testing::TestParamInfo<AlignmentCase>& info) {
                           return std::string(info.param.name);
                         });

// A line too long for its rectangle overflows it, unless the text shrinks to fit; a line that
// fits is drawn at its own size either way.
TEST_F(CanvasRenderTest, BestFitShrinksALongLineIntoItsRectangleOnly) {
  struct Case {
    const char* text;
    bool bestFit;
    bool overflows;
  };
  for (Case c : {Case{"2,147,483,647", false, true}, Case{"2,147,483,647", true, false}, Case{"12", true, false}}) {
    SCOPED_TRACE(std::string(c.text) + (c.bestFit ? " best fit" : ""));
    engine::World::Get().Reset();
    auto* canvas = MakeCanvas();
    // 300 x 100 centred on the screen: 810..1110 by 490..590.
    auto* text = MakeText(canvas->transform(), {0, 0}, {300, 100}, c.text, 50);
    text->alignment = TextAnchor::MiddleRight;
    text->wrap = false;
    text->bestFit = c.bestFit;
    text->minFontSize = 20;
    PixelBox box = LitBox(Frame());
    ASSERT_FALSE(box.Empty());
    EXPECT_EQ(box.x0 < 810, c.overflows);
    EXPECT_LE(box.x1, 1110);
    if (std::string(c.text) == "12") {
      EXPECT_GT(box.y1 - box.y0, 30);  // not shrunk
    }
  }
}

TEST_F(CanvasRenderTest, TextTakesItsColourAndScalesWithTheScreen) {
  auto* canvas = MakeCanvas();
  auto* text = MakeText(canvas->transform(), {0, 0}, {800, 200}, "IIII", 100);
  text->color = Color(0, 1, 0);
  text->alignment = TextAnchor::MiddleCenter;
  engine::Image big = Frame();
  PixelBox large = LitBox(big);
  // The stems of the I's are solid green.
  int green = 0;
  for (const Rgba8& p : big.Pixels()) green += p.g > 250 && p.r < 5 && p.b < 5;
  EXPECT_GT(green, 400);

  SetScreen(960, 540);
  PixelBox small = LitBox(Frame());
  EXPECT_NEAR(small.x1 - small.x0, (large.x1 - large.x0) / 2.0f, 2.0f);
  EXPECT_NEAR(small.y1 - small.y0, (large.y1 - large.y0) / 2.0f, 2.0f);
  EXPECT_NEAR(small.CenterX(), 480, 2);
}

TEST_F(CanvasRenderTest, GlyphsLandOnWholePixelsWhereverTheTextIs) {
  auto* canvas = MakeCanvas();
  auto* text = MakeText(canvas->transform(), {0, 0}, {400, 100}, "Ağrı", 40);
  engine::Image at = Frame();
  text->rectTransform()->setAnchoredPosition({0.3f, -0.4f});
  engine::Image moved = Frame();
  // A fraction of a pixel moves nothing: the glyphs are copied texel for texel either way.
  EXPECT_TRUE(at == moved);
  text->rectTransform()->setAnchoredPosition({3.0f, 0.0f});
  engine::Image shifted = Frame();
  EXPECT_EQ(LitBox(shifted).x0, LitBox(at).x0 + 3);
  // Crisp: stems are fully covered pixels, not smeared over two.
  int solid = 0;
  for (const Rgba8& p : at.Pixels()) solid += p.r == 255;
  EXPECT_GT(solid, 100);
}

TEST_F(CanvasRenderTest, IconsDrawFromTheIconFaceWithEitherFontField) {
  auto* canvas = MakeCanvas();
  const std::string car = engine::EncodeUtf8(U'\uF1B9');
  auto* mixed = MakeText(canvas->transform(), {-300, 0}, {200, 200}, car, 96);
  engine::Image fallback = Frame();
  mixed->font = "FontAwesome";
  engine::Image direct = Frame();
  PixelBox box = LitBox(fallback), own = LitBox(direct);
  ASSERT_FALSE(box.Empty());
  mixed->text = engine::EncodeUtf8(U'\uE000');  // a code point no face has: the missing-glyph box
  mixed->font.clear();
  EXPECT_FALSE(Frame() == fallback) << "a pictogram, not a missing-glyph box";
  // The same glyph at the same size; only the line's metrics (so its height) differ.
  EXPECT_EQ(own.x1 - own.x0, box.x1 - box.x0);
  EXPECT_EQ(own.y1 - own.y0, box.y1 - box.y0);
}

TEST_F(CanvasRenderTest, TurkishLettersDrawTheirOwnGlyphs) {
  auto* canvas = MakeCanvas();
  auto* text = MakeText(canvas->transform(), {0, 0}, {300, 200}, "I", 96);
  PixelBox plain = LitBox(Frame());
  text->text = "İ";  // dotted capital I: the same stem with a dot above
  PixelBox dotted = LitBox(Frame());
  EXPECT_EQ(dotted.x0, plain.x0);
  EXPECT_EQ(dotted.y0, plain.y0);
  EXPECT_GT(dotted.y1, plain.y1 + 8);
  text->text = "ş";  // a cedilla hangs below the baseline
  EXPECT_LT(LitBox(Frame()).y0, plain.y0 - 4);
}

TEST_F(CanvasRenderTest, TextsComeBackAfterTheGlyphAtlasIsCleared) {
  auto* canvas = MakeCanvas();
  MakeText(canvas->transform(), {0, 0}, {600, 100}, "Düğme 42", 44);
  engine::Image before = Frame();
  engine::ui::CanvasRenderer::Main().fonts().Atlas().Clear();  // as on a low-memory notice
  engine::Image after = Frame();
  EXPECT_EQ(Stats().textLayouts, 1);
  EXPECT_TRUE(before == after);
}

TEST_F(CanvasRenderTest, FocusedInputFieldShowsABlinkingCaretAtItsPosition) {
  auto* canvas = MakeCanvas();
  auto* box = MakeRect(canvas->transform(), {0, 0}, {600, 100}, "Field");
  box->gameObject()->AddComponent<engine::ui::Image>()->color = Color::Clear();
  auto* label = MakeText(box, {0, 0}, {600, 100}, "", 48);
  label->alignment = TextAnchor::MiddleLeft;
  auto* field = box->gameObject()->AddComponent<engine::ui::InputField>();
  field->textComponent = label;
  field->SetTextWithoutNotify("abc");
  engine::Image unfocused = Frame();

  field->ActivateInputField();
  field->setCaretPosition(3);
  engine::Image on = Frame();
  engine::Image stillOn = Frame(0.3f);
  engine::Image off = Frame(0.3f);
  EXPECT_FALSE(on == unfocused);
  EXPECT_TRUE(on == stillOn);
  EXPECT_TRUE(off == unfocused);

  // The bar stands right of the text and as tall as a line.
  PixelBox text = LitBox(unfocused), withCaret = LitBox(on);
  EXPECT_GT(withCaret.x1, text.x1);
  EXPECT_LE(withCaret.x1, text.x1 + 10);
  EXPECT_GE(withCaret.y1 - withCaret.y0, 48);

  // Moving the caret shows it at once, at the start of the text.
  field->setCaretPosition(0);
  PixelBox atStart = LitBox(Frame(0.3f));
  EXPECT_LT(atStart.x0, text.x0);
  EXPECT_GE(atStart.x0, 660 - 2);
}

}  // namespace
}  // namespace canvas_test
