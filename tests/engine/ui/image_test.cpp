#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/image.h"
#include "ui_test_support.h"

using namespace engine;
using namespace engine::ui;

namespace {

class ImageTest : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    image = MakeImage("thumbnail", MakeCanvas()->transform(), {0, 0}, {200, 100});
    picture = std::make_shared<engine::Image>(64, 32);
  }
  ui::Image* image = nullptr;
  std::shared_ptr<engine::Image> picture;
};

TEST_F(ImageTest, SpritesShowAPartOfAPicture) {
  auto whole = Sprite::Create(picture, "decal");
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(whole->rect, Rect(0, 0, 64, 32));
  EXPECT_EQ(whole->name, "decal");
  auto part = Sprite::Create(picture, Rect(48, 16, 32, 32), {4, 4, -1, 4});
  EXPECT_EQ(part->rect, Rect(48, 16, 16, 16));  // clipped to the picture
  EXPECT_EQ(part->border, Vector4(4, 4, 0, 4));
  EXPECT_EQ(Sprite::Create(nullptr), nullptr);
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteByThePivot) {
  image->sprite = Sprite::Create(std::make_shared<engine::Image>(10, 10));
  Rect rect = image->rectTransform()->rect();  // (-100, -50) 200 x 100
  EXPECT_EQ(image->DrawingRect(rect), rect);
  image->preserveAspect = true;
  EXPECT_EQ(image->DrawingRect(rect), Rect(-50, -50, 100, 100));
  image->rectTransform()->pivot = {0, 0.5f};
  rect = image->rectTransform()->rect();
  EXPECT_EQ(image->DrawingRect(rect), Rect(0, -50, 100, 100));
}

TEST_F(ImageTest, LinearFillsCutTheRectangleAndTheSprite) {
  image->type = ImageType::Filled;
  image->fillMethod = FillMethod::Vertical;
  image->fillOrigin = static_cast<int>(OriginVertical::Top);
  image->fillAmount = 1.5f;  // read clamped
  Rect rect = image->rectTransform()->rect();
  EXPECT_EQ(image->FilledRect(rect), rect);
  image->fillAmount = 0.25f;
  EXPECT_EQ(image->FilledRect(rect), Rect(-100, 25, 200, 25));
  EXPECT_EQ(image->FilledUv(), Rect(0, 0.75f, 1, 0.25f));
  image->fillMethod = FillMethod::Radial360;  // cut by angle instead
  EXPECT_EQ(image->FilledRect(rect), rect);
}

TEST_F(ImageTest, NativeSizeIsTheSpritePixels) {
  image->sprite = Sprite::Create(picture);
  image->SetNativeSize();
  EXPECT_EQ(image->rectTransform()->rect().size(), Vector2(64, 32));
  image->sprite.reset();
  image->SetNativeSize();  // nothing to measure: unchanged
  EXPECT_EQ(image->rectTransform()->rect().size(), Vector2(64, 32));
}

}  // namespace
