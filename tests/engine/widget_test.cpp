#include <gtest/gtest.h>

#include <string>

#include "engine/input/pointer_input.h"
#include "engine/platform/clipboard.h"
#include "engine/render/image.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "tests/engine/test_engine_fixture.h"

namespace lk {
namespace {

class WidgetTest : public ::testing::Test, public testing::EngineFixture {
 protected:
  Node& Build(const std::string& xml) {
    return engine->Templates().InstantiateText(xml, "widget.xml", engine->GetWorld().SceneRoot());
  }
  void Tap(glm::vec2 at) {
    engine->Input().Press(at);
    Frames(2);
    engine->Input().Release(at);
    Frames(1);
  }
};

TEST_F(WidgetTest, ButtonShrinksWhilePressedAndADisabledOneTakesNoClick) {
  Node& node = Build("<button name=\"b\" size=\"200 80\"/>");
  auto* button = node.GetComponent<Button>();
  int clicks = 0;
  button->onClick.Add(this, [&] { ++clicks; });
  engine->Input().Press({0, 0});
  Frames(1);
  EXPECT_LT(node.LocalScale().x, 1.0f);
  engine->Input().Release({0, 0});
  Frames(1);
  EXPECT_EQ(node.LocalScale().x, 1.0f);
  EXPECT_EQ(clicks, 1);
  const Color before = node.GetComponent<Image>()->GetColor();
  button->SetInteractable(false);
  EXPECT_LT(node.GetComponent<Image>()->GetColor().r, before.r);
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
  button->SetInteractable(true);
  EXPECT_NEAR(node.GetComponent<Image>()->GetColor().r, before.r, 1e-5);
}

TEST_F(WidgetTest, SliderFollowsThePointerAndStaysInItsRange) {
  Node& node =
      Build("<slider name=\"s\" size=\"200 20\" min=\"0\" max=\"10\" whole=\"true\"><image name=\"fill\"/></slider>");
  auto* slider = node.GetComponent<Slider>();
  float reported = -1.0f;
  slider->onValueChanged.Add(this, [&](float v) { reported = v; });
  Tap({50, 0});
  EXPECT_EQ(slider->Value(), 8.0f);  // three quarters of the way, rounded
  EXPECT_EQ(reported, 8.0f);
  slider->SetValue(42.0f);
  EXPECT_EQ(slider->Value(), 10.0f);
  EXPECT_EQ(node.Find("fill")->Size().x, 200.0f);
}

TEST_F(WidgetTest, FieldTakesTypedPastedAndComposedTextWhileFocused) {
  Node& node = Build(
      "<input name=\"f\" size=\"300 60\" limit=\"8\"><label name=\"placeholder\" text=\"hint\"/>"
      "<label name=\"text\"/></input>");
  auto* field = node.GetComponent<InputField>();
  engine->Input().TypeText("ignored");  // not focused yet
  EXPECT_EQ(field->Text(), "");
  EXPECT_FALSE(engine->Input().TextInputArea().has_value());
  Tap({0, 0});
  ASSERT_TRUE(field->Focused());
  // The platform takes text now, with the input method's candidates placed at the field.
  ASSERT_TRUE(engine->Input().TextInputArea().has_value());
  EXPECT_EQ(*engine->Input().TextInputArea(), node.WorldRect());
  engine->Input().TypeText("燈籠");
  engine->Input().Compose("xiao");
  EXPECT_EQ(node.Find("text")->GetComponent<Label>()->Text(), "燈籠xiao");
  EXPECT_FALSE(node.Find("placeholder")->ActiveSelf());
  engine->Input().PressEditKey(PointerInput::EditKey::BACKSPACE);  // the input method's own edit
  EXPECT_EQ(field->Text(), "燈籠");
  engine->Input().TypeText("小");  // the chosen candidate replaces the composition
  EXPECT_EQ(node.Find("text")->GetComponent<Label>()->Text(), "燈籠小");
  Clipboard::SetText("kitchen!!");
  field->Paste();
  EXPECT_EQ(field->Text(), "燈籠小kitch");  // held to its limit of eight
  engine->Input().PressEditKey(PointerInput::EditKey::BACKSPACE);
  EXPECT_EQ(field->Text(), "燈籠小kitc");
  Tap({300, 400});  // a press elsewhere on the canvas ends the edit
  EXPECT_FALSE(field->Focused());
  EXPECT_FALSE(engine->Input().TextInputArea().has_value());
}

TEST_F(WidgetTest, ScrollViewReportsCodeMovesAndSpringsBackPastItsEnd) {
  Node& node = Build(
      "<scroll name=\"s\" size=\"200 200\"><vbox name=\"content\" anchor=\"top-stretch\" pivot=\"0.5 1\" fit=\"true\">"
      "<image size=\"200 100\"/><image size=\"200 100\"/><image size=\"200 100\"/><image size=\"200 100\"/>"
      "</vbox></scroll>");
  auto* view = node.GetComponent<ScrollView>();
  std::vector<glm::vec2> reports;
  view->onValueChanged.Add(this, [&](glm::vec2 p) { reports.push_back(p); });
  Frames(1);
  EXPECT_NEAR(view->NormalizedPosition().y, 1.0f, 1e-4);  // at the top
  view->SetVerticalNormalizedPosition(0.0f);
  ASSERT_FALSE(reports.empty());
  EXPECT_NEAR(reports.back().y, 0.0f, 1e-4);
  // Drag the content down past its top, let go: it springs back.
  view->SetVerticalNormalizedPosition(1.0f);
  engine->Input().Press({0, 0});
  Frames(1);
  engine->Input().Move({0, -150});
  Frames(1);
  engine->Input().Release({0, -150});
  Frames(1);
  EXPECT_GT(view->NormalizedPosition().y, 1.0f);
  Seconds(1.0);
  EXPECT_NEAR(view->NormalizedPosition().y, 1.0f, 0.01);
}

TEST_F(WidgetTest, LayoutsPlaceChildrenInRowsColumnsAndCells) {
  Node& row = Build(
      "<hbox name=\"r\" size=\"400 100\" spacing=\"10\" child-align=\"middle-left\" padding=\"5 0 0 0\">"
      "<node name=\"a\" size=\"50 50\"/><node name=\"b\" size=\"100 50\"/></hbox>");
  Frames(1);
  EXPECT_FLOAT_EQ(row.Find("a")->WorldRect().min.x, -200 + 5);
  EXPECT_FLOAT_EQ(row.Find("b")->WorldRect().min.x, -200 + 5 + 50 + 10);
  Node& grid = Build(
      "<grid name=\"g\" size=\"220 300\" cell=\"100 100\" spacing=\"20\" child-align=\"top-left\">"
      "<node name=\"c0\"/><node name=\"c1\"/><node name=\"c2\"/></grid>");
  Frames(1);
  EXPECT_FLOAT_EQ(grid.Find("c2")->WorldRect().min.x, -110);
  EXPECT_FLOAT_EQ(grid.Find("c2")->WorldRect().Max().y, 150 - 100 - 20);
}

}  // namespace
}  // namespace lk
