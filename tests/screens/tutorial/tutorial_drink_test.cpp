#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component_registry.h"
#include "engine/scene/template_library.h"
#include "engine/widgets/button.h"
#include "presentation/ui/window_base.h"
#include "presentation/ui/window_registry.h"
#include "screens/dining/room/store_scene.h"
#include "screens/tutorial/tutorial_hooks.h"
#include "screens/tutorial/tutorial_level4.h"
#include "tests/screens/tutorial/tutorial_env.h"

namespace lk::test {
namespace {

// The drink machine and its three windows are hidden in this game; these stand-ins answer the drink tutorial
// through the interfaces it asks for, under the names it looks for.
class FakeDrinkMachine : public Component, public ITutorialDrinkMachine {
  LK_COMPONENT(FakeDrinkMachine)
 public:
  void TeachState(bool state) override { states.push_back(state); }
  std::vector<bool> states;
};

class FakeDrinkRow : public Component {
 public:
  std::string_view TypeName() const override { return "DrinkWindowItem"; }
};

class FakeDrinkWindow : public WindowBase, public ITutorialDrinkStock, public ITutorialMoraGame {
 public:
  explicit FakeDrinkWindow(std::string_view name) : name(name) {}
  std::string_view TypeName() const override { return name; }
  void AddEvent() override {
    if (Button* pick = Find("pickBtn")) pick->onClick.Add(this, [this] { Next("DrinkStockWindow"); });
    if (Button* buy = Find("buyBtn")) buy->onClick.Add(this, [this] { Next("MoraWindow"); });
    for (const char* hand : {"scissorsBtn", "rockBtn", "paperBtn"}) {
      if (Button* button = Find(hand)) button->onClick.Add(this, [this] { picked = true; });
    }
    if (Button* table = Find("tableBtn")) {
      table->onClick.Add(this, [this] {
        if (resolved && win) gameWin.Raise();
      });
    }
  }
  void SetBlockInputExceptBuyBtnForTutorial(bool block) override { blocked = block; }
  void SetDownCountStop(bool stop) override { stopped = stop; }
  void SetWinOrLose(bool value) override { win = value; }
  void WinOrLose() override { resolved = true; }
  Node* GetMoraBtnContainerForTutorial() override { return GetNode().FindDeep("hands"); }
  std::vector<Button*> GetMoraBtnListForTutorial() override {
    return {Find("scissorsBtn"), Find("rockBtn"), Find("paperBtn")};
  }
  Event<>& GameWinEvent() override { return gameWin; }

  static inline bool blocked = false;
  static inline bool stopped = false;
  static inline bool win = false;
  static inline bool picked = false;
  static inline bool resolved = false;

 private:
  Button* Find(const char* child) {
    Node* node = GetNode().FindDeep(child);
    return node != nullptr ? node->GetComponent<Button>() : nullptr;
  }
  void Next(const char* window) {
    Remove();
    WindowMgr::INSTANCE->ShowByName(window);
  }
  std::string_view name;
  Event<> gameWin;
};

struct Fake {
  const char* type;
  ComponentRegistry::Factory factory;
  const char* xml;
};

const Fake FAKES[] = {
    {"DrinkMachineWindow",
     [] { return std::unique_ptr<Component>(std::make_unique<FakeDrinkWindow>("DrinkMachineWindow")); },
     R"(<node name="DrinkMachineWindow" component="DrinkMachineWindow" size="600 800">
          <image name="bg" anchor="stretch" size="0 0" color="#fff4dc"/>
          <node name="row0" component="FakeDrinkRow" pos="-200 200" size="80 160">
            <button name="pickBtn" size="80 160"/>
          </node>
        </node>)"},
    {"DrinkStockWindow",
     [] { return std::unique_ptr<Component>(std::make_unique<FakeDrinkWindow>("DrinkStockWindow")); },
     R"(<node name="DrinkStockWindow" component="DrinkStockWindow" size="542 626">
          <image name="bg" anchor="stretch" size="0 0" color="#fff4dc"/>
          <button name="buyBtn" pos="0 -200" size="240 80"/>
        </node>)"},
    {"MoraWindow", [] { return std::unique_ptr<Component>(std::make_unique<FakeDrinkWindow>("MoraWindow")); },
     R"(<node name="MoraWindow" component="MoraWindow" size="700 1000">
          <button name="tableBtn" anchor="stretch" size="0 0" color="#fff4dc"/>
          <node name="hands" pos="0 -300" size="600 200">
            <button name="scissorsBtn" pos="-200 0" size="160 160"/>
            <button name="rockBtn" pos="0 0" size="160 160"/>
            <button name="paperBtn" pos="200 0" size="160 160"/>
          </node>
        </node>)"},
};

class TutorialDrinkTest : public TutorialEnv {
 protected:
  // False when the game has its own drink windows, which these stand-ins would hide.
  bool StartWithMachine() {
    Start();
    static const bool parts = [] {
      ComponentRegistry::Register("FakeDrinkRow", [] { return std::unique_ptr<Component>(new FakeDrinkRow); });
      return true;
    }();
    (void)parts;
    for (const Fake& fake : FAKES) {
      if (WindowRegistry::Find(fake.type) != nullptr && WindowRegistry::Find(fake.type)->path.rfind("text:", 0) != 0) {
        return false;
      }
      ComponentRegistry::Register(fake.type, fake.factory);
      engine->Templates()
          .InstantiateText(fake.xml, std::string("Fake") + fake.type, engine->GetWorld().SceneRoot())
          .Destroy();
      WindowRegistry::Register(fake.type, std::string("text:Fake") + fake.type);
    }
    Node& machine = StoreScene::INSTANCE->GetNode().AddChild("drinkMachineBtn");
    machine.SetLocalPosition(glm::vec2(250.0f, -60.0f));
    machine.SetSize({96.0f, 154.0f});
    machine.SetSortingLayer("UI");
    Engine::Get().Templates().InstantiateText(R"(<button name="press" size="96 154" color="#b9773f"/>)", "FakeMachine",
                                              machine);
    machine.FindDeep("press")->GetComponent<Button>()->onClick.Add(
        this, [] { WindowMgr::INSTANCE->ShowByName("DrinkMachineWindow"); });
    fakeMachine = &machine.AddComponent<FakeDrinkMachine>();
    Wait(0.05);
    return true;
  }
  FakeDrinkMachine* fakeMachine = nullptr;
};

TEST_F(TutorialDrinkTest, TheDrinkTutorialLeadsToAWonFirstRound) {
  if (!StartWithMachine()) {
    GTEST_SKIP() << "the game has its own drink windows";
  }
  ASSERT_NE(Overlay().StartTutorial<TutorialLevel4>(), nullptr);
  Wait(0.05);
  ASSERT_TRUE(Running());
  EXPECT_EQ(fakeMachine->states, std::vector<bool>{true});
  TapFinger();  // a little below the machine's middle, still on it
  Wait(0.5);
  EXPECT_EQ(fakeMachine->states, (std::vector<bool>{true, false}));
  ASSERT_NE(driver->Find("DrinkMachineWindow"), nullptr);
  TapFinger();
  Wait(0.5);
  ASSERT_NE(driver->Find("DrinkStockWindow"), nullptr);
  EXPECT_TRUE(FakeDrinkWindow::blocked);
  TapFinger();
  Wait(0.5);
  ASSERT_NE(driver->Find("MoraWindow"), nullptr);
  EXPECT_TRUE(FakeDrinkWindow::stopped);
  EXPECT_TRUE(FakeDrinkWindow::win);
  Wait(TutorialLevel4::MORA_DELAY + 0.1);
  // The finger goes round the three hands, one a second.
  ASSERT_TRUE(FingerShown());
  const glm::vec2 first = Finger();
  Wait(1.0);
  EXPECT_NE(Finger(), first);
  TapFinger();
  EXPECT_TRUE(FakeDrinkWindow::picked);
  EXPECT_TRUE(FakeDrinkWindow::resolved);
  ASSERT_TRUE(Running());
  TapAt({0.0f, 200.0f});
  EXPECT_FALSE(Running());
  EXPECT_FALSE(FakeDrinkWindow::win);
  EXPECT_FALSE(FakeDrinkWindow::stopped);
}

}  // namespace
}  // namespace lk::test
