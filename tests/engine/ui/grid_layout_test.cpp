#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "ui_test_support.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A 400 x 300 container at the screen centre with 100 x 50 cells, spacing (10, 5) and padding
// left 20, top 10, holding five children.
class GridLayoutTest : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Canvas* canvas = MakeCanvas();
    container = MakeRect("grid", canvas->transform(), {0, 0}, {400, 300});
    grid = container->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 5};
    grid->padding.left = 20;
    grid->padding.top = 10;
    for (int i = 0; i < 5; ++i) children.push_back(MakeRect("cell", container, {0, 0}, {10, 10}));
  }
  // A child's top-left corner, in units right of and down from the container's top-left corner.
  Vector2 Cell(int i) const {
    auto corners = children[static_cast<std::size_t>(i)]->GetWorldCorners();
    return {corners[1].x - 760, 690 - corners[1].y};
  }
  RectTransform* container = nullptr;
  GridLayoutGroup* grid = nullptr;
  std::vector<RectTransform*> children;
};

struct GridCase {
  const char* name;
  GridLayoutGroup::Corner corner;
  GridLayoutGroup::Axis axis;
  GridLayoutGroup::Constraint constraint;
  int count;
  TextAnchor alignment;
  Vector2 expected[5];
};

TEST_F(GridLayoutTest, CellsFillFromTheStartCornerAlongTheStartAxis) {
  using G = GridLayoutGroup;
  const GridCase cases[] = {
      {"flexible: three columns fit", G::Corner::UpperLeft, G::Axis::Horizontal, G::Constraint::Flexible, 0,
       TextAnchor::UpperLeft, {{20, 10}, {130, 10}, {240, 10}, {20, 65}, {130, 65}}},
      {"two columns from the right", G::Corner::UpperRight, G::Axis::Horizontal, G::Constraint::FixedColumnCount, 2,
       TextAnchor::UpperLeft, {{130, 10}, {20, 10}, {130, 65}, {20, 65}, {130, 120}}},
      {"two rows, columns first, from the bottom", G::Corner::LowerLeft, G::Axis::Vertical, G::Constraint::FixedRowCount,
       2, TextAnchor::UpperLeft, {{20, 65}, {20, 10}, {130, 65}, {130, 10}, {240, 65}}},
      {"centred in the free room", G::Corner::UpperLeft, G::Axis::Horizontal, G::Constraint::Flexible, 0,
       TextAnchor::MiddleCenter, {{50, 102.5f}, {160, 102.5f}, {270, 102.5f}, {50, 157.5f}, {160, 157.5f}}},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.name);
    grid->startCorner = c.corner;
    grid->startAxis = c.axis;
    grid->constraint = c.constraint;
    grid->constraintCount = c.count;
    grid->childAlignment = c.alignment;
    Frame();  // the canvases lay out every frame
    for (int i = 0; i < 5; ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(Cell(i).x, c.expected[i].x, 1e-3f);
      EXPECT_NEAR(Cell(i).y, c.expected[i].y, 1e-3f);
      EXPECT_EQ(children[static_cast<std::size_t>(i)]->rect().size(), Vector2(100, 50));
    }
  }
}

TEST_F(GridLayoutTest, InactiveChildrenTakeNoCell) {
  children[1]->gameObject()->SetActive(false);
  grid->ApplyLayout();
  EXPECT_EQ(Cell(0), Vector2(20, 10));
  EXPECT_EQ(Cell(2), Vector2(130, 10));
  EXPECT_EQ(Cell(4), Vector2(20, 65));
  EXPECT_EQ(grid->GridSize(4), Vector2(3, 2));
}

TEST_F(GridLayoutTest, AFitterGrowsTheContainerWithItsGrid) {
  auto* fitter = container->gameObject()->AddComponent<ContentSizeFitter>();
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 2;
  Frame();
  EXPECT_FLOAT_EQ(container->rect().height, 10 + 3 * 55 - 5);
  grid->constraint = GridLayoutGroup::Constraint::Flexible;
  fitter->fitHorizontal = false;
  Frame();
  EXPECT_FLOAT_EQ(container->rect().height, 10 + 2 * 55 - 5);
  EXPECT_FLOAT_EQ(container->rect().width, 400);
}

}  // namespace
