/*
 * Builds node trees from short XML texts and checks the nodes, the component fields and the error
 * messages that result. The fixture writes a few style and prefab files to a temporary directory
 * and points a template library of its own at them, while the nodes go under the scene root of an
 * engine. A component with bound fields shows whether its values arrive before it wakes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/template_error.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "tests/engine/test_engine_fixture.h"

namespace lk {
namespace {

// Binds a child by name and two fields, and notes whether they were set before it woke.
class Panel : public Component {
  LK_COMPONENT(Panel)
 public:
  // The child is required: a template without a "title" node fails to build. The fields are
  // optional and keep their defaults when no attribute names them.
  void Bind(Binder& bind) override {
    bind("title", title);
    bind.Field("speed", speed);
    bind.Field("caption", caption);
  }
  void Awake() override { speedAtAwake = speed; }
  Handle<Node> title;
  float speed = 1.0f;
  // Starts at 0 while speed starts at 1, so the values tell the cases apart: 0 means Awake never
  // ran, 1 that it ran before the fields were set, 9 that it saw the style's value.
  float speedAtAwake = 0.0f;
  std::string caption;
};
// Makes the component known by name to the component attribute; an unregistered name is reported
// as an unknown component.
LK_REGISTER_COMPONENT(Panel);

class TemplateTest : public ::testing::Test, public testing::EngineFixture {
 protected:
  // The process id keeps test processes that run at the same time out of each other's files. Tests
  // in one process share the path, which is why the destructor removes it.
  TemplateTest() : dir(std::filesystem::temp_directory_path() / ("lk-templates-" + std::to_string(::getpid()))) {
    Write("prefab/Style/styles.xml",
          "<styles>\n  <style name=\"fast\" speed=\"9\" caption=\"styled\"/>\n"
          "  <style name=\"framed\" include=\"Prefab/Test/Frame\" speed=\"3\"/>\n</styles>\n");
    // Included as "Prefab/Test/Frame", without the extension and with a different case from the
    // path on disk.
    Write("prefab/Test/Frame.xml",
          "<node name=\"Frame\" size=\"300 200\">\n  <node name=\"title\" pos=\"0 80\"/>\n  <node name=\"close\"/>\n"
          "</node>\n");
    Write("prefab/Test/Loop.xml", "<node include=\"Prefab/Test/Loop\"/>\n");
    // Made after the files are written, so they are in place however early the library reads them.
    library = std::make_unique<TemplateLibrary>(dir);
  }
  ~TemplateTest() override { std::filesystem::remove_all(dir); }
  void Write(const std::string& relative, const std::string& text) {
    // An output stream does not create directories. The temporary stream below is closed at the
    // end of its statement, so the text is complete on disk when the function returns.
    std::filesystem::create_directories((dir / relative).parent_path());
    std::ofstream(dir / relative) << text;
  }
  Node& Build(const std::string& xml) { return library->InstantiateText(xml, "test.xml", Root()); }
  Node& Root() { return engine->GetWorld().SceneRoot(); }
  // Turns a failed build into its message. A build that succeeds gives "no error", which contains
  // none of the expected texts; other exceptions pass through and fail the test.
  std::string ErrorOf(const std::string& xml) {
    try {
      Build(xml);
    } catch (const TemplateError& error) {
      return error.what();
    }
    return "no error";
  }

  std::filesystem::path dir;
  std::unique_ptr<TemplateLibrary> library;
};

TEST_F(TemplateTest, IncludeStyleAndOwnAttributesLayerInOrderAndFieldsAreSetBeforeWaking) {
  Node& node = Build(
      "<node name=\"Win\" component=\"Panel\" include=\"Prefab/Test/Frame\" style=\"fast\" caption=\"own\">\n"
      "  <node name=\"title\" pos=\"5 90\"/>\n  <node name=\"body\"/>\n</node>\n");
  auto* panel = node.GetComponent<Panel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(node.Name(), "Win");
  // The size comes from the included frame and the speed from the style; the caption is set by
  // both the style and the node, and the node's own attribute wins.
  EXPECT_EQ(node.Size(), glm::vec2(300, 200));
  EXPECT_EQ(panel->speed, 9.0f);
  EXPECT_EQ(panel->speedAtAwake, 9.0f);
  EXPECT_EQ(panel->caption, "own");
  ASSERT_TRUE(panel->title);
  EXPECT_EQ(glm::vec2(panel->title->LocalPosition()), glm::vec2(5, 90));  // merged with the included child
  // The two "title" nodes become one. Included children come first, in their order, and "body",
  // which the include lacks, is added at the end.
  ASSERT_EQ(node.ChildCount(), 3u);
  EXPECT_EQ(node.Child(0).Name(), "title");
  EXPECT_EQ(node.Child(1).Name(), "close");
  EXPECT_EQ(node.Child(2).Name(), "body");
}

TEST_F(TemplateTest, StyleMayIncludeATemplate) {
  // The style supplies both the speed and, through its include, the "title" child without which
  // Panel cannot be bound.
  Node& node = Build("<node name=\"W\" component=\"Panel\" style=\"framed\"/>");
  EXPECT_EQ(node.GetComponent<Panel>()->speed, 3.0f);
  EXPECT_NE(node.Find("close"), nullptr);
}

TEST_F(TemplateTest, BadTemplatesFailWithFileLineAndName) {
  struct Case {
    const char* xml;
    const char* expected;
  };
  const Case cases[] = {
      {"<node name=\"a\">\n  <widget name=\"w\"/>\n</node>", "test.xml:2: widget: unknown element"},
      {"<node name=\"a\">\n\n  <node name=\"b\" colour=\"red\"/>\n</node>", "test.xml:3: b: unknown attribute colour"},
      {"<node name=\"a\" style=\"nope\"/>", "test.xml:1: a: unknown style nope"},
      {"<node name=\"a\" component=\"Panel Missing\"><node name=\"title\"/></node>",
       "test.xml:1: a: unknown component Missing"},
      {"<node name=\"a\" component=\"Panel\"/>", "test.xml:1: a: no node named title to bind"},
      {"<node name=\"a\" component=\"Panel\" speed=\"quick\"><node name=\"title\"/></node>",
       "test.xml:1: a: attribute speed is not a number: quick"},
      {"<node name=\"a\" include=\"Prefab/Test/Loop\"/>", "includes itself"},
      {"<node name=\"a\"", "test.xml:1: xml:"},
  };
  for (const Case& c : cases) {
    EXPECT_NE(ErrorOf(c.xml).find(c.expected), std::string::npos) << c.xml << "\n -> " << ErrorOf(c.xml);
  }
  EXPECT_EQ(Root().ChildCount(), 0u);  // nothing half-built is left behind
}

TEST_F(TemplateTest, NodeAttributesSetTransformAnchorsActivityAndSorting) {
  Node& node = Build(
      "<node name=\"n\" size=\"100 50\"><node name=\"c\" anchor=\"top-stretch\" size=\"-10 20\" pos=\"0 -10\" "
      "scale=\"2\" rot=\"90\" active=\"false\" layer=\"Window\" order=\"5\" alpha=\"0.5\"/></node>");
  Node& c = *node.Find("c");
  // Stretched across the parent's width, 100 - 10 = 90, with its own height of 20; the scale of 2
  // does not enter into the size.
  EXPECT_EQ(c.Size(), glm::vec2(90, 20));
  EXPECT_EQ(c.LocalScale(), glm::vec2(2, 2));
  EXPECT_FALSE(c.ActiveSelf());
  EXPECT_EQ(c.SortingOrder(), 5);
  EXPECT_EQ(c.Alpha(), 0.5f);
  // The parent's top edge is at 50 / 2 = 25, and the position is 10 below it. Rotation and scale
  // turn about the pivot and leave it in place.
  EXPECT_NEAR(c.WorldPosition().y, 25 - 10, 1e-4);
}

}  // namespace
}  // namespace lk
