#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/garage/customize.h"
#include "game/menu/lock_state.h"
#include "game/menu/menu_test_world.h"

namespace game {
namespace {

using engine::GameObject;

class LockStateTest : public MenuTestWorld {
 protected:
  void SetUp() override {
    MenuTestWorld::SetUp();
    save = NewSaveManager();
  }

  // A part button named `buttonName` with a lock icon for a part of kind `kind`, enabled at once.
  LockState* NewLock(const std::string& buttonName, CarParts kind) {
    GameObject* button = GameObject::CreateWith<engine::ui::RectTransform>(buttonName);
    GameObject* icon = GameObject::CreateWith<engine::ui::RectTransform>("lock", button->transform());
    icon->SetActive(false);
    icon->AddComponent<engine::ui::Image>();
    auto* lock = icon->AddComponent<LockState>();
    lock->thisPart = kind;
    icon->SetActive(true);
    return lock;
  }
  static bool IconShown(const LockState* lock) { return lock->GetComponent<engine::ui::Image>()->enabled(); }

  SaveManager* save = nullptr;
};

TEST_F(LockStateTest, IndexComesFromTheButtonName) {
  struct Case {
    const char* name;
    int index;
  };
  for (Case c : {Case{"3", 3}, Case{"12", 12}, Case{" 7 ", 7}, Case{"+4", 4}, Case{"-2", -2}, Case{"Rim", 0},
                 Case{"3a", 0}, Case{"", 0}, Case{"+", 0}, Case{"+-1", 0}, Case{"99999999999", 0}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LockState::IndexFromName(c.name), c.index);
  }
}

TEST_F(LockStateTest, ShowsTheIconExactlyWhenTheOwnedPartIsMissing) {
  // A first-run car owns entry 0 of every kind and nothing else.
  LockState* unowned = NewLock("3", CarParts::RIM);
  LockState* named = NewLock("Rim", CarParts::RIM);
  EXPECT_EQ(unowned->index, 3);
  EXPECT_TRUE(IconShown(unowned));
  EXPECT_EQ(named->index, 0);
  EXPECT_FALSE(IconShown(named));

  (*save->carData).carDatas[0].rims->at(2) = true;
  LockState* owned = NewLock("2", CarParts::RIM);
  EXPECT_FALSE(IconShown(owned));
}

TEST_F(LockStateTest, HidesWhenItsPartIsReportedOwned) {
  LockState* lock = NewLock("3", CarParts::SPOILER);
  ASSERT_TRUE(IconShown(lock));
  Customize::PartLockAction(CarParts::RIM, 3);
  Customize::PartLockAction(CarParts::SPOILER, 2);
  EXPECT_TRUE(IconShown(lock));
  Customize::PartLockAction(CarParts::SPOILER, 3);
  EXPECT_FALSE(IconShown(lock));
}

TEST_F(LockStateTest, ListensOnlyWhileEnabled) {
  std::size_t before = Customize::OnPartLockAction.Count();
  LockState* lock = NewLock("1", CarParts::HOOD);
  EXPECT_EQ(Customize::OnPartLockAction.Count(), before + 1);
  lock->gameObject()->SetActive(false);
  EXPECT_EQ(Customize::OnPartLockAction.Count(), before);
  Customize::PartLockAction(CarParts::HOOD, 1);
  EXPECT_TRUE(IconShown(lock));

  // Enabled again, it checks ownership afresh: the part was bought meanwhile.
  (*save->carData).carDatas[0].hoods->at(1) = true;
  lock->gameObject()->SetActive(true);
  EXPECT_FALSE(IconShown(lock));
  engine::DestroyImmediate(lock->gameObject()->parent());
  EXPECT_EQ(Customize::OnPartLockAction.Count(), before);
}

}  // namespace
}  // namespace game
