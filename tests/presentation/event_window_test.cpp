#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "presentation/ui/event_window_mgr.h"
#include "presentation/ui/window_base.h"
#include "presentation/ui/window_mgr.h"
#include "presentation/ui/window_registry.h"
#include "rules/events/dish_data_event_holder.h"
#include "rules/events/person_event.h"
#include "rules/events/user_event_holder.h"
#include "rules/records/config/dish_config.h"
#include "rules/records/model/dish_data.h"
#include "tests/presentation/presentation_fixture.h"

namespace lk {
namespace {

// Stand-ins for the windows the events open, as the screens register them.
class UserLevelUpWindow : public WindowBase, public ILevelUpWindow {
  LK_COMPONENT(UserLevelUpWindow)
 public:
  // Keeps the arguments in their given order, so the level is the last element.
  void UpdateData(int coin, int diamond, int level) override { shown = {coin, diamond, level}; }
  std::vector<int> shown;
};
class NormalDishLevelUpWindow : public WindowBase, public IDishLevelUpWindow {
  LK_COMPONENT(NormalDishLevelUpWindow)
 public:
  // Copies the level out, so the window holds no reference to the dish after the call.
  void UpdateData(const std::shared_ptr<DishData>& dish) override { level = dish->level; }
  int level = 0;
};
// Inherits the data handling unchanged; a separate type is needed so that a test can tell which of
// the two windows was opened.
class SpecialDishLevelUpWindow : public NormalDishLevelUpWindow {
  LK_COMPONENT(SpecialDishLevelUpWindow)
};
class UnlockNewGuestWindow : public WindowBase, public IGuestUnlockWindow {
  LK_COMPONENT(UnlockNewGuestWindow)
 public:
  void UpdateData(const std::vector<int>& guests) override { shown = guests; }
  std::vector<int> shown;
};
LK_REGISTER_COMPONENT(UserLevelUpWindow);
LK_REGISTER_COMPONENT(NormalDishLevelUpWindow);
LK_REGISTER_COMPONENT(SpecialDishLevelUpWindow);
LK_REGISTER_COMPONENT(UnlockNewGuestWindow);
LK_REGISTER_WINDOW(UserLevelUpWindow, "Prefab/Test/UserLevelUpWindow", GuestPause::IGNORE);
// With no third argument the window holds the guests while it is open, unlike those registered
// with GuestPause::IGNORE.
LK_REGISTER_WINDOW(NormalDishLevelUpWindow, "Prefab/Test/NormalDishLevelUpWindow");
LK_REGISTER_WINDOW(SpecialDishLevelUpWindow, "Prefab/Test/SpecialDishLevelUpWindow");
LK_REGISTER_WINDOW(UnlockNewGuestWindow, "Prefab/Test/UnlockNewGuestWindow", GuestPause::IGNORE);

class EventWindowTest : public ::testing::Test, public testing::PresentationFixture {
 protected:
  EventWindowTest() {
    engine->GetWorld().SceneRoot().AddChild("EventWindowMgr").AddComponent<EventWindowMgr>();
    // Without this frame the events raised by a test would find no listener and no window would
    // open.
    Frames(1);  // it listens once started
  }
  // Returns the first window on the layer that has the component, or null if there is none, so it
  // also serves to check that a window is absent.
  template <class T>
  T* Open() const {
    for (const auto& child : mgr->layer1->Children()) {
      if (auto* window = child->GetComponent<T>()) return window;
    }
    return nullptr;
  }
  // Every dish made here points to the same row, so a later call with another type changes the
  // type of earlier dishes too. The row belongs to the fixture and must outlive them.
  std::shared_ptr<DishData> Dish(DishTypeEnum type, int level) {
    row.type = type;
    auto dish = std::make_shared<DishData>();
    dish->config = &row;
    dish->level = level;
    return dish;
  }
  DishConfig row;
};

TEST_F(EventWindowTest, ALevelUpOpensItsWindowWithoutHoldingTheGuests) {
  // The window opens during Raise itself; no frame is run before it is looked up.
  UserEventHolder::ON_LEVEL_CHANGE.Raise(4);
  auto* window = Open<UserLevelUpWindow>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->shown.back(), 4);
  EXPECT_FALSE(mgr->IsPausing());
}

TEST_F(EventWindowTest, ANormalDishOpensItsWindowFromLevelFiveAndASpecialOneAlways) {
  // Level 4 is just below the limit for a normal dish and opens nothing, while 5 is the first that
  // does. The special dish further down opens its window at level 2.
  DishDataEventHolder::ON_DISH_NEW_HIGHEST_LEVEL.Raise(Dish(DishTypeEnum::NORMAL, 4));
  EXPECT_EQ(mgr->layer1->ChildCount(), 0u);
  DishDataEventHolder::ON_DISH_NEW_HIGHEST_LEVEL.Raise(Dish(DishTypeEnum::NORMAL, 5));
  ASSERT_NE(Open<NormalDishLevelUpWindow>(), nullptr);
  EXPECT_EQ(Open<NormalDishLevelUpWindow>()->level, 5);
  EXPECT_TRUE(mgr->IsPausing());
  // Clears the first window, and the frame after it lets the closing take effect before the
  // special dish is raised.
  mgr->CloseAllWindow();
  Frames(1);
  DishDataEventHolder::ON_DISH_NEW_HIGHEST_LEVEL.Raise(Dish(DishTypeEnum::SPECIAL, 2));
  EXPECT_NE(Open<SpecialDishLevelUpWindow>(), nullptr);
}

TEST_F(EventWindowTest, NewGuestsAreGreetedWithTheirList) {
  // The ids should arrive complete and in the same order, since the comparison is on the whole
  // list.
  PersonEvent::ON_GUEST_UNLOCK.Raise(std::vector<int>{2003, 2004});
  auto* window = Open<UnlockNewGuestWindow>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->shown, (std::vector<int>{2003, 2004}));
  EXPECT_FALSE(mgr->IsPausing());
}

}  // namespace
}  // namespace lk
