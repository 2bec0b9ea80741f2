#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/testing/play_driver.h"
#include "engine/text/label.h"
#include "tests/engine/test_engine_fixture.h"

namespace lk {
namespace {

// Two windows of the same name, the first without a close button, and a hidden node.
class PlayDriverTest : public ::testing::Test, public testing::EngineFixture {
 protected:
  PlayDriverTest() : driver(*engine, time) {
    Node& root = engine->GetWorld().SceneRoot();
    Node& first = root.AddChild("Win");
    first.AddChild("row");
    Node& second = root.AddChild("Win");
    second.AddChild("closeBtn");
    second.AddChild("row");
    Node& titled = second.AddChild("row");
    titled.AddComponent<Label>().SetText("third");
    Node& inner = second.AddChild("Win");
    inner.AddChild("row");
    root.AddChild("ghost").SetActive(false);
    Frames(1);
  }

  PlayDriver driver;
};

TEST_F(PlayDriverTest, TargetsFollowTreeOrderIndexesAndNesting) {
  struct Case {
    const char* target;
    const char* path;  // nullptr: no match
  };
  const Case cases[] = {
      {"row", "Win/row"},
      {"row[2]", "Win/row"},
      {"Win/closeBtn", "Win/closeBtn"},  // inside the second window: the first has none
      {"Win[0]/closeBtn", nullptr},
      {"Win[1]/row[1]", "Win/row"},
      {"Win/row[3]", "Win/Win/row"},  // the inner window's row is counted once
      {"Win/row[4]", nullptr},
      {"Label", "Win/row"},  // a component's class name
      {"ghost", nullptr},    // inactive
      {"nothing", nullptr},
  };
  for (const Case& c : cases) {
    Node* found = driver.Find(c.target);
    if (c.path == nullptr) {
      EXPECT_EQ(found, nullptr) << c.target;
    } else {
      ASSERT_NE(found, nullptr) << c.target;
      EXPECT_EQ(found->Path().substr(found->Path().find("Win")), c.path) << c.target;
    }
  }
  // Which row each indexed target reached, told apart by the label on the third.
  EXPECT_NE(driver.Find("Win[1]/row[1]")->GetComponent<Label>(), nullptr);
  EXPECT_EQ(driver.Find("Win/row[1]")->GetComponent<Label>(), nullptr);
  EXPECT_NE(driver.Find("Win/row[2]")->GetComponent<Label>(), nullptr);
  EXPECT_THROW(driver.Find("row[x]"), std::invalid_argument);
  EXPECT_THROW(driver.PointOf("nothing"), std::invalid_argument);
}

TEST_F(PlayDriverTest, PointsAndRectanglesAreCanvasPixelsFromTheTopLeft) {
  EXPECT_EQ(driver.PointOf("375,667"), glm::vec2(0.0f, 0.0f));
  EXPECT_EQ(driver.PointOf("0,0"), glm::vec2(-375.0f, 667.0f));
  Node& box = engine->GetWorld().SceneRoot().AddChild("box");
  box.SetSize({100.0f, 50.0f});
  box.SetLocalPosition(glm::vec2(10.0f, 20.0f));
  Frames(1);
  EXPECT_EQ(driver.PointOf("box"), glm::vec2(10.0f, 20.0f));
  bool seen = false;
  for (const PlayDriver::UiNode& node : driver.Ui()) {
    if (node.path.ends_with("box")) {
      seen = true;
      EXPECT_EQ(node.rect.min, glm::vec2(375.0f + 10.0f - 50.0f, 667.0f - 20.0f - 25.0f));
      EXPECT_EQ(node.rect.size, glm::vec2(100.0f, 50.0f));
    }
    EXPECT_EQ(node.path.find("ghost"), std::string::npos);
  }
  EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace lk
