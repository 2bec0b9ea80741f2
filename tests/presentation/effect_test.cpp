#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "presentation/events/anim_event.h"
#include "presentation/media/effect_mgr.h"
#include "presentation/media/effect_players.h"
#include "presentation/media/object_mgr.h"
#include "presentation/ports.h"
#include "rules/records/model/dish_inventory_data.h"
#include "tests/presentation/presentation_fixture.h"

namespace lk {
namespace {

// Stand-ins for the board's pooled effects, noting what they were asked to play.
struct Played {
  // Static because the pooled components are created by the engine, so a test has no object to
  // hand them. It outlives each test, hence the clearing in the fixture's constructor.
  static inline std::vector<std::string> log;
};

class HarvestRemoveFx : public Component, public IItemFlyFx {
  LK_COMPONENT(HarvestRemoveFx)
 public:
  // Logs only the target's y, cut to an integer. That is enough to tell the landing places apart,
  // as they differ only in height.
  void PlayFly(int type, int id, glm::vec2, glm::vec2 target, SortingLayerEnum) override {
    Played::log.push_back("fly " + std::to_string(type) + ":" + std::to_string(id) + " to " +
                          std::to_string(static_cast<int>(target.y)));
  }
};
class LittleDiamondRemoveFx : public Component, public IDiamondBurstFx {
  LK_COMPONENT(LittleDiamondRemoveFx)
 public:
  void PlayBurst(int amount, glm::vec2, glm::vec2, std::function<void()> complete) override {
    Played::log.push_back("little " + std::to_string(amount));
    // Completes immediately and accepts an empty callback, so the caller's completion can be
    // counted without waiting.
    if (complete) complete();
  }
};
class SomeDiamondRemoveFx : public LittleDiamondRemoveFx {
  LK_COMPONENT(SomeDiamondRemoveFx)
 public:
  // Unlike the base class, this override drops the completion callback, so a burst of this size
  // never reports that it is done.
  void PlayBurst(int amount, glm::vec2, glm::vec2, std::function<void()>) override {
    Played::log.push_back("some " + std::to_string(amount));
  }
};
class ManyDiamondRemoveFx : public LittleDiamondRemoveFx {
  LK_COMPONENT(ManyDiamondRemoveFx)
 public:
  void PlayBurst(int amount, glm::vec2, glm::vec2, std::function<void()>) override {
    Played::log.push_back("many " + std::to_string(amount));
  }
};
// Keeps its state in fields instead of the log, so a test can see one counter being topped up and
// not merely that something was played.
class HarvestViewRemoveFx : public Component, public IHarvestCounterFx {
  LK_COMPONENT(HarvestViewRemoveFx)
 public:
  void Play(const DishInventoryData& data) override {
    dishId = data.dishId;
    shown = data.num;
  }
  // Adds to the number shown, whereas Play replaces it.
  void AddDishNum(int count) override { shown += count; }
  int DishId() const override { return dishId; }
  // Raises onRemove before going back to the pool, so listeners are told while the counter is
  // still in use. A test calls this by hand in place of an animation's end.
  void Finish() {
    onRemove.Raise();
    ObjectMgr::INSTANCE->Free(*this);
  }
  int dishId = -1;
  int shown = 0;
};

LK_REGISTER_COMPONENT(HarvestRemoveFx);
LK_REGISTER_COMPONENT(LittleDiamondRemoveFx);
LK_REGISTER_COMPONENT(SomeDiamondRemoveFx);
LK_REGISTER_COMPONENT(ManyDiamondRemoveFx);
LK_REGISTER_COMPONENT(HarvestViewRemoveFx);
LK_REGISTER_POOLED(HarvestRemoveFx, "Prefab/Test/Fx/HarvestRemoveFx");
LK_REGISTER_POOLED(LittleDiamondRemoveFx, "Prefab/Test/Fx/LittleDiamondRemoveFx");
LK_REGISTER_POOLED(SomeDiamondRemoveFx, "Prefab/Test/Fx/SomeDiamondRemoveFx");
LK_REGISTER_POOLED(ManyDiamondRemoveFx, "Prefab/Test/Fx/ManyDiamondRemoveFx");
LK_REGISTER_POOLED(HarvestViewRemoveFx, "Prefab/Test/Fx/HarvestViewRemoveFx");

class EffectTest : public ::testing::Test, public testing::PresentationFixture {
 protected:
  EffectTest() {
    Node& root = engine->GetWorld().SceneRoot();
    root.AddChild("ObjectMgr").AddComponent<ObjectMgr>();
    // Added after ObjectMgr, which supplies the pooled effects it plays.
    effects = &root.AddChild("EffectMgr").AddComponent<EffectMgr>();
    // The top bar: coins land at 600, diamonds at 610, anything else at the level label, 620.
    PresentationPorts::itemFlyTarget = [](int type) { return glm::vec2(0.0f, 600.0f + 10.0f * std::min(type, 2)); };
    Played::log.clear();
  }
  std::size_t Flights() const { return Played::log.size(); }

  EffectMgr* effects = nullptr;
};

TEST_F(EffectTest, CoinsAlwaysFlyAsThreeATenthApartAndOtherItemsAsAsked) {
  // The count of 1 is not used for coins: one flight starts at once and the others at about 0.1 s
  // and 0.2 s, so all three are logged by 0.25 s.
  effects->PlayCoinFlyToBar({0, 0}, 1, SortingLayerEnum::UI);
  EXPECT_EQ(Flights(), 1u);
  Seconds(0.25);
  EXPECT_EQ(Played::log, (std::vector<std::string>{"fly 0:0 to 600", "fly 0:0 to 600", "fly 0:0 to 600"}));

  Played::log.clear();
  effects->PlayDishFlyFx(7, {0, 0}, 1);
  EXPECT_EQ(Played::log, std::vector<std::string>{"fly 2:7 to 620"});  // one icon, at once
  Played::log.clear();
  // Four icons start at about 0, 0.1, 0.2 and 0.3 s. Three have flown after the 0.2 s wait, and
  // the fourth by 0.35 s.
  effects->PlayDishFlyFx(7, {0, 0}, 4);
  Seconds(0.2);
  EXPECT_EQ(Flights(), 3u);
  Seconds(0.15);
  EXPECT_EQ(Flights(), 4u);  // four icons over 0.3 s
}

TEST_F(EffectTest, DiamondBurstsGrowWithTheAmount) {
  int completed = 0;
  for (int amount : {5, 6, 29, 30}) {
    effects->PlayDiamondFlyToBar(amount, [&] { completed++; }, {0, 0});
  }
  EXPECT_EQ(Played::log, (std::vector<std::string>{"little 5", "some 6", "some 29", "many 30"}));
  EXPECT_EQ(completed, 1);
}

// Builds an inventory entry with just the dish id and portion count that the counters read.
DishInventoryData Harvest(int dishId, int num) {
  DishInventoryData data(dishId);
  data.num = num;
  return data;
}

TEST_F(EffectTest, TwoHarvestsOfADishWhileItsCounterShowsMakeOneCounter) {
  // Dish 3 starts with 2 portions and gains 5 from the list below, so its counter shows 7. Dish 4
  // gets a counter of its own, dish 5 has no portions and gets none, and the later call with 0
  // portions of dish 4 adds none, which leaves two.
  effects->PlayHarvestViewRemoveFx(Harvest(3, 2));
  // The list form skips an entry without portions and adds to the counter already showing.
  effects->PlayHarvestViewRemoveFx(std::vector<DishInventoryData>{Harvest(3, 5), Harvest(4, 1), Harvest(5, 0)});
  effects->PlayHarvestViewRemoveFx(Harvest(4, 0));
  EXPECT_EQ(effects->HarvestCounterCount(), 2u);
  auto* counter = engine->GetWorld().SceneRoot().FindDeep("EffectMgr")->GetComponentInChildren<HarvestViewRemoveFx>();
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->dishId, 3);
  EXPECT_EQ(counter->shown, 7);
  // Ending the counter must also make EffectMgr forget it; otherwise the next harvest of dish 3
  // would be added to a counter that has gone back to the pool.
  counter->Finish();
  EXPECT_EQ(effects->HarvestCounterCount(), 1u);
  effects->PlayHarvestViewRemoveFx(Harvest(3, 1));  // a new counter once the old one is gone
  EXPECT_EQ(effects->HarvestCounterCount(), 2u);
}

TEST_F(EffectTest, BothOrdersOfIdAndCountFlyToTheTopBar) {
  // The two overloads differ only in where the id, start and count stand. Swapping arguments can
  // still compile, so the test gives type and id different values.
  effects->PlayItemFlyFx(7, {0, 0}, 2, 41, SortingLayerEnum::UI);  // type, start, count, id
  effects->PlayItemFlyFx(5, 42, {0, 0}, 1, SortingLayerEnum::UI);  // type, id, start, count
  // Both calls log their first flight at once, in call order, and the second icon of the first
  // call follows about 0.1 s later. That is why 7:41 stands on both sides of 5:42.
  Seconds(0.15);
  EXPECT_EQ(Played::log, (std::vector<std::string>{"fly 7:41 to 620", "fly 5:42 to 620", "fly 7:41 to 620"}));
}

TEST_F(EffectTest, DiamondsWithNoBurstToShowLandAtOnce) {
  engine->GetWorld().SceneRoot().FindDeep("ObjectMgr")->Destroy();
  // The destruction takes effect during a frame; only then is INSTANCE null, which is the state
  // this test needs.
  Frames(1);
  ASSERT_EQ(ObjectMgr::INSTANCE, nullptr);
  int landed = 0;
  int completed = 0;
  AnimEvent::ON_DIAMOND_CHANGE_ANIM_END.Add(this, [&](int amount) { landed += amount; });
  effects->PlayDiamondFlyToBar(12, [&] { completed++; }, {0, 0});
  // The listener refers to a local variable and the event is static, so it is removed before the
  // test returns.
  AnimEvent::ON_DIAMOND_CHANGE_ANIM_END.RemoveOwner(this);
  // The top bar counts up on the landing, so it still shows the new balance; whoever waits goes on.
  EXPECT_EQ(landed, 12);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(Played::log.empty());
}

TEST_F(EffectTest, AChairFlashCompletesHalfASecondAfterItAndAtOnceWhenHidden) {
  Node& chair = engine->GetWorld().SceneRoot().AddChild("chair");
  int done = 0;
  effects->PlayChairFlashLightAnim(chair, [&] { done++; });
  // Completion falls between 1.1 s and 1.3 s after the call, so the checks bracket it without
  // depending on an exact frame.
  Seconds(1.1);
  EXPECT_EQ(done, 0);
  Seconds(0.2);
  EXPECT_EQ(done, 1);
  // A hidden chair has no flash to wait for, so the callback runs inside the call and done is 2
  // with no time passing.
  chair.SetActive(false);
  effects->PlayChairFlashLightAnim(chair, [&] { done++; });
  EXPECT_EQ(done, 2);
}

}  // namespace
}  // namespace lk
