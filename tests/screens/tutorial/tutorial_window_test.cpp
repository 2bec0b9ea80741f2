/*
 * Plays the level 5, 10 and 15 tutorials through the windows they open, tapping at the overlay's
 * finger to go on and beside it to show what is held back. StartWithWindows comes first in each
 * test: it starts the game and puts a small window behind each of four type names the game has not
 * registered itself. Reach then raises the level change that sets a tutorial off. The names of
 * windows already put in are kept for the whole process, because the registries outlive a single
 * test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/render/sorting_layers.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/rect.h"
#include "engine/scene/template_library.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "presentation/events/window_event_holder.h"
#include "presentation/ui/window_base.h"
#include "presentation/ui/window_registry.h"
#include "rules/events/user_event_holder.h"
#include "screens/board/bottom_mgr.h"
#include "screens/tutorial/tutorial_level10.h"
#include "screens/tutorial/tutorial_level15.h"
#include "screens/tutorial/tutorial_level5.h"
#include "tests/screens/tutorial/tutorial_env.h"

namespace lk::test {
namespace {

// Stand-ins for the panels' windows, built from the names their templates give the controls a tutorial points
// at. Each is registered only while the game has no window of that type, so that the real one is used once it
// exists.
template <int N>
class FakeNamed : public Component {
 public:
  // N picks the name, so the order here has to match FakeNamed<0>, <1> and <2> in SetUp. The
  // component is registered under a name with the prefix Fake but reports the plain one: a lookup
  // by type name finds it, while a real DishStudyItem in the registry is not replaced.
  static constexpr std::string_view NAMES[] = {"DishStudyItem", "ShopItem", "ExploreNotExploringMsgBar"};
  std::string_view TypeName() const override { return NAMES[N]; }
};

class FakeWindow : public WindowBase {
 public:
  // Only a view of the name is kept, so the text must outlive the window. The factories in FAKES
  // pass string literals.
  explicit FakeWindow(std::string_view name) : name(name) {}
  std::string_view TypeName() const override { return name; }
  // Of the templates in FAKES only the one of DishHandbookDetailWindow has an exploreBtn. In the
  // others FindDeep gives null and no handler is added.
  void AddEvent() override {
    if (Node* explore = GetNode().FindDeep("exploreBtn")) {
      explore->GetComponent<Button>()->onClick.Add(this, [this] {
        // The window goes before its successor is shown. Nothing after Remove reads a member, so
        // the handler does not depend on the window still being there.
        Remove();
        WindowMgr::INSTANCE->ShowByName("ExploreWindow");
      });
    }
  }

 private:
  std::string_view name;
};

// One row per window. The type serves as component name, as window name and, behind the prefix
// Fake, as template name, so the three have to agree with the name and component written in the
// xml.
struct Fake {
  const char* type;
  ComponentRegistry::Factory factory;
  const char* xml;
};

// The inner controls carry the names the tests and tutorials look for, such as dishStudyBtn or
// setOutBtn. Rows and bars use the Fake components from SetUp, which therefore have to be
// registered before this xml is instantiated.
const Fake FAKES[] = {
    {"BusinessSkillWindow",
     [] { return std::unique_ptr<Component>(std::make_unique<FakeWindow>("BusinessSkillWindow")); },
     R"(<node name="BusinessSkillWindow" component="BusinessSkillWindow" size="600 900">
          <image name="bg" anchor="stretch" size="0 0" color="#fff4dc"/>
          <button name="buyTableBtn" pos="-180 380" size="164 60"/>
          <button name="dishStudyBtn" pos="0 380" size="164 60"/>
          <node name="dishStudyContent" pos="0 100" size="560 500">
            <node name="row0" component="FakeDishStudyItem" pos="-180 0" size="164 230">
              <button name="upgradeBtn" pos="0 -80" size="140 56"/>
            </node>
          </node>
          <button name="closeBtn" pos="270 420" size="64 64"/>
        </node>)"},
    {"ShopWindow", [] { return std::unique_ptr<Component>(std::make_unique<FakeWindow>("ShopWindow")); },
     R"(<node name="ShopWindow" component="ShopWindow" size="650 1000">
          <image name="bg" anchor="stretch" size="0 0" color="#fff4dc"/>
          <node name="content" pos="0 200" size="600 500">
            <node name="item0" component="FakeShopItem" pos="0 150" size="600 180">
              <node name="dishContent" pos="-150 0" size="200 120"/>
              <button name="materialImg" pos="150 0" size="100 100"/>
            </node>
          </node>
          <button name="updateAtDiamondBtn" pos="0 -350" size="240 80"/>
          <button name="closeBtn" pos="290 470" size="64 64"/>
        </node>)"},
    {"DishHandbookDetailWindow",
     [] { return std::unique_ptr<Component>(std::make_unique<FakeWindow>("DishHandbookDetailWindow")); },
     R"(<node name="DishHandbookDetailWindow" component="DishHandbookDetailWindow" size="550 640" pos="0 -50">
          <image name="bg" anchor="stretch" size="0 0" color="#fff4dc"/>
          <button name="exploreBtn" pos="0 -220" size="240 80"/>
          <button name="closeBtn" pos="300 340" size="64 64"/>
        </node>)"},
    {"ExploreWindow", [] { return std::unique_ptr<Component>(std::make_unique<FakeWindow>("ExploreWindow")); },
     R"(<node name="ExploreWindow" component="ExploreWindow" size="651 1120" pos="0 -75">
          <image name="bg" anchor="stretch" size="0 0" color="#fff4dc"/>
          <node name="notExploringBar" component="FakeExploreNotExploringMsgBar" pos="0 -400" size="600 200">
            <button name="setOutBtn" pos="0 -40" size="240 80"/>
          </node>
          <button name="closeBtn" pos="330 590" size="64 64"/>
        </node>)"},
};

class TutorialWindowTest : public TutorialEnv {
 protected:
  void SetUp() override {
    TutorialEnv::SetUp();
    // A function-local static runs its initialiser once, so the three parts are registered at the
    // first SetUp in the process and not again for later tests.
    static const bool parts = [] {
      ComponentRegistry::Register("FakeDishStudyItem", [] { return std::unique_ptr<Component>(new FakeNamed<0>); });
      ComponentRegistry::Register("FakeShopItem", [] { return std::unique_ptr<Component>(new FakeNamed<1>); });
      ComponentRegistry::Register("FakeExploreNotExploringMsgBar",
                                  [] { return std::unique_ptr<Component>(new FakeNamed<2>); });
      return true;
    }();
    (void)parts;
  }
  void StartWithWindows() {
    Start();
    for (const Fake& fake : FAKES) {
      // A type that is found but not in the set belongs to the game. One that is in the set was
      // added here by an earlier test and goes through the steps again, so that the engine of the
      // present test parses the template too.
      if (WindowRegistry::Find(fake.type) != nullptr && !registered.count(fake.type)) {
        continue;  // the game's own window
      }
      // The root of the xml names this component, so its factory has to be known before the text
      // is instantiated.
      ComponentRegistry::Register(fake.type, fake.factory);
      // The node itself is not wanted: it is built so that the text becomes known as a template,
      // and destroyed at once. For ShopWindow the template is called FakeShopWindow, and the
      // window registry gets the path text:FakeShopWindow.
      Node& parsed = engine->Templates().InstantiateText(fake.xml, std::string("Fake") + fake.type,
                                                         engine->GetWorld().SceneRoot());
      parsed.Destroy();
      WindowRegistry::Register(fake.type, std::string("text:Fake") + fake.type);
      registered.insert(fake.type);
    }
    Wait(0.05);
  }
  // The level is stored before the event is raised, so a listener that reads it back finds the new
  // one. The first wait gives the level-up window time to appear before it is confirmed.
  void Reach(int level) {
    SetLevel(level);
    UserEventHolder::ON_LEVEL_CHANGE.Raise(level);
    Wait(0.5);
    ConfirmLevelUps();
    Wait(0.1);
  }
  // Static, because GoogleTest builds a new fixture object for each test while the window
  // registrations stay.
  static inline std::set<std::string> registered;
};

TEST_F(TutorialWindowTest, LevelFiveLeadsThroughTheEntryTheStudyTabAndTheFirstUpgrade) {
  StartWithWindows();
  Reach(5);
  ASSERT_TRUE(Running());
  TapAt({0.0f, 0.0f});  // a mask
  EXPECT_EQ(OpenWindows(), 0u);
  TapFinger();
  // From the press until just after the window has opened every touch is swallowed.
  EXPECT_TRUE(Overlay().blockInputLayer->ActiveSelf());
  Wait(0.5);
  // An assertion, not an expectation: with the layer still up the taps below would be swallowed
  // and the later checks would mean nothing.
  ASSERT_FALSE(Overlay().blockInputLayer->ActiveSelf());
  ASSERT_TRUE(Running());
  Shot("level5_tab.png");
  TapAt(driver->PointOf("buyTableBtn"));  // outside the hole, now above the window
  TapFinger();
  Wait(0.1);
  ASSERT_TRUE(Running());
  // The hole frames the first study card with its button, and nothing of the cards beside and below it.
  const Rect hole = Overlay().focusAreaCenterRt->WorldRect();
  const Rect card = driver->Find("DishStudyItem")->WorldRect();
  const Rect upgrade = driver->Find("DishStudyItem/upgradeBtn")->WorldRect();
  // Both are upright rectangles, so having the two opposite corners inside the hole puts the whole
  // card and the whole button inside.
  for (const Rect& inside : {card, upgrade}) {
    EXPECT_TRUE(hole.Contains(inside.min) && hole.Contains(inside.Max()));
  }
  for (const char* other : {"DishStudyItem[1]", "DishStudyItem[4]"}) {
    if (Node* neighbour = driver->Find(other)) {
      EXPECT_TRUE(hole.Intersect(neighbour->WorldRect()).Empty()) << other;
    }
  }
  Shot("level5_study.png");
  TapFinger();
  EXPECT_FALSE(Running());
  // The overlay was lifted above the window for the later steps, and has to be back on its usual
  // layer once the tutorial ends.
  EXPECT_EQ(Overlay().GetNode().SortingLayer(), SortingLayers::Find("UI"));
}

TEST_F(TutorialWindowTest, LevelFiveLetsGoWhenItsWindowIsClosed) {
  StartWithWindows();
  Reach(5);
  TapFinger();
  Wait(0.5);
  ASSERT_TRUE(Running());
  // The close button lies beyond the hole, so only code can close it; the tutorial lets go all the same.
  for (WindowBase* w :
       {dynamic_cast<WindowBase*>(driver->Find("BusinessSkillWindow")->FindComponentByName("BusinessSkillWindow"))}) {
    ASSERT_NE(w, nullptr);
    w->Close();
  }
  Wait(0.5);
  EXPECT_FALSE(Running());
}

TEST_F(TutorialWindowTest, LevelTenOpensTheShopExplainsItClosesItAndLeadsToTheFirstBigDish) {
  StartWithWindows();
  game->userSvr.IncreaseCoin(1'000'000);
  Reach(10);
  ASSERT_TRUE(Running());
  TapFinger();
  Wait(0.5);
  ASSERT_TRUE(Overlay().arrowAndTips1->GetNode().ActiveInHierarchy());
  Shot("level10_deal.png");
  TapAt(driver->PointOf("materialImg"));  // the tap layer takes it
  EXPECT_FALSE(Overlay().arrowAndTips1->GetNode().ActiveInHierarchy());
  // The shop has two explanations: the first tap hid arrowAndTips1, this one closes the shop. The
  // script closes the window itself, so the tutorial runs on, unlike in
  // LevelFiveLetsGoWhenItsWindowIsClosed.
  TapAt({0.0f, 0.0f});
  Wait(0.5);
  EXPECT_EQ(driver->Find("ShopWindow"), nullptr);
  ASSERT_TRUE(Running());
  // The normal list shows: the toggle first, then the first big dish's button.
  ASSERT_TRUE(SwitchButton::INSTANCE->OnTop());
  TapAt(glm::vec2(SwitchButton::INSTANCE->GetNode().WorldPosition()));
  Wait(0.1);
  EXPECT_FALSE(SwitchButton::INSTANCE->OnTop());
  ASSERT_TRUE(FingerShown());
  Shot("level10_special.png");
  TapFinger();
  EXPECT_FALSE(Running());
}

TEST_F(TutorialWindowTest, LevelTenWithTheBigDishesShownGoesStraightToTheFirstOne) {
  StartWithWindows();
  Reach(10);
  // Set before the shop steps are through, so the script finds the big dishes already shown and
  // leaves out the step on the toggle.
  SwitchButton::INSTANCE->SetOnTop(false);
  TapFinger();
  Wait(0.5);
  TapAt({0.0f, 0.0f});
  TapAt({0.0f, 0.0f});
  Wait(0.5);
  ASSERT_TRUE(FingerShown());
  EXPECT_EQ(Finger(), glm::vec2(BottomMgr::INSTANCE->GetBuildSpecialDishButton(0)->GetNode().WorldPosition()));
  TapFinger();
  EXPECT_FALSE(Running());
}

TEST_F(TutorialWindowTest, LevelFifteenGoesFromALockedDishToSettingOut) {
  StartWithWindows();
  Reach(15);
  // Turned away from the normal list on purpose: the tap below must bring that list back, since
  // the locked dish is looked for there.
  SwitchButton::INSTANCE->SetOnTop(false);
  ASSERT_TRUE(Running());
  TapAt({0.0f, 0.0f});
  Wait(0.1);
  EXPECT_TRUE(SwitchButton::INSTANCE->OnTop());
  const int index = TutorialLevel15::FindFirstLockedFormulaDishIndex();
  // A negative index means that no dish is locked. It must not reach GetBuildNormalDishButton
  // below.
  ASSERT_GE(index, 0);
  ASSERT_TRUE(FingerShown());
  EXPECT_EQ(Finger(), glm::vec2(BottomMgr::INSTANCE->GetBuildNormalDishButton(index)->GetNode().WorldPosition()));
  // A drag in the hole does not scroll the button away.
  driver->Drag(Finger(), Finger() + glm::vec2(-200.0f, 0.0f), 0.3);
  Wait(0.3);
  EXPECT_EQ(Finger(), glm::vec2(BottomMgr::INSTANCE->GetBuildNormalDishButton(index)->GetNode().WorldPosition()));
  Shot("level15_dish.png");
  TapFinger();
  Wait(0.5);
  ASSERT_NE(driver->Find("DishHandbookDetailWindow"), nullptr);
  TapFinger();
  Wait(0.5);
  ASSERT_NE(driver->Find("ExploreWindow"), nullptr);
  ASSERT_TRUE(FingerShown());
  TapFinger();
  Wait(0.1);
  ASSERT_TRUE(Running());
  TapAt({0.0f, 0.0f});
  EXPECT_FALSE(Running());
  // Scrolling is back.
  EXPECT_TRUE(BottomNormalDishScrollList::INSTANCE->View().Enabled());
}

TEST_F(TutorialWindowTest, LevelFifteenWithEveryRecipeDishUnlockedLetsGo) {
  StartWithWindows();
  // The flags are set before Reach, so the search for a locked dish finds none. The tutorial then
  // has no button to point at and must end after the first tap, with the list still free to
  // scroll.
  for (std::size_t i = 0; i < BottomNormalDishScrollList::INSTANCE->Count(); ++i) {
    BottomNormalDishScrollList::INSTANCE->At(i).GetData().unlock = true;
  }
  Reach(15);
  TapAt({0.0f, 0.0f});
  Wait(0.1);
  EXPECT_FALSE(Running());
  EXPECT_TRUE(BottomNormalDishScrollList::INSTANCE->View().Enabled());
}

}  // namespace
}  // namespace lk::test
