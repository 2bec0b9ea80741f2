/*
 * Builds widgets from inline XML in a live engine, sends pointer, key and text input through the
 * engine's input object, and checks the components and the child nodes they drive. Children are
 * found by name, as in "fill", "text", "placeholder", "caret" and "content", so the names in the
 * XML matter. Positions count from the centre of the canvas with y upwards, which is why a tap at
 * {0, 0} hits a widget placed by default. Layout, press and blink checks step frames first, while
 * value and text changes are read back at once.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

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
  // Returns the root node of what was built, from which a test takes the component and the named
  // children.
  Node& Build(const std::string& xml) {
    return engine->Templates().InstantiateText(xml, "widget.xml", engine->GetWorld().SceneRoot());
  }
  // Frames run between press and release so that the widget meets the press as a state of its own
  // before the release ends it.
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
  // Exact, not near: one frame after the release the scale must be back at 1 with nothing left
  // over.
  EXPECT_EQ(node.LocalScale().x, 1.0f);
  EXPECT_EQ(clicks, 1);
  const Color before = node.GetComponent<Image>()->GetColor();
  button->SetInteractable(false);
  // Read without a frame in between, so the darker tint has to be set by SetInteractable itself.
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
  // The slider spans x from -100 to 100, so 50 is (50 + 100) / 200 = 0.75 of the way, or 7.5 of
  // 10, and whole numbers make it 8.
  Tap({50, 0});
  EXPECT_EQ(slider->Value(), 8.0f);  // three quarters of the way, rounded
  EXPECT_EQ(reported, 8.0f);
  // A value from code is held to the range as well: 42 becomes the maximum, 10, and the fill then
  // has the full width of 200.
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
  // The label shows the committed text followed by the composition, while the field's own Text
  // holds only the committed part.
  EXPECT_EQ(node.Find("text")->GetComponent<Label>()->Text(), "燈籠xiao");
  EXPECT_FALSE(node.Find("placeholder")->ActiveSelf());
  // While a composition is open, a backspace belongs to the input method and must not eat the
  // committed text.
  engine->Input().PressEditKey(PointerInput::EditKey::BACKSPACE);  // the input method's own edit
  EXPECT_EQ(field->Text(), "燈籠");
  engine->Input().TypeText("小");  // the chosen candidate replaces the composition
  EXPECT_EQ(node.Find("text")->GetComponent<Label>()->Text(), "燈籠小");
  Clipboard::SetText("kitchen!!");
  // The limit counts characters, not UTF-8 bytes: the three Chinese characters take nine bytes but
  // leave room for five more, so "kitchen!!" is cut to "kitch".
  field->Paste();
  EXPECT_EQ(field->Text(), "燈籠小kitch");  // held to its limit of eight
  engine->Input().PressEditKey(PointerInput::EditKey::BACKSPACE);
  EXPECT_EQ(field->Text(), "燈籠小kitc");
  // The field reaches only 150 to each side and 30 up and down from the centre, so this point lies
  // outside it.
  Tap({300, 400});  // a press elsewhere on the canvas ends the edit
  EXPECT_FALSE(field->Focused());
  EXPECT_FALSE(engine->Input().TextInputArea().has_value());
}

TEST_F(WidgetTest, FieldEditsAtABlinkingCaretAndEnterSubmits) {
  Node& node = Build(
      "<input name=\"f\" size=\"300 60\" limit=\"8\"><label name=\"text\" anchor=\"stretch\" align=\"left\"/>"
      "<image name=\"caret\" size=\"3 30\" active=\"false\"/></input>");
  auto* field = node.GetComponent<InputField>();
  Node& caret = *node.Find("caret");
  Label& label = *node.Find("text")->GetComponent<Label>();
  std::vector<std::string> submitted;
  field->onSubmit.Add(this, [&](const std::string& text) { submitted.push_back(text); });
  EXPECT_FALSE(caret.ActiveSelf());
  Tap({0, 0});
  ASSERT_TRUE(field->Focused());
  EXPECT_TRUE(caret.ActiveSelf());
  // The field is 300 wide around x = 0, which puts its left edge at -150.
  EXPECT_NEAR(caret.WorldPosition().x, -150.0f, 0.5f);  // an empty field's caret stands at its start

  // Each key, then the text and the caret's place after it.
  using Key = PointerInput::EditKey;
  // One row of the table: a row without a key types its text instead. The rows build on each
  // other, since the field is not reset between them, so a row's place in the order matters.
  struct Step {
    std::optional<Key> key;
    const char* typed;
    const char* text;
    std::size_t caret;
  };
  // Backspace takes the character before the caret and delete the one after it: "lantern" with the
  // caret at 6 loses its "r" and the caret goes to 5, then with "r" typed again delete takes the
  // "n" and the caret stays at 6. The rows at either end of the text show that a key with nothing
  // to act on changes neither text nor caret.
  const Step steps[] = {
      {std::nullopt, "lntern", "lntern", 6}, {Key::HOME, "", "lntern", 0},      {Key::RIGHT, "", "lntern", 1},
      {std::nullopt, "a", "lantern", 2},     {Key::END, "", "lantern", 7},      {Key::LEFT, "", "lantern", 6},
      {Key::BACKSPACE, "", "lanten", 5},     {std::nullopt, "r", "lantern", 6}, {Key::DELETE, "", "lanter", 6},
      {Key::RIGHT, "", "lanter", 6},         {Key::DELETE, "", "lanter", 6},    {Key::HOME, "", "lanter", 0},
      {Key::LEFT, "", "lanter", 0},          {Key::BACKSPACE, "", "lanter", 0}, {Key::DELETE, "", "anter", 0},
  };
  for (const Step& step : steps) {
    if (step.key) engine->Input().PressEditKey(*step.key);
    if (*step.typed != '\0') engine->Input().TypeText(step.typed);
    EXPECT_EQ(field->Text(), step.text) << step.text << " " << step.caret;
    EXPECT_EQ(field->Caret(), step.caret) << step.text << " " << step.caret;
  }
  // At the limit of eight, what does not fit is cut from what is pasted, not from what stands after the caret.
  field->SetText("ab");
  engine->Input().PressEditKey(Key::HOME);
  Clipboard::SetText("xyz12345");
  // "ab" leaves room for six of the eight characters, so "xyz123" goes in before it and the caret
  // stops after the sixth.
  engine->Input().PressEditKey(Key::PASTE);
  EXPECT_EQ(field->Text(), "xyz123ab");
  EXPECT_EQ(field->Caret(), 6u);

  // The caret stands between the characters it separates, and blinks: half a second shown, half hidden, and
  // shown again at once on a key.
  EXPECT_NEAR(caret.WorldPosition().x, label.GetNode().LocalToWorld({label.CaretX(6), 0}).x, 0.01f);
  EXPECT_GT(label.CaretX(4), label.CaretX(3));
  EXPECT_LT(label.CaretX(4), label.CaretX(5));
  // Counted from the paste, the last key: 0.3 s falls in the shown half, and 0.7 s in the hidden
  // one.
  Seconds(0.3);
  EXPECT_TRUE(caret.ActiveSelf());
  Seconds(0.4);
  EXPECT_FALSE(caret.ActiveSelf());
  // A key starts the blink again from its shown half, so 0.6 s later the caret is hidden and at
  // 1.1 s it is shown once more.
  engine->Input().PressEditKey(Key::LEFT);
  EXPECT_TRUE(caret.ActiveSelf());
  Seconds(0.6);
  EXPECT_FALSE(caret.ActiveSelf());
  Seconds(0.5);
  EXPECT_TRUE(caret.ActiveSelf());

  // Enter ends the edit and hands the text on; typing then goes nowhere.
  engine->Input().PressEditKey(Key::ENTER);
  EXPECT_EQ(submitted, std::vector<std::string>{"xyz123ab"});
  EXPECT_FALSE(field->Focused());
  EXPECT_FALSE(caret.ActiveSelf());
  engine->Input().TypeText("q");
  // Without focus, enter submits nothing, so the list keeps its single entry.
  engine->Input().PressEditKey(Key::ENTER);
  EXPECT_EQ(field->Text(), "xyz123ab");
  EXPECT_EQ(submitted.size(), 1u);
}

TEST_F(WidgetTest, ScrollViewReportsCodeMovesAndSpringsBackPastItsEnd) {
  Node& node = Build(
      "<scroll name=\"s\" size=\"200 200\"><vbox name=\"content\" anchor=\"top-stretch\" pivot=\"0.5 1\" fit=\"true\">"
      "<image size=\"200 100\"/><image size=\"200 100\"/><image size=\"200 100\"/><image size=\"200 100\"/>"
      "</vbox></scroll>");
  auto* view = node.GetComponent<ScrollView>();
  std::vector<glm::vec2> reports;
  view->onValueChanged.Add(this, [&](glm::vec2 p) { reports.push_back(p); });
  // The column needs a frame to place its images and fit its height: four images of 100 in a view
  // of 200 leave something to scroll.
  Frames(1);
  EXPECT_NEAR(view->NormalizedPosition().y, 1.0f, 1e-4);  // at the top
  view->SetVerticalNormalizedPosition(0.0f);
  // An assertion that stops the test, because back() on an empty vector is undefined.
  ASSERT_FALSE(reports.empty());
  EXPECT_NEAR(reports.back().y, 0.0f, 1e-4);
  // Drag the content down past its top, let go: it springs back.
  view->SetVerticalNormalizedPosition(1.0f);
  engine->Input().Press({0, 0});
  Frames(1);
  // With y upwards, a move to -150 pulls the content down. From the top there is nothing more to
  // show, so the position goes above 1.
  engine->Input().Move({0, -150});
  Frames(1);
  engine->Input().Release({0, -150});
  Frames(1);
  // The spring takes time: one frame after the release the content is still past its end.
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
  // The row's left edge is -200. The padding of 5 comes first, then "a" with its width of 50 and
  // the spacing of 10, so "b" starts at -135.
  EXPECT_FLOAT_EQ(row.Find("b")->WorldRect().min.x, -200 + 5 + 50 + 10);
  Node& grid = Build(
      "<grid name=\"g\" size=\"220 300\" cell=\"100 100\" spacing=\"20\" child-align=\"top-left\">"
      "<node name=\"c0\"/><node name=\"c1\"/><node name=\"c2\"/></grid>");
  Frames(1);
  // Two cells and one gap, 100 + 20 + 100, fill the width of 220 exactly, so the third child opens
  // a second row at the left edge. Its top is the grid's top of 150 less one cell and one gap,
  // which is 30.
  EXPECT_FLOAT_EQ(grid.Find("c2")->WorldRect().min.x, -110);
  EXPECT_FLOAT_EQ(grid.Find("c2")->WorldRect().Max().y, 150 - 100 - 20);
}

}  // namespace
}  // namespace lk
