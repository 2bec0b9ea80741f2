#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lk {

class Node;
class World;

// Templates and scenes written in XML under the assets folder, read once and built any number of times.
//
//   <node name="SellDishConfirmWindow" component="SellDishConfirmWindow" include="Style/Dialog">
//     <label name="descText" style="body" key="sell_dish_desc"/>
//     <button name="yesBtn" style="primary" pos="130 -170"/>
//   </node>
//
// An element's name picks the components its node gets (see TagRegistry); `component` adds more by
// registered name. `include` builds on another template: its attributes and children come first, and a child
// of the same name is merged with the included one. `style` takes the attributes of a shared style from
// prefab/Style/*.xml (`<styles><style name="body" .../></styles>`); a style may itself include a template.
// The node's own attributes win over the style's, and the style's over the included template's. The rest of
// the attributes go to the components' Bind; an unknown element, style, component or attribute, or a bound
// name that is missing, throws a TemplateError naming the file, the line and the name.
class TemplateLibrary {
 public:
  explicit TemplateLibrary(std::filesystem::path assetRoot);
  ~TemplateLibrary();

  // Builds the template at a resource path ("Prefab/Window/Shop/ShopWindow", without ".xml") under
  // `parent`. Its components are bound before any of them wakes; they wake inside this call when the parent
  // is active.
  Node& Instantiate(std::string_view path, Node& parent);
  // Builds a template from XML text, for tests and tools; `name` stands in for the file name in errors.
  Node& InstantiateText(std::string_view xml, std::string_view name, Node& parent);
  // Replaces the scene at the end of the frame with the scene file at `path` ("scenes/Home").
  void LoadScene(std::string_view path, World& world);
  // Builds every element of a scene file under `root` now.
  void BuildScene(std::string_view path, Node& root);
  // Builds every element of a scene file that lies anywhere on disk (tests and tools keep their own).
  void BuildSceneFile(const std::filesystem::path& file, Node& root);
  // Reads and checks a template without building it (the asset checks use it).
  void Check(std::string_view path);
  bool Exists(std::string_view path) const;
  std::filesystem::path FileOf(std::string_view path) const;

  // One element with its includes and style laid under it, ready to build.
  struct Blueprint;

 private:
  const Blueprint& Load(std::string_view path);
  const Blueprint& Parse(const std::string& key, std::string text, std::string fileName);
  void LoadStyles();
  Node& Build(const Blueprint& blueprint, Node& parent);

  std::filesystem::path root;
  std::map<std::string, std::unique_ptr<Blueprint>, std::less<>> blueprints;
  std::map<std::string, std::unique_ptr<Blueprint>, std::less<>> styles;
  std::vector<std::string> loading;  // the includes being read, to catch a template that includes itself
  bool stylesLoaded = false;
};

}  // namespace lk
